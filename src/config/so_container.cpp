/*
 * Loads the tables into one registry and looks assets up in it by their C++ type. LoadFrom empties
 * the registry, reads the files in a fixed order and finally derives the limits for the save from
 * the finished tables. The order matters, since some tables look up earlier ones while they are
 * being read.
 */
#include "config/so_container.h"

#include "config/blessing_data_so.h"
#include "config/rows.h"
#include "config/so_avatar.h"
#include "config/so_boss_stat.h"
#include "config/so_buff_battle.h"
#include "config/so_card.h"
#include "config/so_daily_reward.h"
#include "config/so_dungeon.h"
#include "config/so_progress.h"
#include "config/so_shop.h"
#include "config/so_stage_data.h"
#include "config/so_unit_template.h"
#include "config/so_upgrade_dungeon.h"
#include "config/so_work_shop.h"
#include "config/vip_data_so.h"
#include "engine/core/run_state.h"
#include "save/save_limits.h"

namespace {

struct Registry {
    SOContainer::Source source;
    std::vector<std::unique_ptr<ConfigAsset>> container;
};

// One file becomes many assets of the same class, one for each enum value, which is why Add is not
// used. GetSO would find just the first of them; GetBlessing tells them apart by ownedType.
void AddBlessings(const std::string& file) {
    const DataNode table = SOContainer::ReadFile(file);
    Fields fields(table);
    for (const BlessingType type : EnumValues<BlessingType>()) {
        auto blessing = std::make_unique<BlessingDataSO>(type);
        fields.Required(EnumName(type), *blessing);
        SOContainer::Container().push_back(std::move(blessing));
    }
    fields.RejectUnknown();
}

// Needs the chapters, workshop and dungeons in the registry, as it uses their lookups without a
// null check.
void SetSaveLimits() {
    SaveLimits limits{.chapterCount = static_cast<int>(SOContainer::GetSO<SOStageData>()->StageDatas.size())};
    std::ranges::transform(SOContainer::GetSO<SOWorkShop>()->Types, limits.workshopTierCounts.begin(),
                           [](const auto& group) { return static_cast<int>(group.Tiers.size()); });
    for (const SODungeon::DungeonLevel& dungeon : SOContainer::GetSO<SODungeon>()->DungeonLevels) {
        limits.dungeonWaveCounts.push_back(static_cast<int>(dungeon.DungeonWaves.size()));
    }
    RunState<SaveLimits>() = std::move(limits);
}

}  // namespace

void SOContainer::Load(const std::filesystem::path& tablesFolder) {
    // The folder is captured by value because the source stays in the registry and is called again
    // by later Adds.
    LoadFrom([tablesFolder](const std::string& file) { return DataNode::Load(tablesFolder / file, "tables/" + file); });
}

void SOContainer::LoadFrom(Source source) {
    // Replaces the source and leaves the container empty, so pointers from an earlier load end
    // here. If a table then throws, the registry keeps only the ones read before it.
    RunState<Registry>() = {std::move(source)};
    Add<SOUnitTemplate>("units.yaml");
    Add<SOStageData>("chapters.yaml");
    Add<BossStats>("bosses.yaml");
    Add<SOBuffBattle>("battle_buffs.yaml");
    Add<DungeonUpgrades>("dungeon_upgrades.yaml");
    Add<SOCard>("cards.yaml");
    Add<SOWorkShop>("workshop.yaml");
    Add<SOShop>("shop.yaml");
    Add<SODailyReward>("daily_rewards.yaml");
    Add<SOAvatar>("avatars.yaml");
    Add<VipDataSO>("vip.yaml");
    AddBlessings("blessings.yaml");
    // These two are checked against the bosses and the chapters.
    Add<SODungeon>("dungeons.yaml");
    Add<SOProgress>("reward_track.yaml");
    SetSaveLimits();
}

DataNode SOContainer::ReadFile(const std::string& file) { return RunState<Registry>().source(file); }

std::vector<std::unique_ptr<ConfigAsset>>& SOContainer::Container() { return RunState<Registry>().container; }

const SOUpgradeDungeon* SOContainer::GetUpgradeDungeon(AllyType type) {
    const auto* upgrades = GetSO<DungeonUpgrades>();
    // Null means either that the table is not loaded or that it has no row for the type.
    return upgrades ? Rows::Find(upgrades->_upgradeDungeons, &SOUpgradeDungeon::UnitType, type) : nullptr;
}

const SOBossStat* SOContainer::GetBossStat(EnemyType type) {
    const auto* bosses = GetSO<BossStats>();
    return bosses ? Rows::Find(bosses->_bossStats, &SOBossStat::Type, type) : nullptr;
}

BlessingDataSO* SOContainer::GetBlessing(BlessingType type) {
    for (const std::unique_ptr<ConfigAsset>& asset : Container()) {
        auto* blessing = dynamic_cast<BlessingDataSO*>(asset.get());
        if (blessing && blessing->ownedType == type) return blessing;
    }
    return nullptr;
}
