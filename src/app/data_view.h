/*
 * Declares the debug view: handles to its scene objects, which Declare binds by name, and plain
 * pointers to the session's records, which GetData fills when the view starts.
 */
#pragma once

#include "engine/scene/component.h"
#include "save/in_game_data.h"
#include "save/records.h"

// Only handles to these are declared here, so the full types are left to the source file.
class Button;
class Label;

// Shows a tester the live records, and offers the debug actions. It exists only with the setting `debugTools`.
class DataView : public Component {
public:
    static inline Handle<DataView> Instance;

    // The four actions are static because they use nothing of the view, and can be passed to
    // OnClick as plain functions.
    static void Clear();
    static void Login();
    static void UpdateDisplayName();
    static void UpdateLeaderBoard();

    void Declare(Fields& fields) override;
    void GetData();

private:
    void OnCreate() override;
    void OnStart() override { GetData(); }
    void OnUpdate() override;
    void ShowPage(const Handle<Object>& page) const;
    std::string Describe() const;

    Handle<Button> debugBtn;
    Handle<Object> debugPanel;
    Handle<Button> recordsTabBtn;
    Handle<Object> recordsPage;
    Handle<Button> adsTabBtn;
    Handle<Object> adsPage;
    Handle<Label> recordsTxt;
    Handle<Button> clearBtn;
    Handle<Button> loginBtn;
    Handle<Button> displayNameBtn;
    Handle<Button> leaderboardBtn;

    // These pointers are borrowed from SessionPref and are null until GetData has run.
    CurrentData* currentData = nullptr;
    DungeonData* _dungeonData = nullptr;
    CardShopPref* _cardShopPref = nullptr;
    RewardProgressPref* _rewardProgressPref = nullptr;
    UnlockFeatureStatePref* _unlockFeatureState = nullptr;
    BlessingFreeState* _blessingFreeState = nullptr;
    const InGameData* gameData = nullptr;
    const BuffInGame* buffInGame = nullptr;
};
