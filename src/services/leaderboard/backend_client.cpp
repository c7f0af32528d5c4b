/*
 * Sends leaderboard requests and hands their answers to callbacks. Every request becomes a Call in
 * a queue, and Poll takes finished calls from its front, so callbacks run inside Poll and in the
 * order of sending. A call's reader first checks the whole answer and returns an action, which
 * runs only after the call has left the queue. A login stores the token that the other requests
 * carry; without one they are refused locally, and a 401 for the current token clears it.
 */
#include "services/leaderboard/backend_client.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "services/leaderboard/backend_transport.h"

namespace {

// Not ordered_json: it copies values while it parses, by recursion, so a deeply nested answer would overflow the stack.
using Json = nlohmann::json;

// Bytes that are not UTF-8 are sent as replacement characters.
std::string Serialise(const Json& body) { return body.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Throws so that a wrong value takes the same path as a parse error; Call::Read catches both.
void Expect(bool condition) {
    if (!condition) throw std::runtime_error("unexpected answer");
}

// Compares as double, because a huge unsigned number would wrap if it were read as a signed one.
// 3000000000 is above the int maximum of 2147483647 and is refused, as is 2.0, which is not an
// integer in JSON terms.
int ReadInt(const Json& number, int min, int max) {
    Expect(number.is_number_integer() && number.get<double>() >= min && number.get<double>() <= max);
    return number.get<int>();
}

// A missing member or a wrong type throws, so one bad row fails the whole answer and no partial
// list is delivered.
LeaderboardEntry ReadEntry(const Json& row) {
    using Limits = std::numeric_limits<int>;
    LeaderboardEntry entry{.playerId = row.at("playerId").get<std::string>(),
                           .displayName = row.at("displayName").get<std::string>(),
                           .statValue = ReadInt(row.at("value"), Limits::min(), Limits::max()),
                           // Screens add one to it.
                           .position = ReadInt(row.at("position"), 0, Limits::max() - 1)};
    entry.profile.displayName = entry.displayName;
    const auto country = row.at("country").get<CountryCode>();
    // An empty country leaves the list of locations empty instead of adding a blank one.
    if (!country.empty()) entry.profile.locations.push_back({country});
    return entry;
}

// Parsing and telling are separate steps: exceptions from parsing become an InvalidAnswer error,
// while the returned action runs later, outside that try block.
auto EntriesReader(BackendClient::OnEntries onSuccess) {
    return [onSuccess = std::move(onSuccess)](const std::string& body) -> Action {
        const Json answer = Json::parse(body);
        Expect(answer.at("entries").is_array());
        std::vector<LeaderboardEntry> entries;
        for (const Json& row : answer.at("entries")) entries.push_back(ReadEntry(row));
        return [onSuccess, entries = std::move(entries)] {
            if (onSuccess) onSuccess(entries);
        };
    };
}

auto ReceiptReader(Action onSuccess) {
    return [onSuccess = std::move(onSuccess)](const std::string& body) {
        Expect(Json::parse(body).is_object());
        return onSuccess;
    };
}

BackendError ErrorOf(const ApiAnswer& answer) {
    // Whether the server never heard the request or died on it, or a timeout cut it, another try may get through.
    if (answer.status == 0) return {BackendErrorCode::ConnectionError, answer.body, true};
    // Without exceptions, a body that is not JSON gives a discarded value, in which find finds
    // nothing, so the substitute message below is used.
    const Json body = Json::parse(answer.body, nullptr, false);
    const auto reason = body.find("error");
    const std::string message = reason != body.end() && reason->is_string()
                                    ? reason->get<std::string>()
                                    : "the answer with status " + std::to_string(answer.status) + " makes no sense";
    const bool mayTryLater = answer.status == 429 || answer.status >= 500;
    const auto error = [&](BackendErrorCode code) {
        return BackendError{code, message, mayTryLater, mayTryLater ? answer.retryAfterSeconds : 0};
    };
    if (answer.status == 401) return error(BackendErrorCode::NotAuthenticated);
    if (answer.status >= 500) return error(BackendErrorCode::ServerError);
    // A 404 or 429 becomes InvalidRequest, though only the 429 may be tried later. A 200 gets here
    // when its body could not be read and becomes InvalidAnswer.
    return error(answer.status >= 400 ? BackendErrorCode::InvalidRequest : BackendErrorCode::InvalidAnswer);
}

}  // namespace

// One request under way, with what is needed to deal with its answer.
struct BackendClient::Call {
    std::future<ApiAnswer> pending;
    Reader read;
    OnError onError;
    // What it was sent with; empty for a call that was refused before it left.
    std::string authorization;

    struct Outcome {
        // The callback that the answer calls for.
        Action callback;
        bool succeeded = false;
    };

