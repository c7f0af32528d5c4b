#include "support/test_tables.h"

#include <fstream>
#include <sstream>

#include "config/so_container.h"
#include "engine/assets/sprite.h"
#include "engine/scene/template_library.h"

namespace {

const std::filesystem::path DATA = std::filesystem::path(SOURCE_FOLDER) / "data";
const std::filesystem::path FIXTURES = std::filesystem::path(SOURCE_FOLDER) / "tests/fixtures/tables";

void LoadWhatTablesName() {
    if (Sprites::Find("icons/gem")) return;
    Sprites::Load(DATA / "art");
    TemplateLibrary::Load(DATA);
}

DataNode ReadFixture(const std::string& file, const std::vector<TestTables::Edit>& edits) {
    std::ostringstream contents;
    contents << std::ifstream(exists(FIXTURES / file) ? FIXTURES / file : DATA / "tables" / file).rdbuf();
    std::string text = contents.str();
    for (const TestTables::Edit& edit : edits) {
        if (edit.file != file) continue;
        const std::size_t at = text.find(edit.from);
        if (at == std::string::npos) throw std::invalid_argument(file + " does not contain " + edit.from);
        text.replace(at, edit.from.size(), edit.to);
    }
    return DataNode::Parse(text, file);
}

}  // namespace

void TestTables::LoadFixture(const std::vector<Edit>& edits) {
    LoadWhatTablesName();
    SOContainer::LoadFrom([edits](const std::string& file) { return ReadFixture(file, edits); });
}

void TestTables::LoadShipped() {
    LoadWhatTablesName();
    SOContainer::Load(DATA / "tables");
}
