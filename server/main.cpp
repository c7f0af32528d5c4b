#include <CLI/CLI.hpp>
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
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const std::string& databaseFile, const std::string& host, int port, LeaderboardSettings settings) {
    const sigset_t stopSignals = BlockStopSignals();
    LeaderboardService service(databaseFile, std::move(settings));
    const HttpFront front(service, host, port);
    std::cout << "Listening on " << host << ':' << front.Port() << '\n' << std::flush;
    int received = 0;
    sigwait(&stopSignals, &received);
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
    app.set_config("--settings", "", "A file of these options, one NAME = VALUE a line")->type_name("FILE");

    LeaderboardSettings settings;
    // A player who has won the last level of a chapter is on the level after it, so one level short of the weight.
    const auto boardOption = [&](const char* option, BoardRange& board, const char* description) {
        app.add_option(option, board.levels, description)
            ->delimiter(',')
            ->type_name("N,N,...")
            ->check(CLI::Range(1, CHAPTER_WEIGHT - 2))
            ->capture_default_str();
    };
    boardOption("--campaign-levels", settings.boards.at(0), "The number of levels in each chapter of campaign_board");
    boardOption("--dungeon-levels", settings.boards.at(1), "The number of waves in each dungeon of dungeon_board");
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(databaseFile, address.first, address.second, std::move(settings));
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
