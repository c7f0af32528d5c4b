/*
 * Answers the leaderboard's API requests against the SQLite store. Handle holds the mutex while
 * Route checks the path, the token and the method, and one function per request checks the input
 * before it calls the store. A check that fails throws a Refusal through Require, and Handle alone
 * turns that and the store's exceptions into statuses. The store takes one thread at a time, so
 * requests and the token sweep share the mutex; the sweep's copying of the log runs outside it on
 * a connection of its own.
 */
#include "server/leaderboard_service.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/crypto.h"
#include "server/display_name.h"
#include "server/leaderboard_store.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t TOKEN_BYTES = 32;
constexpr int MAX_COUNT = 100;
constexpr int DEFAULT_COUNT = 10;
constexpr int MAX_INT = std::numeric_limits<int>::max();
constexpr int MIN_INT = std::numeric_limits<int>::min();
// Real models and systems are a few dozen bytes at most; what is longer only pads each account on the disk.
constexpr std::size_t MAX_DEVICE_TEXT_BYTES = 64;
// About 3 ms of deletes and a sync, measured on a million ended tokens, since each changes a page of its own.
constexpr int SWEEP_BATCH = 100;

// Carries a status and a text for the client from a failed check up to Handle. It is no
// std::exception, so the general handler there would not catch it.
struct Refusal {
    int status;
    std::string reason;
};

// The reason is built before the condition is looked at, so the expression for it must be valid
// even when the check passes.
void Require(bool condition, std::string_view reason, int status = 400) {
    if (!condition) throw Refusal{status, std::string(reason)};
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The parser also refuses text that is not UTF-8. It would stop at a zero byte and overlook what follows.
Json ParseObject(const std::string& body) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and so fails
    // the same check as a list or a number.
    Json object = Json::parse(body, nullptr, false);
    Require(object.is_object() && body.find('\0') == std::string::npos, "the body must be a JSON object in UTF-8");
    return object;
}

// Empty when the field is absent.
std::string TextField(const Json& object, const char* name) {
    const auto field = object.find(name);
    if (field == object.end()) return {};
    // A null is refused here, as it is present but no string; only a missing field passes as
    // empty.
    Require(field->is_string(), fmt::format("{} must be a text", name));
    return field->get<std::string>();
}

int IntField(const Json& object, const char* name) {
    const auto field = object.find(name);
    // The range is compared as double, which holds each 32-bit value exactly. Converted to int
    // first, 4294967297 could wrap to 1 and pass. A value such as 3.0 is no integer to the parser
    // and is refused, as is a missing field.
    const bool fits = field != object.end() && field->is_number_integer() && field->get<double>() >= MIN_INT &&
                      field->get<double>() <= MAX_INT;
    Require(fits, fmt::format("{} must be a 32-bit integer", name));
    return field->get<int>();
}

int QueryNumber(const ApiRequest& request, const char* name, int fallback, int max) {
    const auto parameter = request.query.find(name);
    if (parameter == request.query.end()) return fallback;
    const std::string& text = parameter->second;
    int number = 0;
    // The number must take up the whole text: "10x" stops early, an empty text and an overflow
    // give an error, and "-1" parses but falls to the range check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    Require(error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= max,
            fmt::format("{} must be a number from 0 to {}", name, max));
    return number;
}

// The result points into the settings, so they must outlive it. The caller picks the status: 404
// for a name from the path, 400 for one from a body.
const BoardRange& Board(const LeaderboardSettings& settings, std::string_view name, int status) {
    const auto board = std::ranges::find(settings.boards, name, &BoardRange::name);
    Require(board != settings.boards.end(), "there is no such board", status);
    return *board;
}

// At most `bytes` of a text in UTF-8, cut before a letter.
std::string Cut(std::string text, std::size_t bytes) {
    // This return also keeps text[bytes], the first byte to go, inside the text below. If a
    // two-byte letter fills bytes 63 and 64 and the limit is 64, byte 64 is a continuation byte,
    // so the cut moves back to 63 and drops the letter whole.
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    text.resize(bytes);
    return text;
}

