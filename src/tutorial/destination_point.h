#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

enum class DestinationType {
    PlayButton,
    BuyUnit,
    WorkShop,
    DefendTab,
    UpgradeBlockDMG,
    BattleButton,
    BlessingBtn,
    RankingBtn,
    DailyQuestBtn,
    DailyRewardBtn,
    ShopBtn,
    CardBtn,
    DungeonBtn
};

// Lets its control be pointed at by type, for as long as it is enabled.
class DestinationPoint : public Component {
public:
    // Each list is in the order of enabling.
    static std::map<DestinationType, std::vector<Handle<Object>>>& DestinationPoints();
    // None when no control of that type is enabled.
    static Object* First(DestinationType type);

    void Declare(Fields& fields) override;

    DestinationType pointType{};

private:
    void OnEnable() override;
    void OnDisable() override;
};
