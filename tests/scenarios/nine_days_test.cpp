// One player's first nine days after the tutorial, with a restart between each two.

#include <fmt/core.h>

#include <map>

#include "config/blessing_data_so.h"
#include "config/formulas/cal_util.h"
#include "config/so_dungeon.h"
#include "config/so_progress.h"
#include "config/vip_data_so.h"
#include "daily/quests/daily_quest_data_so.h"
#include "engine/ui/screen.h"
#include "framework/ui/popup_manager.h"
#include "playtest/auto_player.h"
#include "playtest/sight.h"
#include "progression/track/reward_progress_item_ui.h"
#include "save/session_pref.h"
#include "support/daily_scenario.h"
#include "support/onlooker.h"
#include "support/rigging.h"
#include "support/watch_ad.h"

namespace {

// Serves as the lookup from a feature to its control and as the full list of features: its size
// tells when all are unlocked. Gem is not in it, so that reward must be sorted out before the
// lookup with at(), which throws on a missing key.
const std::map<RewardProgress, std::string> FEATURE_CONTROLS{
    {RewardProgress::Card, "cardTab"},         {RewardProgress::DailyReward, "dailyRewardBtn"},
    {RewardProgress::Blessing, "blessingBtn"}, {RewardProgress::Quest, "dailyQuestBtn"},
    {RewardProgress::Shop, "shopTab"},         {RewardProgress::Rank, "rankingBtn"},
    {RewardProgress::Dungeon, "dungeonTab"}};

// Not the first, so that a mix-up between dungeons shows.
constexpr int DUNGEON = 1;

const auto& Quests() { return SOContainer::GetSO<DailyQuestDataSO>()->dailyQuestInfos; }
const SODungeon::DungeonLevel& Dungeon() { return SOContainer::GetSO<SODungeon>()->DungeonLevels.at(DUNGEON); }
float BlessingSeconds() { return SOContainer::GetBlessing(BlessingType::BlockDamage)->playerInfo.activeTime; }
std::string Counter(int value) { return fmt::format("<sprite index=0/> {}", value); }
std::string OfDungeon(std::string_view name) { return fmt::format("entry/{}#{}", name, DUNGEON); }
// The control must be on screen and have a child named lock, as neither pointer is checked.
bool LooksLocked(const std::string& control) { return FindControl(control)->object().Find("lock")->IsActive(); }

class NineDays : public DailyScenario {
protected:
    void FightToResult() {
        game->Await("pauseBtn");
        // Throws, because the days after this one cannot go on from a battle without a result.
        if (!AutoPlayer(*game).Play(1500)) throw PlaytestError("the battle does not end");
    }

    void GoHome(const char* button) {
        game->AwaitAndTap(button);
        AwaitHome();
        game->Wait(1);
    }

    // Taps it wherever it is, locked or not, and comes back to the battle tab.
    bool Opens(const std::string& control) {
        game->TapAt(Screen::CanvasToPixels() * FindControl(control)->object().WorldPosition());
        game->Wait(0.6f);
        // A feature shows itself either as a popup or by changing the title from Battle. The
        // answer is taken before the popup is hidden and the battle tab restored, as those steps
        // wipe out both signs.
        const bool opened = !PopupManager::OpenPopups().empty() || game->Text("titleUITxt") != "Battle";
        PopupManager::HidePopup();
        game->AwaitAndTap("battleTab");
        return opened;
    }

    void UnlockEveryFeatureFromTheTrack() {
        // First all features must be shut; a tap on a locked one may open nothing.
        for (const auto& [feature, control] : FEATURE_CONTROLS) EXPECT_FALSE(Opens(control)) << control;
        MakeAlliesWin();
        for (const ProgressRewardData& chest : SOContainer::GetSO<SOProgress>()->ProgressRewardDatas) {
            if (SessionPref::GetUnlockFeatureData().unlockFeatures.size() == FEATURE_CONTROLS.size()) break;
            // One won run can reach several chests, so a new battle is fought only when the next
            // chest is still out of reach.
            if (!RewardProgressItemUI::IsReached(chest)) {
                game->AwaitAndTap("playButton");
                FightToResult();
                GoHome("homeBtn");
            }
            OpenChest(chest.rewards.front().type);
        }
    }

    void OpenChest(RewardProgress reward) {
        game->AwaitAndTap("readyOpenBtn");
        game->Wait(1.5f);
        if (reward == RewardProgress::Gem) return;

        const std::string& control = FEATURE_CONTROLS.at(reward);
        SCOPED_TRACE(control);
        // After 1.5 seconds the save already holds the feature while the lock is still drawn. One
        // second later the lock must be gone and the spotlight must be on the control.
        EXPECT_TRUE(SessionPref::IsUnlockFeature(reward));
        EXPECT_TRUE(LooksLocked(control)) << "its logo is still in the air";
        game->Wait(1);
        EXPECT_FALSE(LooksLocked(control));
        EXPECT_EQ(SpotlightedName(), control);
        EXPECT_TRUE(Opens(control));
    }

