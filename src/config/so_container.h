#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/config_asset.h"
#include "engine/assets/fields.h"
#include "framework/enums.h"

class BlessingDataSO;
struct SOBossStat;
struct SOUpgradeDungeon;

// The registry of configuration assets. What it hands out lives until the run ends or the tables are loaded again.
namespace SOContainer {

// Gives the contents of a table's file, such as "cards.yaml".
using Source = std::function<DataNode(const std::string& file)>;

// Reads and checks every table, in place of any read before. Comes after the pictures and templates are loaded, and
// before the save is read. Throws DataError at the first mistake.
void Load(const std::filesystem::path& tablesFolder);
void LoadFrom(Source source);

DataNode ReadFile(const std::string& file);
std::vector<std::unique_ptr<ConfigAsset>>& Container();

// Reads one more asset from the tables' folder; this is how folders above this one register theirs.
template <class T>
T& Add(const std::string& file) {
    auto asset = std::make_unique<T>();
    ReadField(ReadFile(file), *asset, nullptr);
    return static_cast<T&>(*Container().emplace_back(std::move(asset)));
}

// The lookups give the first match, or null. After Load, only a boss row can be missing.
template <class T>
T* GetSO() {
    for (const std::unique_ptr<ConfigAsset>& asset : Container()) {
        if (T* found = dynamic_cast<T*>(asset.get())) return found;
    }
    return nullptr;
}

const SOUpgradeDungeon* GetUpgradeDungeon(AllyType type);
const SOBossStat* GetBossStat(EnemyType type);
BlessingDataSO* GetBlessing(BlessingType type);

}  // namespace SOContainer
