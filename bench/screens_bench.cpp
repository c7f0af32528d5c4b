#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "battle/units/enemy_object.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "bench_game.h"
#include "config/so_buff_battle.h"
#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/platform/worker.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen.h"
#include "frame_times.h"
#include "framework/ui/popup_manager.h"
#include "home/settings/rating_popup.h"
#include "playtest/settled_player.h"
#include "playtest/sight.h"
#include "save/session_pref.h"

namespace {

// Opens every tab and popup and starts levels, and times each frame from the tap until the screen has settled.
class Tour {
public:
    explicit Tour(bool isDrawn) : isDrawn(isDrawn) {
        // The first frame belongs to StartToFirstFrame.
        if (isDrawn) game.Show();
        Time("Home", [&] { RunUntil([] { return Scenes::IsLoaded("Home"); }); });
        VisitTabs();
        VisitHomePopups();
        VisitCampaign();
        VisitDungeon();
        BenchGame::RequireNoFaults();
    }

    std::map<std::string, FrameTimes> openings;

private:
    static constexpr int SETTLING_FRAMES = BenchGame::FPS / 2;
    static constexpr int MOST_FRAMES = 90 * BenchGame::FPS;

    void VisitTabs() {
        for (const char* tab : {"shopTab", "labTab", "dungeonTab", "cardTab"}) Time(tab, [&] { Tap(tab); });
        Visit("RewardCardPopup", "drawNewCardFreeBtn", "claimButton");
        Visit("RewardCardPopup", "draw10NewCardBtn", "claimButton");
        Time("HouseAd", [&] { Tap("drawNewCardFreeBtn"); });
        Tap("HouseAd/closeBtn");
        Visit("StatCardPopup", "infoBtn", "closeBtn");
        Time("battleTab", [&] { Tap("battleTab"); });
    }

    void VisitHomePopups() {
        Visit("SettingPopup", "settingBtn", "closeBtn");
        Visit("DailyRewardPopup", "dailyRewardBtn", "cancelBtn");
        Visit("DailyQuestPopup", "dailyQuestBtn", "btnClose");
        Visit("BlessingPopup", "blessingBtn", "btnClose");
        Visit("VipInfoPopup", "vipInfoBtn", "closeBtn");
        Open("SetProfilePopup", "rankingBtn");
        Visit("RankingPopup", "nextBtn", "close");
        Time("RatingPopup", [] { PopupManager::ShowPopup<RatingPopup>(); });
        PopupManager::HidePopup();
    }

    void VisitCampaign() {
        Enter("firstLevel", "playButton");
        Visit("PausePopup", "pauseBtn", "resumeBtn");
        SessionPref::AddBattleMoney(GameplayCanvasController::Instance->PriceUnlockNextUnit());
        Open("LuckySpinUnitPopup", "unlockNewUnitBtn");
        Visit("ChooseAUnitPopup", "spinBtn", "unit_option");
        Visit("LuckyOfferPopup", "bonusCashBtn", "cancelBtn");
        // The chapter's last level is its fullest, and here it also opens with a choice.
        const int levels = static_cast<int>(RunTables::Chapter().levelDatas.size());
        SOContainer::GetSO<SOBuffBattle>()->LevelActive = {levels};
        SessionPref::SetCurrentLevel(levels - 2);
        Time("lastLevel+SelectBuffPopup", [&] { WinLevel("SelectBuffPopup"); });
        Visit("StatBuffPopup", "SelectBuffPopup/infoBtn", "closeBtn");
        HoldTheEnemy();
        SessionPref::AddCrownArchie(100);
        Tap("buff_option");
        Tap("pauseBtn");
        Open("GameOverPopup", "giveUpBtn");
        Time("wayHome", [&] {
            Tap("GameOverPopup/homeBtn");
            RunUntil([] { return !GameManager::Instance; });
        });
    }

    void VisitDungeon() {
        Tap("dungeonTab");
        Enter("dungeonWave", "dungeonScreen/playBtn");
        Time("WinDungeonPopup", [&] { WinLevel("WinDungeonPopup"); });
    }

