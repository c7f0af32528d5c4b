#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "services/leaderboard/leaderboard_entry.h"

class BackendTransport;
struct ApiRequest;

struct DeviceIdentity {
    // A secret: whoever has it is this player.
    std::string deviceId;
    std::string deviceModel;
    std::string os;
    // Empty when unknown.
    CountryCode country;
};

struct LoginResult {
    std::string playerId;
};

struct StatisticUpdate {
    std::string name;
    int value;
};

enum class BackendErrorCode { ConnectionError, NotAuthenticated, InvalidRequest, ServerError, InvalidAnswer };

struct BackendError {
    BackendErrorCode code;
    std::string message;
    // The server has been asked too often, is too busy or failed (429 or a 5xx), or no answer came: the call may be
    // made again later.
    bool mayTryLater = false;
    // How long the server asked for; 0 when it did not say.
    int retryAfterSeconds = 0;
};

// The game's side of the leaderboard backend. No call waits: each ends in one of its two callbacks, from a later
// Poll. Destroying the client drops the callbacks that are left. Main thread only.
class BackendClient {
public:
    using OnError = std::function<void(const BackendError&)>;
    using OnLogin = std::function<void(const LoginResult&)>;
    using OnEntries = std::function<void(const std::vector<LeaderboardEntry>&)>;

    explicit BackendClient(std::unique_ptr<BackendTransport> transport);
    ~BackendClient();

    // Creates the account on first use. The other calls fail until it has succeeded.
    void LoginWithDevice(const DeviceIdentity& device, OnLogin onSuccess, OnError onError);
    void UpdateDisplayName(const std::string& displayName, Action onSuccess, OnError onError);
    void UpdateStatistics(const std::vector<StatisticUpdate>& statistics, Action onSuccess, OnError onError);
    void GetLeaderboard(const std::string& board, int start, int count, OnEntries onSuccess, OnError onError);
    void GetLeaderboardAroundPlayer(const std::string& board, int count, OnEntries onSuccess, OnError onError);

    // Once a frame: runs the callbacks of the calls that have ended, in the order of the calls.
    void Poll();

    // Tells whether a call other than the login had succeeded with the token.
    using OnTokenEnd = std::function<void(bool hadWorked)>;
    // Runs from Poll, after the callback of the call that the server refused for a token that has ended. The calls
    // after it fail as before a login.
    void OnTokenEnded(OnTokenEnd action) { onTokenEnded = std::move(action); }

private:
    struct Call;
    // Reads the body of a 200 and gives what is then to be run; throws when the body is not what it should be.
    using Reader = std::function<Action(const std::string& body)>;

    void Send(ApiRequest request, Reader read, OnError onError);

    std::unique_ptr<BackendTransport> transport;
    std::string authorization;
    // A proxy that drops the token makes every call but the login fail as though it had ended.
    bool hasTokenWorked = false;
    OnTokenEnd onTokenEnded;
    std::list<Call> calls;
};