    // May change the client, as the reader of a login stores the token. The caller's callbacks do
    // not run here; they are only returned.
    Outcome Read(const ApiAnswer& answer) const {
        // Other success codes count as failures too: a 204 ends as InvalidAnswer.
        if (answer.status != 200) return {Failure(answer)};
        try {
            return {read(answer.body), true};
        } catch (const std::exception&) {
            // The parser's message is not passed on: it quotes the body, which may hold a token.
            return {Failure(answer)};
        }
    }

    Action Failure(const ApiAnswer& answer) const {
        if (!onError) return nullptr;
        return [onError = onError, error = ErrorOf(answer)] { onError(error); };
    }
};

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport) : transport(std::move(transport)) {}

BackendClient::~BackendClient() = default;

void BackendClient::LoginWithDevice(const DeviceIdentity& device, OnLogin onSuccess, OnError onError) {
    const Json body = {{"deviceId", device.deviceId},
                       {"deviceModel", device.deviceModel},
                       {"os", device.os},
                       {"country", device.country}};
    const auto read = [this, onSuccess = std::move(onSuccess)](const std::string& text) -> Action {
        const Json answer = Json::parse(text);
        const LoginResult result{answer.at("playerId").get<std::string>()};
        // Stored while the answer is read, before the callback runs, so requests made from
        // onSuccess already carry the new token. If the member is missing, at throws first and the
        // old token stays.
        authorization = "Bearer " + answer.at("token").get<std::string>();
        // A new token has proved nothing yet, whatever the one before it did.
        hasTokenWorked = false;
        return [onSuccess, result] {
            if (onSuccess) onSuccess(result);
        };
    };
    // Bypasses Send, which would refuse a request without a token. The call's authorization stays
    // empty, so a 401 for a login is not taken for the end of a token.
    calls.push_back(
        {transport->Send({.method = "POST", .path = "/v1/login", .body = Serialise(body)}), read, std::move(onError)});
}

void BackendClient::UpdateDisplayName(const std::string& displayName, Action onSuccess, OnError onError) {
    Send({.method = "PUT", .path = "/v1/name", .body = Serialise({{"displayName", displayName}})},
         ReceiptReader(std::move(onSuccess)), std::move(onError));
}

void BackendClient::UpdateStatistics(const std::vector<StatisticUpdate>& statistics, Action onSuccess,
                                     OnError onError) {
    // An explicit array, so an empty list is sent as [] and not as null.
    Json list = Json::array();
    for (const auto& [name, value] : statistics) list.push_back({{"name", name}, {"value", value}});
    Send({.method = "PUT", .path = "/v1/statistics", .body = Serialise({{"statistics", list}})},
         ReceiptReader(std::move(onSuccess)), std::move(onError));
}

void BackendClient::GetLeaderboard(const std::string& board, int start, int count, OnEntries onSuccess,
                                   OnError onError) {
    Send({"GET", "/v1/boards/" + board, {{"start", std::to_string(start)}, {"count", std::to_string(count)}}},
         EntriesReader(std::move(onSuccess)), std::move(onError));
}

void BackendClient::GetLeaderboardAroundPlayer(const std::string& board, int count, OnEntries onSuccess,
                                               OnError onError) {
    Send({"GET", "/v1/boards/" + board + "/around-me", {{"count", std::to_string(count)}}},
         EntriesReader(std::move(onSuccess)), std::move(onError));
}

// A refused request is queued like a sent one, with an answer that is ready from the start. Its
// error therefore arrives through Poll, in turn, and not from inside this call.
void BackendClient::Send(ApiRequest request, Reader read, OnError onError) {
    request.authorization = authorization;
    std::promise<ApiAnswer> refusal;
    refusal.set_value({401, R"({"error": "log in first"})"});
    calls.push_back({authorization.empty() ? refusal.get_future() : transport->Send(std::move(request)),
                     std::move(read), std::move(onError), authorization});
}

void BackendClient::Poll() {
    const auto hasEnded = [](const Call& call) {
        // A wait of zero only asks for the state, so Poll does not block on a running request.
        return call.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // Only the front is looked at: if the first of three calls is slow, the other two wait behind
    // it even when they have ended.
    while (!calls.empty() && hasEnded(calls.front())) {
        const ApiAnswer answer = calls.front().pending.get();
        const auto [callback, succeeded] = calls.front().Read(answer);
        // Only the login is sent without a token, and only the first call to find the token ended tells; those sent
        // with it before then fail quietly.
        const bool withThisToken = !authorization.empty() && calls.front().authorization == authorization;
        const bool tokenEnded = answer.status == 401 && withThisToken;
        if (succeeded && withThisToken) hasTokenWorked = true;
        // Removed before any callback runs, as a callback may send new requests or poll again, and
        // the future of this call has already been used up by get.
        calls.pop_front();
        // Cleared before the callback, so a request made from it is refused here instead of
        // leaving with the ended token.
        if (tokenEnded) authorization.clear();
        if (callback) callback();
        // Comes after the call's own error callback. The argument tells a token that had worked
        // from one that never got a request through.
        if (tokenEnded && onTokenEnded) onTokenEnded(hasTokenWorked);
    }
}