// An odd locale must not cost a player the login, so what is no country code counts as unknown.
std::string CountryCode(std::string text) {
    if (text.size() != 2 || !std::ranges::all_of(text, IsLetter)) return {};
    // Only letters get this far, so from 'a' upwards means lower case: "de" becomes "DE", while
    // "deu" has already given an empty text.
    for (char& c : text) c = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

Json Login(LeaderboardStore& store, const Json& body) {
    const std::string deviceId = TextField(body, "deviceId");
    Require(!deviceId.empty(), "deviceId must not be empty");
    // Each login makes a new token. The store gets only its hash, so the answer below is the one
    // place where the client can read it.
    const std::string token = Crypto::RandomSecret(TOKEN_BYTES);
    const PlayerId player = store.Login({.idHash = Crypto::Sha256Hex(deviceId),
                                         .model = Cut(TextField(body, "deviceModel"), MAX_DEVICE_TEXT_BYTES),
                                         .os = Cut(TextField(body, "os"), MAX_DEVICE_TEXT_BYTES),
                                         .country = CountryCode(TextField(body, "country"))},
                                        Crypto::Sha256Hex(token));
    return {{"playerId", std::to_string(player)}, {"token", token}};
}

PlayerId Authenticate(LeaderboardStore& store, std::string_view authorization) {
    constexpr std::string_view SCHEME = "Bearer ";
    std::optional<PlayerId> player;
    // Without the scheme the player stays empty and gets the same 401 as an unknown or ended
    // token. PlayerOf may also write, to renew the time of use or delete an ended token.
    if (authorization.starts_with(SCHEME))
        player = store.PlayerOf(Crypto::Sha256Hex(authorization.substr(SCHEME.size())));
    Require(player.has_value(), "log in first", 401);
    return player.value();
}

Json SetName(LeaderboardStore& store, PlayerId player, const Json& body) {
    const std::string name = TextField(body, "displayName");
    const std::optional<NameFault> fault = FindNameFault(name);
    // The fault is read only when there is one, since this argument is evaluated for good names
    // too.
    Require(!fault, fault ? DescribeNameFault(*fault) : "");
    store.SetName(player, name);
    return Json::object();
}

Json SetStatistics(LeaderboardStore& store, const LeaderboardSettings& settings, PlayerId player, const Json& body) {
    const auto list = body.find("statistics");
    Require(list != body.end() && list->is_array(), "statistics must be a list");
    // Scores are collected first and submitted together, so a bad third item means that the two
    // before it are not stored either.
    std::vector<BoardScore> scores;
    for (const Json& item : *list) {
        Require(item.is_object(), "each statistic must be an object");
        const BoardRange& board = Board(settings, TextField(item, "name"), 400);
        const int value = IntField(item, "value");
        Require(board.Holds(value), fmt::format("{} is no place on {}", value, board.name));
        scores.push_back({board.name, value});
    }
    store.Submit(player, scores);
    return Json::object();
}

Json ReadBoard(LeaderboardStore& store, const LeaderboardSettings& settings, PlayerId player, std::string_view name,
               const ApiRequest& request) {
    constexpr std::string_view AROUND_ME = "/around-me";
    const bool aroundMe = name.ends_with(AROUND_ME);
    // "campaign_board/around-me" becomes "campaign_board"; the name is a view into the request's
    // path, so nothing is copied.
    if (aroundMe) name.remove_suffix(AROUND_ME.size());
    const std::string& board = Board(settings, name, 404).name;
    const int count = QueryNumber(request, "count", DEFAULT_COUNT, MAX_COUNT);
    // Around works out its own start from the player's position, so `start` is read only for a
    // plain page.
    const auto rows = aroundMe ? store.Around(board, player, count)
                               : store.Page(board, QueryNumber(request, "start", 0, MAX_INT), count);
    // Made a list at once, so that an empty page is sent as [] and not as null.
    Json entries = Json::array();
    for (const BoardRow& row : rows) {
        Json& entry = entries.emplace_back();
        entry["playerId"] = std::to_string(row.player);
        entry["displayName"] = row.displayName;
        entry["value"] = row.value;
        // Counted from 0: a page with start=20 begins at position 20.
        entry["position"] = row.position;
        entry["country"] = row.country;
    }
    Json answer;
    answer["entries"] = std::move(entries);
    return answer;
}

Json Route(LeaderboardStore& store, const LeaderboardSettings& settings, const ApiRequest& request) {
    constexpr std::string_view BOARDS = "/v1/boards/";
    const std::string_view path = request.path;
    const auto expect = [&](std::string_view method) { Require(request.method == method, "wrong method", 405); };
    Require(request.body.size() <= LeaderboardService::MAX_BODY_BYTES, "the body is over 4 KiB", 413);

    if (path == "/v1/login") {
        expect("POST");
        return Login(store, ParseObject(request.body));
    }
    // Past this check a path that is neither a board nor the name must be the statistics, which
    // the last line relies on. A new path has to be added to both.
    Require(path == "/v1/name" || path == "/v1/statistics" || path.starts_with(BOARDS), "no such request", 404);
    // The token comes before the method and the body, so a caller without a valid one gets 401
    // whatever else is wrong with a known path.
    const PlayerId player = Authenticate(store, request.authorization);
    if (path.starts_with(BOARDS)) {
        expect("GET");
        return ReadBoard(store, settings, player, path.substr(BOARDS.size()), request);
    }
    expect("PUT");
    const Json body = ParseObject(request.body);
    return path == "/v1/name" ? SetName(store, player, body) : SetStatistics(store, settings, player, body);
}

}  // namespace

