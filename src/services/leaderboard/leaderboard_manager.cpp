#include "services/leaderboard/leaderboard_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "save/session_player.h"
#include "save/setting_var.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_utils.h"
#include "services/leaderboard/backend_connection.h"
#include "services/leaderboard/leaderboard_utils.h"

namespace LeaderboardManager {
namespace {

using BackendConnection::Client;

constexpr int TOP_COUNT = 3;
constexpr int AROUND_COUNT = 30;

// How long to leave a server that has refused a kind of request for now.
class Backoff {
public:
    static constexpr float FIRST_SECONDS = 2;
    static constexpr float LONGEST_SECONDS = 300;

    // After one more refusal in a row: the longer of the wait that the server names, if any, and one that doubles
    // from the first, up to the longest, so that a server that names a short wait each time is not asked as often.
    // Each is drawn out by up to a quarter, so that the players behind one address who were refused together do not
    // come back together.
    float NextWait(int retryAfterSeconds) {
        const float doubling = FIRST_SECONDS * std::exp2(static_cast<float>(refusals));
        refusals = std::min(refusals + 1, 16);
        const float wait = std::min(std::max(static_cast<float>(retryAfterSeconds), doubling), LONGEST_SECONDS);
        return std::min(wait * Random::Cosmetic().Range(1.f, 1.25f), LONGEST_SECONDS);
    }

    void Reset() { refusals = 0; }

private:
    int refusals = 0;
};

// What the game sends by itself, a login, the score and its own name, is sent again after a refusal for now, at most
// one of each kind waiting at a time.
struct Session {
    bool isLoggedIn = false;
    LoginResult playerLoginResult;
    BooleanVar IsFirstLogin{"first_login", true};

