#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/base_auto_invoke_so.h"
#include "config/so_container.h"
#include "framework/game_signal.h"

class RecordFields;

struct PlayerVipInfo {
    int totalWatchAds = 0;
    int level = 0;

    void Members(RecordFields& fields);
};

// One stat that the VIP level multiplies.
struct VipStatusInfo {
    void Declare(Fields& fields);
    float StatBuffValue() const { return _playerVipInfo ? vipBuffStatus.at(_playerVipInfo->level) : 1; }
    std::string OwnedDescription() const;

    // By level.
    std::vector<float> vipBuffStatus;
    CardType statType{};
    const PlayerVipInfo* _playerVipInfo = nullptr;
};

// The VIP level, which rises with the rewarded videos watched over the life of the save.
class VipDataSO : public BaseAutoInvokeSO, public Tracked {
public:
    static constexpr std::string_view NAME = "Vip Ads";
    static constexpr std::size_t POWER_LINE = 0;
    static constexpr std::size_t HP_LINE = 1;

    void Declare(Fields& fields);
    void OnBegin() override { Load(); }
    void OnEnd() override {}

    void WatchAds();
    // Loads the record if that is still to do.
    const ::PlayerVipInfo& PlayerVipInfo();
    std::string AdsProcessStatus();
    float AdsFillProcessStatus();

    // By level: the count of videos that leaves it.
    std::vector<int> watchAdsToUpgrades;
    std::vector<VipStatusInfo> vipStatus;
    // Sent when the level rises.
    GameSignal<> onVipDataUpdate;
    bool IsInitialized = false;

private:
    void Load();
    bool IsHighestLevel() { return PlayerVipInfo().level >= std::ssize(watchAdsToUpgrades); }

    ::PlayerVipInfo _playerInfo;
};
