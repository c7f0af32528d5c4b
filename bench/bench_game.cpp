/*
 * Sets up the game that the benchmarks drive and checks on it. The constructor gives the driver a
 * step that writes the save through MakeVeteran, then turns off the recording of sounds and
 * events, which would otherwise pile up over a long run. Show carries one frame through to its
 * pixels.
 */
#include "bench_game.h"

#include "config/so_stage_data.h"
#include "engine/audio/audio.h"
#include "engine/core/names.h"
#include "engine/core/run_state.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/scene/faults.h"
#include "playtest/settled_player.h"
#include "save/session_pref.h"
#include "services/analytics/analytics_service.h"

namespace {

constexpr int WORKSHOP_LEVELS = 10;

void MakeVeteran() {
    SessionPref::SetGem(100'000);
    SessionPref::SetCrown(100'000);
    for (const CardType type : EnumValues<CardType>()) {
        SessionPref::AddCardCollection(type);
        for (int level = 0; level < WORKSHOP_LEVELS; ++level) SessionPref::UpgradeWorkshopStat(type);
    }
    SessionPref::AddCardActive(CardType::CRITRATE);
    const int chapters = static_cast<int>(SOContainer::GetSO<SOStageData>()->StageDatas.size());
    // Chapters count from 0, so with 12 of them the last one open is 11.
    SessionPref::GetCurrentData().LastChapterUnlocked = chapters - 1;
    // Replaces the whole list, so that it has an entry for every chapter up to the last one open.
    SessionPref::GetCurrentData().HighestLevels.assign(chapters, 0);
}

}  // namespace

BenchGame::BenchGame()
    : Driver({.size = {540, 960}, .fps = FPS, .prepare = [] { SettledPlayer::WriteSave(MakeVeteran); }}) {
    // The driver keeps every sound and event until it is asked for them, which the game does not.
    Audio::Record(false);
    RunState<AnalyticsService>().Record(false);
}

int BenchGame::Show() {
    Renderer& renderer = Draw().GetRenderer();
    renderer.AllowDrafts();
    // The pixels cannot be read before the frame is rendered, so a caller's timing includes the
    // rendering too.
    renderer.ReadPixels();
    renderer.Present();
    return renderer.DrawCalls();
}

void BenchGame::Require(bool condition, std::string_view what) {
    if (!condition) throw PlaytestError("expected " + std::string(what));
}

void BenchGame::RequireNoFaults() { Require(Faults::Count() == 0, "no exception from the game"); }