    // A server that refuses every token but takes every login, as behind a proxy that drops them, would otherwise be
    // asked as fast as it answers: so a token that ends before anything has worked with it counts as a refused login,
    // and the backoff goes on until a call other than the login succeeds.
    Backoff loginBackoff;
    bool isLoginDue = false;
    Backoff pushBackoff;
    bool isPushDue = false;
    // The best progress that a refused push has left to send; 0 when none.
    int unsentProgress = 0;
    Backoff nameBackoff;
    bool isNameDue = false;
    // The name that the game gives by itself, until the server has it or the player sends one of their own.
    std::string ownName;
};

void Tell(const OnComplete& completeAction, bool succeeded) {
    if (completeAction) completeAction(succeeded);
}

StatisticUpdate Progress(const char* board, int chapter, int level) {
    return {board, LeaderboardUtils::ParseArrayValueToInt(std::array{chapter, level})};
}

void LoginLater(int retryAfterSeconds) {
    auto& session = RunState<Session>();
    if (session.isLoginDue) return;
    session.isLoginDue = true;
    BackendConnection::Later(session.loginBackoff.NextWait(retryAfterSeconds), [] {
        RunState<Session>().isLoginDue = false;
        Login();
    });
}

// A token that the server has ended is as none: the game logs in again as it does at start-up.
void OnTokenEnded(bool hadWorked) {
    if (hadWorked) RunState<Session>().loginBackoff.Reset();
    LoginLater(0);
}

void PushUnsentProgress() {
    const int progress = std::exchange(RunState<Session>().unsentProgress, 0);
    if (progress == 0) return;
    const auto [chapter, level] = LeaderboardUtils::ParseIntToArrayValue(progress);
    UpdateCampaignStatistic(chapter, level);
}

// The board keeps only a player's best, so one push of the best progress stands for all that were refused or made
// while it waits.
void PushLater(const BackendError& refusal, int progress) {
    auto& session = RunState<Session>();
    session.unsentProgress = std::max(session.unsentProgress, progress);
    if (session.isPushDue) return;
    session.isPushDue = true;
    BackendConnection::Later(session.pushBackoff.NextWait(refusal.retryAfterSeconds), [] {
        RunState<Session>().isPushDue = false;
        PushUnsentProgress();
    });
}

void SendName(const std::string& playerName, const OnComplete& completeAction,
              const BackendClient::OnError& onFailure) {
    const auto onSuccess = [playerName, completeAction] {
        BackendConnection::RememberName(playerName);
        auto& session = RunState<Session>();
        session.nameBackoff.Reset();
        if (session.ownName == playerName) session.ownName.clear();
        Tell(completeAction, true);
    };
    const auto onError = [completeAction, onFailure](const BackendError& error) {
        Log::Error("Update statistic fail: {}", error.message);
        if (onFailure) onFailure(error);
        Tell(completeAction, false);
    };
    Client().UpdateDisplayName(playerName, onSuccess, onError);
}

// Nobody else would send the game's own name again: after a refusal for now it goes once the wait is over, and after
// a refused token with the next login.
void SendOwnName() {
    const std::string name = RunState<Session>().ownName;
    if (name.empty() || RunState<Session>().isNameDue) return;
    SendName(name, {}, [name](const BackendError& error) {
        auto& session = RunState<Session>();
        if (session.ownName != name || session.isNameDue) return;
        if (error.mayTryLater) {
            session.isNameDue = true;
            BackendConnection::Later(session.nameBackoff.NextWait(error.retryAfterSeconds), [] {
                RunState<Session>().isNameDue = false;
                SendOwnName();
            });
        } else if (error.code != BackendErrorCode::NotAuthenticated) {
            session.ownName.clear();
        }
    });
}

void OnLoginSuccess(const LoginResult& result) {
    Log::Message("Login completed.");
    auto& session = RunState<Session>();
    if (!session.isLoggedIn) SessionPref::OnLevelRecorded.AddListener(UpdatePointPlayer);
    session.isLoggedIn = true;
    session.playerLoginResult = result;

    const bool isFirstLogin = session.IsFirstLogin.Value();
    if (isFirstLogin) {
        const auto [name, avatarId] = LeaderboardUtils::RandomNameAndAvatar();
        session.ownName = LeaderboardUtils::GetDisplayName(name, avatarId);
        session.IsFirstLogin.Value(false);
    } else if (session.ownName.empty()) {
        session.ownName = BackendConnection::NameFromAnotherBackend();
    }
    SendOwnName();
    if (!isFirstLogin && SessionPref::IsSetProfile()) UpdatePointPlayer();
    AnalyticsUtils::LogEventsAPI(AnalyticsEvent::Ranking::LOGIN_SUCCESS);
}

void OnLoginFailure(const BackendError& error) {
    AnalyticsUtils::LogEventsAPI(AnalyticsEvent::Ranking::LOGIN_FAIL, {{"result", error.code}});
    if (error.mayTryLater) LoginLater(error.retryAfterSeconds);
}

}  // namespace

void Login() {
    if (RunState<Session>().isLoginDue) return;
    Client().OnTokenEnded(OnTokenEnded);
    Client().LoginWithDevice(BackendConnection::ThisDevice(), OnLoginSuccess, OnLoginFailure);
}

bool IsLoggedIn() { return RunState<Session>().isLoggedIn; }

const LoginResult& PlayerLoginResult() { return RunState<Session>().playerLoginResult; }

void UpdatePlayerDisplayName(const std::string& playerName, const OnComplete& completeAction) {
    RunState<Session>().ownName.clear();
    SendName(playerName, completeAction, nullptr);
}

void UpdatePointPlayer() {
    const int chapter = SessionPref::GetLastChapterUnlocked();
    UpdateCampaignStatistic(chapter + 1, std::max(SessionPref::GetHighestLevelChapter(chapter), 0) + 1);
}

void UpdateCampaignStatistic(int chapter, int level, const OnComplete& completeAction) {
    if (!IsLoggedIn()) return;
    const StatisticUpdate progress = Progress(CAMPAIGN_BOARD, chapter, level);
    if (RunState<Session>().isPushDue) {
        RunState<Session>().unsentProgress = std::max(RunState<Session>().unsentProgress, progress.value);
        return;
    }
    const auto onSuccess = [completeAction] {
        RunState<Session>().pushBackoff.Reset();
        Tell(completeAction, true);
    };
    const auto onError = [completeAction, value = progress.value](const BackendError& error) {
        if (error.mayTryLater) PushLater(error, value);
        Tell(completeAction, false);
    };
    Client().UpdateStatistics({progress}, onSuccess, onError);
}

void UpdateDungeonStatistic(int chapter, int level) {
    Client().UpdateStatistics(
        {Progress(DUNGEON_BOARD, chapter, level)}, [] { Log::Message("Update statistic success"); },
        [](const BackendError& error) { Log::Message("Update Error: {}", error.message); });
}

void GetLeaderboardTop3(const std::string& board, BackendClient::OnEntries onLoadComplete) {
    Client().GetLeaderboard(board, 0, TOP_COUNT, std::move(onLoadComplete), nullptr);
}

void GetLeaderboardAroundPlayer(const std::string& board, BackendClient::OnEntries onLoadComplete) {
    Client().GetLeaderboardAroundPlayer(board, AROUND_COUNT, std::move(onLoadComplete), nullptr);
}

void GetPlayerGlobalRankPosition(const std::string& board, const std::function<void(int)>& onLoadComplete,
                                 const Action& onLoadFail) {
    const auto onRows = [onLoadComplete](const std::vector<LeaderboardEntry>& rows) {
        if (onLoadComplete) onLoadComplete(rows.empty() ? -1 : rows.front().position);
    };
    Client().GetLeaderboardAroundPlayer(board, 1, onRows, [onLoadFail](const BackendError&) {
        if (onLoadFail) onLoadFail();
        Log::Message("Load player position fail");
    });
}

}  // namespace LeaderboardManager
