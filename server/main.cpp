/*
 * Runs the leaderboard as a server process. main reads the options from the command line or a
 * settings file, turns the times into durations and hands everything to Serve. Serve blocks the
 * stop signals, opens the service, starts the HTTP front, and then uses its own thread to sweep
 * ended tokens until a signal arrives. A stop by signal exits with 0, and an exception with 1.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <csignal>
#include <iostream>

#include "engine/core/log.h"
#include "server/http_front.h"
#include "server/leaderboard_service.h"

namespace {

// Threads inherit the mask, so blocking the signals before any thread starts leaves them all to sigwait.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A blocked signal stays pending instead of ending the process, so one that comes in the
    // middle of a sweep is found by the next wait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Every waiting peer holds a descriptor.
void AllowAllTheDescriptorsWeMay() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // A process may raise its soft limit as far as the hard one without privileges.
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

void Serve(const std::string& databaseFile, const std::string& host, int port, LeaderboardSettings settings,
           FrontSettings frontSettings) {
    // Must stay ahead of the service and the front, so that their threads start with the signals
    // blocked.
    const sigset_t stopSignals = BlockStopSignals();
    AllowAllTheDescriptorsWeMay();
    LeaderboardService service(databaseFile, std::move(settings));
    // Declared after the service it is given, so that it is destroyed first when Serve returns.
    const HttpFront front(service, host, port, std::move(frontSettings));
    // The front is asked for its port because port 0 lets the system choose. The flush shows the
    // line at once even when the output is a pipe.
    std::cout << "Listening on " << host << ':' << front.Port() << '\n' << std::flush;
    // This thread sweeps the tokens that have ended, at the start and then now and then, and waits for the stop
    // between one batch and the next.
    for (;;) {
        const bool more = service.SweepEndedTokens();
        const auto wait = more ? std::chrono::nanoseconds(LeaderboardService::SWEEP_PAUSE)
                               : std::chrono::nanoseconds(LeaderboardService::SWEEP_INTERVAL);
        // tv_nsec must stay below a billion, hence the split: 10 ms gives 0 s and 10,000,000 ns,
        // one hour gives 3600 s and 0 ns.
        const timespec time{.tv_sec = wait.count() / 1'000'000'000, .tv_nsec = wait.count() % 1'000'000'000};
        // A signal gives its positive number. A timeout or an interruption gives -1 and leads to
        // the next sweep.
        if (sigtimedwait(&stopSignals, nullptr, &time) > 0) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string databaseFile;
    std::pair<std::string, std::uint16_t> address;
    CLI::App app("Serves the Crownmarch leaderboard over HTTP.");
    app.add_option("--db", databaseFile, "The SQLite file; created when missing")->type_name("FILE")->required();
    app.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->delimiter(':')
        ->type_name("HOST:PORT")
        ->required();
    // An option on the command line wins over the same one in the file.
    app.set_config("--settings", "", "A file of these options, one NAME = VALUE a line")->type_name("FILE");

    LeaderboardSettings settings;
    // A player who has won the last level of a chapter is on the level after it, so one level short of the weight.
    const auto boardOption = [&](const char* option, BoardRange& board, const char* description) {
        // The option keeps a reference to the levels and fills them during the parse, so the
        // settings must not be moved, nor their boards resized, before that.
        app.add_option(option, board.levels, description)
            ->delimiter(',')
            ->type_name("N,N,...")
            ->check(CLI::Range(1, CHAPTER_WEIGHT - 2))
            ->capture_default_str();
    };
    // The indexes follow the order in GameBoards.
    boardOption("--campaign-levels", settings.boards.at(0), "The number of levels in each chapter of campaign_board");
    boardOption("--dungeon-levels", settings.boards.at(1), "The number of waves in each dungeon of dungeon_board");
    std::int64_t tokenIdleSeconds = settings.tokenIdleTime.count();
    const std::map<std::string, std::int64_t> units = {{"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
    // The transform runs before the check, which therefore sees seconds: 12h becomes 43200, and a
    // bare 90 is refused for want of a unit. The default text is only for the help and has to be
    // kept in step with DEFAULT_TOKEN_IDLE_TIME by hand.
    app.add_option("--token-idle-time", tokenIdleSeconds, "How long a token may go unused, such as 30d, 12h or 90s")
        ->transform(CLI::AsNumberWithUnit(units, CLI::AsNumberWithUnit::UNIT_REQUIRED))
        ->check(CLI::PositiveNumber)
        ->type_name("TIME")
        ->default_str("30d");

    FrontSettings front;
    double deadlineSeconds = std::chrono::duration<double>(front.requestDeadline).count();
    app.add_option("--request-deadline", deadlineSeconds, "Seconds for a request's headers and body to arrive")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    int idleSeconds = static_cast<int>(front.idleTime.count());
    app.add_option("--idle-time", idleSeconds, "Seconds that a connection may wait for its next request")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    const auto limitOption = [&](const char* option, int& limit, const char* description) {
        app.add_option(option, limit, description)->check(CLI::NonNegativeNumber)->capture_default_str();
    };
    limitOption("--connections-per-address", front.connectionsPerAddress, "Open connections from one address; 0: any");
    limitOption("--logins-per-minute", front.loginsPerMinute, "Logins from one address; 0: any");
    limitOption("--writes-per-minute", front.writesPerMinute, "Names and scores from one address; 0: any");
    limitOption("--reads-per-minute", front.readsPerMinute, "Board reads and other requests from one address; 0: any");
    app.add_option("--trusted-proxy", front.trustedProxies,
                   "The address of a proxy in front, whose X-Forwarded-For then names the client")
        ->type_name("ADDRESS");
    // Returns from main on a bad option or a call for help. The variables bound above hold the
    // user's values only after this, so the durations are set below it.
    CLI11_PARSE(app, argc, argv);
    // Rounded, as a product just under a whole number would otherwise lose a millisecond; 2.5
    // gives 2500 ms.
    front.requestDeadline = std::chrono::milliseconds(std::lround(deadlineSeconds * 1000));
    front.idleTime = std::chrono::seconds(idleSeconds);
    settings.tokenIdleTime = std::chrono::seconds(tokenIdleSeconds);

    try {
        Serve(databaseFile, address.first, address.second, std::move(settings), std::move(front));
        return 0;
    } catch (const std::exception& error) {
        // A database file that cannot be used ends up here, as the service's constructor throws.
        Log::Error("{}", error.what());
        return 1;
    }
}