    void Enter(const std::string& name, std::string_view button) {
        Time(name, [&] {
            Tap(button);
            RunUntil(GameManager::IsPlaying);
        });
        HoldTheEnemy();
    }

    // The level must outlast the tour.
    static void HoldTheEnemy() {
        for (const Handle<EnemyObject>& enemy : LevelManager::Instance->EnemyObjects()) {
            enemy->SetCurrentHP(enemy->rawHPReact = 1e9f);
            enemy->Stun(1000);
        }
    }

    void WinLevel(const std::string& popup) {
        const Handle<LevelManager> level = LevelManager::Instance;
        RunUntil([&] {
            const TargetList foes =
                level && GameManager::IsPlaying() ? level->GetAllTransformLevelObject() : TargetList();
            if (!foes.empty()) foes.front()->GetDamage(1e30f, nullptr);
            return IsOpen(popup);
        });
    }

    void Visit(const std::string& popup, std::string_view opener, const std::string& closer) {
        Open(popup, opener);
        Tap(popup + "/" + closer);
    }

    void Open(const std::string& popup, std::string_view opener) {
        Time(popup, [&] {
            Tap(opener);
            RunUntil([&] { return IsOpen(popup); });
        });
    }

    static bool IsOpen(const std::string& name) {
        return std::ranges::any_of(PopupManager::OpenPopups(),
                                   [&](const PopupUI* popup) { return popup->object().Name() == name; });
    }

    void Time(const std::string& name, const Action& open) {
        times = &openings[name];
        open();
        Settle();
        times = nullptr;
    }

    void Tap(std::string_view target) {
        const Control* control = nullptr;
        const auto canTap = [&] {
            control = FindControl(target);
            return control && control->IsInteractable() && BringWithinReach(*control);
        };
        FrameTimes* const afterwards = std::exchange(times, nullptr);
        RunUntil(canTap, target);
        Settle();
        RunUntil(canTap, target);
        // What has come into view meanwhile is not the doing of this tap.
        if (isDrawn) game.Show();
        times = afterwards;
        const Vec2 pixel = Screen::CanvasToPixels() * control->object().WorldPosition();
        Frame({{InputEvent::Kind::Press, pixel}});
        Frame({{InputEvent::Kind::Release, pixel}});
    }

    void Settle() {
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) Frame();
    }

    void RunUntil(const std::function<bool()>& condition, std::string_view what = "the screen to open") {
        for (int frame = 0; !condition(); ++frame) {
            BenchGame::Require(frame < MOST_FRAMES, what);
            Frame();
        }
    }

    void Frame(const std::vector<InputEvent>& input = {}) {
        if (!times) return game.Frame(input);
        // The driver would wait for the background jobs within the frame; the game does not.
        Worker::SettleAll();
        times->Measure([&] {
            game.Frame(input);
            if (isDrawn) game.Show();
        });
    }

    bool isDrawn;
    BenchGame game;
    // None between the openings, when nothing is drawn either.
    FrameTimes* times = nullptr;
};

// The time is the longest frame of all, on the clock. The counters give each screen's on the processor, in ms.
void LongestOpeningFrame(benchmark::State& state, bool isDrawn) {
    for ([[maybe_unused]] auto round : state) {
        double longest = 0;
        const Tour tour(isDrawn);
        for (const auto& [name, times] : tour.openings) {
            state.counters[name] = times.OnTheProcessor(1);
            longest = std::max(longest, times.OnTheClock(1));
        }
        state.SetIterationTime(longest / 1000);
    }
}

// The processor time is that of all threads, the graphics driver's included.
void IdleHomeFrame(benchmark::State& state) {
    BenchGame game;
    SettledPlayer::AwaitHome(game);
    game.Wait(2);
    game.Show();
    for ([[maybe_unused]] auto frame : state) {
        game.Frame();
        game.Show();
    }
}

double ProcessorSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A screen left alone, paced as in the window: at the target rate, and once it is at rest at the resting rate, or with
// `rests` false at the target rate still. Counting begins when a resting screen has come to rest. `cores` is the
// processor time of all threads, the graphics driver's included, in each second on the clock, and `game_thread` that of
// the game's own thread; `redrawn` is the share of the window that a frame draws again, and `fps` the frame rate.
void AtRest(benchmark::State& state, bool rests, const std::function<void(BenchGame&)>& settle) {
    constexpr double SECONDS = 5;
    BenchGame game;
    SettledPlayer::AwaitHome(game);
    settle(game);
    game.Wait(2);
    game.Show();
    for ([[maybe_unused]] auto round : state) {
        Renderer& renderer = game.Draw().GetRenderer();
        const int restingRate = rests ? Engine::Host().restingFrameRate : 0;
        FramePacer pacer;
        RestingPace pace;
        const auto frame = [&] {
            const float seconds = pacer.WaitForNextFrame(pace.FrameRate(Engine::Host().targetFrameRate, restingRate));
            game.Frame();
            game.Draw();
            pace.Note(seconds, false, Engine::IsWorldMoving(), renderer.RedrawnShare());
            renderer.Present();
            return seconds;
        };
        for (double settling = 0; settling < RestingPace::SETTLING_SECONDS;) settling += frame();
        BenchGame::Require(!rests || pace.IsAtRest(), "the screen to come to rest");
        double wall = 0;
        double redrawn = 0;
        int frames = 0;
        const double processorAtStart = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double gameAtStart = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        for (; wall < SECONDS; ++frames) {
            wall += frame();
            redrawn += renderer.RedrawnShare();
        }
        state.counters["cores"] = (ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - processorAtStart) / wall;
        state.counters["game_thread"] = (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - gameAtStart) / wall;
        state.counters["redrawn"] = redrawn / frames;
        state.counters["fps"] = frames / wall;
        state.SetIterationTime(wall);
    }
    BenchGame::RequireNoFaults();
}

void HomeAtRest(benchmark::State& state, bool rests) {
    AtRest(state, rests, [](BenchGame&) {});
}

void SettledPopup(benchmark::State& state, bool rests) {
    AtRest(state, rests, [](BenchGame& game) {
        game.AwaitAndTap("settingBtn");
        BenchGame::Require(game.WaitUntil([] { return !PopupManager::OpenPopups().empty(); }), "the settings to open");
    });
}

void OneRest(benchmark::internal::Benchmark* run) { run->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond); }

// A battle stopped under the choice of a new kind, where only the light behind each card turns.
void UnitChoice(benchmark::State& state, bool rests) {
    AtRest(state, rests, [](BenchGame& game) {
        game.AwaitAndTap("playButton");
        BenchGame::Require(game.WaitUntil(GameManager::IsPlaying), "the battle to start");
        SessionPref::AddBattleMoney(GameplayCanvasController::Instance->PriceUnlockNextUnit());
        game.AwaitAndTap("unlockNewUnitBtn");
        game.AwaitAndTap("spinBtn");
        const bool isOpen = game.WaitUntil([] {
            return std::ranges::any_of(PopupManager::OpenPopups(), [](const PopupUI* popup) {
                return popup->object().Name() == "ChooseAUnitPopup";
            });
        });
        BenchGame::Require(isOpen, "the choice of a unit to open");
    });
}

void OneTour(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(LongestOpeningFrame, undrawn, false)->Apply(OneTour);
BENCHMARK_CAPTURE(LongestOpeningFrame, drawn, true)->Apply(OneTour);
BENCHMARK(IdleHomeFrame)
    ->Iterations(5 * BenchGame::FPS)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeAtRest, full_rate, false)->Apply(OneRest);
BENCHMARK_CAPTURE(HomeAtRest, resting, true)->Apply(OneRest);
BENCHMARK_CAPTURE(SettledPopup, full_rate, false)->Apply(OneRest);
BENCHMARK_CAPTURE(SettledPopup, resting, true)->Apply(OneRest);
BENCHMARK_CAPTURE(UnitChoice, full_rate, false)->Apply(OneRest);
BENCHMARK_CAPTURE(UnitChoice, resting, true)->Apply(OneRest);

}  // namespace