    void ClaimQuestsOnce() {
        int earned = 0;
        // The sum is taken before the first claim, while the quests can still be rewarded. Bonus
        // quests are left out of it.
        for (const auto& quest : Quests())
            earned += quest->IsCanReward() && !quest->isBonusQuest ? quest->gemReward : 0;
        EXPECT_GT(earned, 0) << "the battles so far have completed a quest";
        const int due = SessionPref::GetGem() + earned;

        // The second session comes after a restart and must end with the same gems, which shows
        // that a claimed quest stays claimed.
        for (int session = 0; session < 2; ++session) {
            game->AwaitAndTap("dailyQuestBtn");
            game->Wait(1);
            while (const Control* claim = FindControl("completeBtn")) {
                // Without this the loop would keep tapping a button that is found but cannot be
                // reached.
                if (!IsReachable(*claim)) break;
                game->Tap(*claim);
            }
            EXPECT_EQ(SessionPref::GetGem(), due) << "session " << session;
            RestartAtHome();
        }
    }

    static void ExpectAFreshDay() {
        for (const auto& [feature, control] : FEATURE_CONTROLS) EXPECT_FALSE(LooksLocked(control)) << control;
        for (const auto& quest : Quests()) {
            EXPECT_TRUE(quest->currentCount == 0 && !quest->isRewarded) << quest->QuestDescription();
        }
        EXPECT_FALSE(SessionPref::IsUseFreeBlessing(BlessingType::BlockDamage));
        EXPECT_EQ(SessionPref::GetDungeonData().TicketFree, DataConstance::TICKETS_PER_DAY);
    }

    void ClaimDailyRewards(int day) {
        // The days run from 1 to 7 and begin again: day 7 gives 6 % 7 + 1 = 7, and day 8 gives 7 %
        // 7 + 1 = 1.
        const int dayOfCycle = (day - 1) % 7 + 1;
        EXPECT_TRUE(HasDot("dailyRewardBtn"));
        game->AwaitAndTap("dailyRewardBtn");
        Claim(fmt::format("day{}", dayOfCycle), Rewards().DailyRewards[dayOfCycle - 1].Rewards);
        // Goes over the whole week again with no reward expected, today's cell included, so a day
        // that pays early or twice is noticed.
        for (int other = 1; other <= 7; ++other) Claim(fmt::format("day{}", other), {});
        int cell = 0;
        for (const auto& entry : Rewards().AttendanceRewards) {
            // Attendance goes by the total number of days and not by the cycle, so on day 8 the
            // entry for 8 is due here while the week is back at day 1. The other entries are
            // expected to give nothing.
            Claim(fmt::format("attendance{}", ++cell),
                  entry.TotalDayToClaim == day ? entry.Rewards : decltype(entry.Rewards){});
        }
        game->Tap("cancelBtn");
        EXPECT_FALSE(HasDot("dailyRewardBtn"));
    }

    void WatchVideoOf(const char* button) {
        // The next video takes a moment to load.
        game->Wait(5);
        game->Tap(button);
        WatchAd(*game);
        ++videos;
    }

    void TakeFreeCardsAndGems() {
        game->AwaitAndTap("cardTab");
        EXPECT_EQ(game->Text("titleDrawFreeBtn"), "buy x1\nfree (1/1)");
        game->Tap("drawNewCardFreeBtn");
        game->AwaitAndTap("claimButton");
        // The first draw of the day was free outright; the second one is paid for with a video.
        EXPECT_EQ(game->Text("titleDrawFreeBtn"), "buy x1\nfree (2/2)");
        WatchVideoOf("drawNewCardFreeBtn");
        game->AwaitAndTap("claimButton");

        game->Tap("shopTab");
        game->Tap("tabContainer/Gem");
        EXPECT_EQ(game->Text("pack/priceTxt"), Counter(2) + "/2");
        WatchVideoOf("pack/button");
        game->Tap("battleTab");
    }

    int VipLevelDue() const {
        const std::vector<int>& thresholds = SOContainer::GetSO<VipDataSO>()->watchAdsToUpgrades;
        // Counts the thresholds that the videos have reached. With thresholds of 2, 5 and 10 and 6
        // videos, upper_bound stops at the 10 and the level is 2; exactly 5 videos give 2 as well.
        return static_cast<int>(std::ranges::upper_bound(thresholds, videos) - thresholds.begin());
    }

