#pragma once

#include <string>
#include <vector>

#include "framework/enums.h"
#include "support/scenario.h"

class AllyObject;

// The real battle screen over a stand-off: enemies do no harm and do not fall until a test says so, every ally has
// 10 power and 100 health, and only the levels in `buffLevels` offer a buff.
class BattleScreen : public Scenario {
protected:
    using Names = std::vector<std::string>;

    void StartBattle(const Action& prepare = {});
    // From the battle tab until the first level has started.
    void EnterBattle();
    void FixTables() const;
    static void KillAllEnemies();
    // Runs until the next level has started.
    void WinLevel();

    static void SetMoney(float money);
    static float Money();
    static std::vector<AllyObject*> Allies();
    static Names Popups();
    // The analytics events since last asked, as "name" or "name:value", without those of the ad networks.
    static Names Events();

    std::vector<AllyType> startingKinds = {AllyType::SPEAR};
    std::vector<int> buffLevels;
};