bool BoardRange::Holds(int value) const {
    // Division rounds toward zero, so a negative value gives a chapter below 1. The chapter is
    // checked before it indexes the levels. With levels {5, 5, 5}, level 6 of chapter 2 holds, but
    // level 7 and chapter 4 do not.
    const int chapter = value / CHAPTER_WEIGHT, level = value % CHAPTER_WEIGHT;
    return chapter >= 1 && chapter <= std::ssize(levels) && level >= 1 && level <= levels[chapter - 1] + 1;
}

std::vector<BoardRange> LeaderboardSettings::GameBoards() {
    // The parentheses make ten chapters of 30 levels; braces would make two chapters, of 10 and
    // 30. The server's options pick these boards by index, so their order matters.
    return {{"campaign_board", std::vector(10, 30)}, {"dungeon_board", {5, 5, 5}}};
}

// The store reads this->settings because the parameter has been moved from by then; the member
// must stay declared before the store.
LeaderboardService::LeaderboardService(const std::string& databaseFile, LeaderboardSettings settings)
    : databaseFile(databaseFile),
      settings(std::move(settings)),
      store(std::make_unique<LeaderboardStore>(databaseFile, this->settings.tokenIdleTime)) {}

LeaderboardService::~LeaderboardService() = default;

ApiAnswer LeaderboardService::Handle(const ApiRequest& request) {
    try {
        std::unique_lock lock(mutex);
        const Json answer = Route(*store, settings, request);
        // The answer is a value of its own, so others need not wait while it is turned into text.
        // If Route throws, the lock is released before a handler runs.
        lock.unlock();
        return {200, answer.dump()};
    } catch (const Refusal& refusal) {
        return ErrorAnswer(refusal.status, refusal.reason);
    } catch (const StoreUnavailable& refusal) {
        // StoreUnavailable is a std::exception too, so this handler must stay ahead of the general
        // one, or a busy file would give 500 with no time to wait.
        return Unavailable(refusal.retryAfter);
    } catch (const DatabaseError& error) {
        Log::Error("The leaderboard failed a request: {}", error.what());
        // A read from a disk that gives errors.
        if (error.IsStorageFault()) return Unavailable(LeaderboardStore::STORAGE_WAIT);
        return ErrorAnswer(500, "the leaderboard cannot reach its storage");
    } catch (const std::exception& error) {
        Log::Error("The leaderboard failed a request: {}", error.what());
        return ErrorAnswer(500, "the leaderboard cannot reach its storage");
    }
}

bool LeaderboardService::SweepEndedTokens() {
    try {
        bool more = false;
        {
            const std::scoped_lock lock(mutex);
            // A full batch means that more may be left: 250 ended tokens go as 100, 100 and 50,
            // which gives true, true and false.
            more = store->SweepEndedTokens(SWEEP_BATCH) == SWEEP_BATCH;
        }
        // Else the commit of a later batch or request copies the pages that the batches changed from the log to the
        // file, and everyone waits for that. Another connection can copy them while the requests go on.
        if (!copier) copier.emplace(databaseFile, "SELECT 1");
        // PASSIVE copies what it can without waiting for readers or writers.
        copier->Run("PRAGMA wal_checkpoint(PASSIVE)");
        return more;
    } catch (const StoreUnavailable&) {
        // False makes the caller wait the long interval instead of asking again after the short
        // pause.
        return false;
    } catch (const std::exception& error) {
        Log::Error("The leaderboard failed to sweep the tokens that have ended: {}", error.what());
        return false;
    }
}

ApiAnswer LeaderboardService::Unavailable(std::chrono::seconds wait) {
    ApiAnswer answer =
        ErrorAnswer(503, fmt::format("the leaderboard cannot store anything for now; try again in {} s", wait.count()));
    answer.retryAfterSeconds = static_cast<int>(wait.count());
    return answer;
}

ApiAnswer LeaderboardService::ErrorAnswer(int status, std::string_view reason) {
    return {status, Json{{"error", reason}}.dump()};
}
