/*
 * Counts rewarded videos, turns the total into a VIP level and gives each stat line its multiplier
 * for that level. Declare checks the tables; Load later restores the record once, links the lines
 * to it and starts listening for finished videos. The lines read the level through a pointer to
 * the one _playerInfo, so a new level reaches them without copying.
 */
#include "config/vip_data_so.h"

#include <fmt/format.h>

#include "config/army_bonus.h"
#include "config/rows.h"
#include "framework/game_signals.h"
#include "framework/ui/noti_manager.h"
#include "save/record.h"

namespace {

constexpr std::string_view KEY = "vip";
constexpr Color TOAST_COLOR{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void PlayerVipInfo::Members(RecordFields& fields) {
    fields.Member("totalWatchAds", totalWatchAds, 0, RecordFields::MAX_COUNT);
    // Has no range here because the highest level depends on the config; Load supplies it.
    fields.Member("level", level);
}

void VipStatusInfo::Declare(Fields& fields) {
    fields.Required("stat", statType);
    fields.Required("multipliers", vipBuffStatus);
    // Equal neighbours pass, so 1, 1, 1.5 is valid. The leading 1 leaves the stat unchanged at
    // level 0.
    fields.Check(!vipBuffStatus.empty() && vipBuffStatus[0] == 1 && std::ranges::is_sorted(vipBuffStatus),
                 "multipliers", "values that start at 1 and never fall");
}

std::string VipStatusInfo::OwnedDescription() const {
    if (statType != CardType::POWER && statType != CardType::HP) return fmt::format("POWER x{}", StatBuffValue());
    return fmt::format("{} <color=#50FF61>x{}</color>", EnumName(statType), StatBuffValue());
}

void VipDataSO::Declare(Fields& fields) {
    Rows::ReadAtLeastOne(fields, "videos", watchAdsToUpgrades);
    fields.Check(watchAdsToUpgrades[0] > 0 && Rows::IsAscending(watchAdsToUpgrades), "videos", "rising counts above 0");
    fields.Required("lines", vipStatus);
    fields.Check(vipStatus.size() == 2 && vipStatus[POWER_LINE].statType == CardType::POWER &&
                     vipStatus[HP_LINE].statType == CardType::HP,
                 "lines", "a POWER line and then an HP line");
    for (const VipStatusInfo& line : vipStatus) {
        fields.Check(line.vipBuffStatus.size() == watchAdsToUpgrades.size() + 1, "lines",
                     "a multiplier for every level from 0 to the highest");
    }
}

void VipDataSO::Load() {
    // The flag is set before the work, so a listener of the dispatch below that asks for
    // PlayerVipInfo gets the record instead of loading it again.
    if (std::exchange(IsInitialized, true)) return;
    Record::LoadVisited(KEY, Record::Form::Encrypted, [this](RecordFields& fields) {
        fields.Transfer(_playerInfo);
        fields.Known("level", _playerInfo.level, 0, static_cast<int>(watchAdsToUpgrades.size()));
    });
    for (VipStatusInfo& line : vipStatus) line._playerVipInfo = &_playerInfo;
    ArmyBonus::OnChanged.Dispatch();
    GameSignals::OnWatchAdsComplete.AddListener(this, &VipDataSO::WatchAds);
}

const PlayerVipInfo& VipDataSO::PlayerVipInfo() {
    Load();
    return _playerInfo;
}

void VipDataSO::WatchAds() {
    ++_playerInfo.totalWatchAds;
    // The total is not reset on a new level, and one video gives at most one level. With counts 3
    // and 10, the third video leads to level 1 and the tenth to level 2, where IsHighestLevel
    // keeps the index inside the list.
    if (!IsHighestLevel() && _playerInfo.totalWatchAds >= watchAdsToUpgrades[_playerInfo.level]) {
        ++_playerInfo.level;
        NotiManager::AddNoti(fmt::format("Achieve VIP {}", _playerInfo.level), TOAST_COLOR);
        onVipDataUpdate.Dispatch();
    }
    Record::Save(KEY, _playerInfo, Record::Form::Encrypted);
}

std::string VipDataSO::AdsProcessStatus() {
    if (IsHighestLevel()) return fmt::format("{}/Max", _playerInfo.totalWatchAds);
    return fmt::format("{}/{}", _playerInfo.totalWatchAds, watchAdsToUpgrades[_playerInfo.level]);
}

float VipDataSO::AdsFillProcessStatus() {
    if (IsHighestLevel()) return 1;
    // Measures the whole total, not the videos since the last level: at level 1 with counts 3 and
    // 10, five videos give 0.5.
    return static_cast<float>(_playerInfo.totalWatchAds) / static_cast<float>(watchAdsToUpgrades[_playerInfo.level]);
}
