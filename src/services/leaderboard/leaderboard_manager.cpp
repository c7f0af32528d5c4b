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

// How long to leave a server that has asked to be tried again later.
class Backoff {
public:
    static constexpr float FIRST_SECONDS = 2;
    static constexpr float LONGEST_SECONDS = 300;

    // After one more refusal in a row. A wait that the server names is kept to, up to the longest; without one, the
    // wait doubles from the first. Each is drawn out by up to a quarter, so that the players behind one address who
    // were refused together do not come back together.
    float NextWait(const BackendError& refusal) {
        const float asked = refusal.retryAfterSeconds > 0 ? static_cast<float>(refusal.retryAfterSeconds)
                                                          : FIRST_SECONDS * std::exp2(static_cast<float>(refusals));
        refusals = std::min(refusals + 1, 16);
        return std::min(std::min(asked, LONGEST_SECONDS) * Random::Cosmetic().Range(1.f, 1.25f), LONGEST_SECONDS);
    }

    void Reset() { refusals = 0; }

private:
    int refusals = 0;
};

struct Session {
    bool isLoggedIn = false;
    LoginResult playerLoginResult;
    BooleanVar IsFirstLogin{"first_login", true};

    Backoff loginBackoff;
    bool isLoginDue = false;
    Backoff pushBackoff;
    // The best progress that a refused push has left to send; 0 when none.
    int unsentProgress = 0;
    Backoff nameBackoff;
    // Counts the names that callers have sent, so that one of the game's own gives way to them.
    int namesAsked = 0;
};

void Tell(const OnComplete& completeAction, bool succeeded) {
    if (completeAction) completeAction(succeeded);
}

StatisticUpdate Progress(const char* board, int chapter, int level) {
    return {board, LeaderboardUtils::ParseArrayValueToInt(std::array{chapter, level})};
}

void PushUnsentProgress() {
    const auto [chapter, level] =
        LeaderboardUtils::ParseIntToArrayValue(std::exchange(RunState<Session>().unsentProgress, 0));
    UpdateCampaignStatistic(chapter, level);
}

// The board keeps only a player's best, so one push of the best progress refused stands for all of them.
void PushLater(const BackendError& refusal, int progress) {
    auto& session = RunState<Session>();
    if (session.unsentProgress == 0)
        BackendConnection::Later(session.pushBackoff.NextWait(refusal), PushUnsentProgress);
    session.unsentProgress = std::max(session.unsentProgress, progress);
}

// Runs `sendAgain` later when the server refuses the name for now.
void SendName(const std::string& playerName, const OnComplete& completeAction, const Action& sendAgain) {
    const auto onSuccess = [playerName, completeAction] {
        BackendConnection::RememberName(playerName);
        RunState<Session>().nameBackoff.Reset();
        Tell(completeAction, true);
    };
    const auto onError = [completeAction, sendAgain](const BackendError& error) {
        Log::Error("Update statistic fail: {}", error.message);
        if (error.mayTryLater && sendAgain) {
            BackendConnection::Later(RunState<Session>().nameBackoff.NextWait(error), sendAgain);
        }
        Tell(completeAction, false);
    };
    Client().UpdateDisplayName(playerName, onSuccess, onError);
}

// A name that the game gives by itself has nobody to send it again, so it does so itself, unless another name has
// been asked for since.
void SendOwnName(const std::string& displayName) {
    const int asked = RunState<Session>().namesAsked;
    SendName(displayName, {}, [displayName, asked] {
        if (RunState<Session>().namesAsked == asked) SendOwnName(displayName);
    });
}

void OnLoginSuccess(const LoginResult& result) {
    Log::Message("Login completed.");
    auto& session = RunState<Session>();
    session.loginBackoff.Reset();
    if (!session.isLoggedIn) SessionPref::OnLevelRecorded.AddListener(UpdatePointPlayer);
    session.isLoggedIn = true;
    session.playerLoginResult = result;

    const std::string earlierName = BackendConnection::NameFromAnotherBackend();
    if (!earlierName.empty()) SendOwnName(earlierName);

    if (session.IsFirstLogin.Value()) {
        const auto [name, avatarId] = LeaderboardUtils::RandomNameAndAvatar();
        SendOwnName(LeaderboardUtils::GetDisplayName(name, avatarId));
        session.IsFirstLogin.Value(false);
    } else if (SessionPref::IsSetProfile()) {
        UpdatePointPlayer();
    }
    AnalyticsUtils::LogEventsAPI(AnalyticsEvent::Ranking::LOGIN_SUCCESS);
}

void OnLoginFailure(const BackendError& error) {
    AnalyticsUtils::LogEventsAPI(AnalyticsEvent::Ranking::LOGIN_FAIL, {{"result", error.code}});
    auto& session = RunState<Session>();
    if (!error.mayTryLater || session.isLoginDue) return;
    session.isLoginDue = true;
    BackendConnection::Later(session.loginBackoff.NextWait(error), [] {
        RunState<Session>().isLoginDue = false;
        Login();
    });
}

}  // namespace

void Login() {
    // A token that the server has ended is as none: the game logs in again as it does at start-up.
    Client().OnTokenEnded(Login);
    Client().LoginWithDevice(BackendConnection::ThisDevice(), OnLoginSuccess, OnLoginFailure);
}

bool IsLoggedIn() { return RunState<Session>().isLoggedIn; }

const LoginResult& PlayerLoginResult() { return RunState<Session>().playerLoginResult; }

void UpdatePlayerDisplayName(const std::string& playerName, const OnComplete& completeAction) {
    ++RunState<Session>().namesAsked;
    SendName(playerName, completeAction, nullptr);
}

void UpdatePointPlayer() {
    const int chapter = SessionPref::GetLastChapterUnlocked();
    UpdateCampaignStatistic(chapter + 1, std::max(SessionPref::GetHighestLevelChapter(chapter), 0) + 1);
}

void UpdateCampaignStatistic(int chapter, int level, const OnComplete& completeAction) {
    if (!IsLoggedIn()) return;
    const StatisticUpdate progress = Progress(CAMPAIGN_BOARD, chapter, level);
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