    void StartABlessing() {
        game->AwaitAndTap("blessingBtn");
        game->AwaitAndTap("blockSlot/btnFree");
        game->Tap("btnClose");
        game->Wait(5);
        // Five seconds have passed at home and the full time is still there, so a blessing does
        // not run down outside a battle.
        EXPECT_EQ(BlessingSeconds(), DataConstance::ACTIVE_TIME_BLESSING_FREE);
    }

    // Pays the fee, wins those waves and goes home.
    void WinDungeonWaves(int first, int end) {
        const int tickets = SessionPref::GetTicket();
        int potions = SessionPref::GetPotion();
        MakeAlliesWin();
        game->AwaitAndTap("dungeonTab");
        game->Tap(OfDungeon("playBtn"));
        // The range leaves out its end: 0 and 1 play a single wave. Later waves are entered from
        // the result screen, so the fee checked below is due once for the whole visit.
        for (int wave = first; wave < end; ++wave) {
            if (wave > first) game->AwaitAndTap("nextButton");
            FightToResult();
            EXPECT_EQ(game->Text("waveTxt"), fmt::format("Wave {}", wave + 1));
            potions += CalUtil::CalRewardWinDungeon(wave, DUNGEON).potions;
        }
        GoHome("homeButton");
        EXPECT_EQ(game->Text("ticketTxt"), Counter(tickets - Dungeon().Fee));
        EXPECT_EQ(game->Text("potionTxt"), Counter(potions));
    }

    void BeginTheDungeon() {
        const float blessed = BlessingSeconds();
        WinDungeonWaves(0, 1);
        // Time spent in the battle, unlike time at home, must use up the blessing.
        EXPECT_LT(BlessingSeconds(), blessed);
        EXPECT_EQ(game->Text(OfDungeon("progressTxt")), fmt::format("1/{}", Dungeon().DungeonWaves.size()));
        EXPECT_TRUE(game->Text("entry/progressTxt#0").starts_with("0/"));
    }

    void ClearTheDungeonAndSpendItsPotions() {
        // Goes on from the wave won the day before, so the progress has to have outlived the
        // restart between them. Clearing the rest puts the progress back to 0 and raises the tier
        // of this dungeon alone.
        WinDungeonWaves(1, static_cast<int>(Dungeon().DungeonWaves.size()));
        EXPECT_TRUE(game->Text(OfDungeon("progressTxt")).starts_with("0/"));
        EXPECT_EQ(game->Text(OfDungeon("nameTxt")), "Tier 2");
        EXPECT_EQ(game->Text("entry/nameTxt#0"), "Tier 1");

        const int potions = SessionPref::GetPotion();
        game->Tap("upgradeTab");
        game->Tap("upgrade/btn");
        // The first level of a stat costs 100 potions.
        EXPECT_EQ(game->Text("potionTxt"), Counter(potions - 100));
    }

    int videos = 0;
};

TEST_F(NineDays, UnlockEverythingAndBringEachDaysRewardsOnce) {
    StartWithACardEquipped([] {
        SessionPref::GetUnlockFeatureData() = {};
        SessionPref::GetRewardProgressData() = {};
        // The two visits to the dungeon each cost a fee, and these tickets help to pay for them.
        SessionPref::AddTicketAccumulated(20);
    });
    UnlockEveryFeatureFromTheTrack();
    ClaimQuestsOnce();

    for (int day = 1; day <= 9; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        ClaimDailyRewards(day);
        TakeFreeCardsAndGems();
        EXPECT_EQ(game->Text("vipBox/vipLevelTxt"), fmt::format("VIP {}", VipLevelDue()));
        // These three days hang together: the blessing started on day 1 is used up in part by the
        // battle of day 2, and the wave won then is where day 3 resumes.
        if (day == 1) StartABlessing();
        if (day == 2) BeginTheDungeon();
        if (day == 3) ClearTheDungeonAndSpendItsPotions();

        // Noted before the game closes, since a blessing must not run down overnight.
        const float blessed = BlessingSeconds();
        // The first night passes the local midnight alone.
        RestartAtHome(day == 1 ? 3 * HOUR : DAY);
        EXPECT_EQ(BlessingSeconds(), blessed);
        ExpectAFreshDay();
    }
    // Two videos a day make 18 in nine days. If they reached no threshold, the daily VIP check
    // would only ever have compared zeros.
    EXPECT_GT(VipLevelDue(), 0);
    // Bought on day 3, the level has been through seven restarts by now and must be neither lost
    // nor raised.
    EXPECT_EQ(SessionPref::GetDungeonUpgradeStatPref(AllyType::SPEAR, TagType::Power).Level, 1);
}

}  // namespace
