/*
 * Owns the session: the stored records plus the state of the current run, all in one RunState
 * object. The first getter called loads everything through InitData, which creates missing
 * records, applies the daily reset and stamps the date. After that the getters hand out references
 * to the live records, and a change lasts only if the matching Save function is called.
 */
#include "save/session_records.h"

#include "engine/core/run_state.h"
#include "engine/platform/prefs.h"
#include "save/record.h"
#include "save/session_player.h"
#include "save/session_run.h"

namespace SessionPref {
namespace {

using namespace DataConstance;

// The run and the buffs live in memory only; InitData neither reads nor stores them.
struct Session {
    bool loaded = false;
    CurrentData player;
    DungeonData dungeon;
    CardShopPref cardShop;
    RewardProgressPref rewardProgress;
    UnlockFeatureStatePref features;
    BlessingFreeState freeBlessings;
    InGameData run;
    BuffInGame buffs;
};

// Any getter may be the first call of a session, so loading happens here on demand.
Session& Loaded() {
    auto& session = RunState<Session>();
    if (!session.loaded) InitData();
    return session;
}

template <class T>
void Store(std::string_view key, T& record) {
    Record::Save(key, record, Record::Form::Clear);
}

template <class T>
void ReadOrCreate(std::string_view key, T& record) {
    // If loading fails, what the record holds at that point is written at once, so the next start
    // finds it.
    if (!Record::Load(key, record, Record::Form::Clear)) Store(key, record);
}

void StartNewDay(Session& session) {
    // The day is counted before the reset below, which may set it back to 1 when the reward cycle
    // is complete. In the other order a new cycle would begin on day 2.
    session.player.TotalDayOpen += 1;
    ResetDefaultDataNewDate();
    Prefs::Delete(DAILY_QUEST_KEY);

    session.dungeon.TicketFree = TICKETS_PER_DAY;
    session.dungeon.TicketAds = TICKETS_PER_DAY;
    SaveDungeonData();

    session.cardShop.TurnDrawCardFreeNoAds = TURN_DRAW_CARD_FREE_NO_ADS;
    SaveCardShopData();

    session.freeBlessings = {};
    SaveBlessingFreeData();
}

}  // namespace

void InitData() {
    auto& session = RunState<Session>();
    // Sets every record to its defaults and marks the session as loaded first. The getters called
    // further down would otherwise enter InitData again without end.
    session = {.loaded = true};
    ReadOrCreate(CURRENT_DATA_KEY, session.player);
    ReadOrCreate(DUNGEON_DATA_KEY, session.dungeon);
    ReadOrCreate(CARD_SHOP_DATA_KEY, session.cardShop);
    ReadOrCreate(REWARD_PROGRESS_DATA_KEY, session.rewardProgress);
    ReadOrCreate(UNLOCK_FEATURE_DATA_KEY, session.features);
    ReadOrCreate(BLESSING_FREE_DATA_KEY, session.freeBlessings);

    // One reading decides and is stamped, so that a start across midnight cannot swallow a day.
    const DateTime today = Calendar::LocalNow().Date();
    // Several missed days count as one: last opened on the 3rd and now the 6th, TotalDayOpen rises
    // by 1.
    if (today > GetLastDateOpen()) StartNewDay(session);
    session.player.LastDateOpen = today.FormatDate();
    SaveData();

    // Needs the loaded HighestLevels, so it comes after the player record is read.
    session.run.currentStage = GetHighestUnlockChapter();
}

// The references stay valid for later calls, but InitData replaces the contents behind them.
CurrentData& GetCurrentData() { return Loaded().player; }
DungeonData& GetDungeonData() { return Loaded().dungeon; }
CardShopPref& GetCardShopData() { return Loaded().cardShop; }
RewardProgressPref& GetRewardProgressData() { return Loaded().rewardProgress; }
UnlockFeatureStatePref& GetUnlockFeatureData() { return Loaded().features; }
BlessingFreeState& GetBlessingFreeState() { return Loaded().freeBlessings; }
InGameData& GetInGameData() { return Loaded().run; }
BuffInGame& GetBuffInGame() { return Loaded().buffs; }

void SaveData() { Store(CURRENT_DATA_KEY, GetCurrentData()); }
void SaveDungeonData() { Store(DUNGEON_DATA_KEY, GetDungeonData()); }
void SaveCardShopData() { Store(CARD_SHOP_DATA_KEY, GetCardShopData()); }
void SaveRewardProgressData() { Store(REWARD_PROGRESS_DATA_KEY, GetRewardProgressData()); }
void SaveUnlockFeatureData() { Store(UNLOCK_FEATURE_DATA_KEY, GetUnlockFeatureData()); }
void SaveBlessingFreeData() { Store(BLESSING_FREE_DATA_KEY, GetBlessingFreeState()); }

DateTime GetLastDateOpen() {
    // An unreadable date reads as today, so no new day is seen.
    return DateTime::ParseDate(GetCurrentData().LastDateOpen).value_or(Calendar::LocalNow().Date());
}

void SaveLastDateOpen() {
    GetCurrentData().LastDateOpen = CurrentData::Today();
    SaveData();
}

// Only compares; the caller has to start the daily reset and stamp the date.
bool IsPassLastDate() { return Calendar::LocalNow().Date() > GetLastDateOpen(); }

void ResetDefaultDataNewDate() {
    CurrentData& player = GetCurrentData();
    player.TurnDrawCardFree = TURN_DRAW_CARD_FREE;
    player.TurnFreeGem = TURN_FREE_GEM;
    player.IsShowRateInDay = false;
    // The cycle starts over only when enough rewards are claimed, not when enough days have
    // passed.
    if (std::ssize(player.DailyRewardsClaimed) >= LOGIN_CYCLE_DAYS) {
        player.TotalDayOpen = 1;
        player.DailyRewardsClaimed.clear();
    }
    SaveData();
}

void ResetTutorialStep() {
    // Replaces the whole player record, so currencies, cards and chapters go back to their
    // defaults along with the step. The other records stay.
    GetCurrentData() = {};
    SaveData();
}

void ClearData() {
    // Going through Loaded makes sure that a later first load cannot bring the old values back
    // into memory. Nothing is stored here, and the card shop, features and free blessings are
    // kept.
    Session& session = Loaded();
    session.player = {};
    session.dungeon = {};
    session.rewardProgress = {};
    session.run = {};
    session.buffs = {};
}

}  // namespace SessionPref
