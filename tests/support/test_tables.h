#pragma once

#include <string>
#include <vector>

// Loads tables into SOContainer, and first the shipped pictures and templates if the run has none yet.
// A test can then change any value in place: SOContainer::GetSO<SOBuffBattle>()->LevelActive = {1}.
namespace TestTables {

// Replaces the first `from` in a table's text, which must contain it.
struct Edit {
    std::string file;
    std::string from;
    std::string to;
};

// The small, round-numbered tables of tests/fixtures/tables; a file that is not there is the shipped one.
void LoadFixture(const std::vector<Edit>& edits = {});
void LoadShipped();

}  // namespace TestTables
