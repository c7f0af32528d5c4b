/*
 * Reads the command line into a Request and then plays either trials or a campaign, printing
 * reports as lines of JSON. The options write straight into the Request's fields, by reference, so
 * it has to outlive the parser. Errors during play arrive in main as exceptions and become a
 * message on stderr and a failing exit code.
 */
#include <iostream>

#include "app/command_line.h"
#include "balance/campaign.h"
#include "balance/trial.h"
#include "engine/core/names.h"

namespace {

struct Request {
    DriverOptions options;
    Campaign campaign;
    Trial trial;
    int trials = 0;
    bool details = false;
    bool buysNothing = false;
};

// The needs form a chain: the wave needs a dungeon, the dungeon and the offer need trials, and
// trials need a save to copy. An option that would have no effect is thus refused.
void AddTrialOptions(CLI::App& commandLine, Request& request) {
    CLI::Option* trials = commandLine.add_option("--trials", request.trials, "Fights N battles on copies of the save")
                              ->needs("--save-dir");
    const auto offer = [&request](const std::string& name) {
        request.trial.offer = EnumNamed<AllyType>(name);
        if (!request.trial.offer) throw CLI::ValidationError("--offer", "expected a kind such as ARCHER");
    };
    commandLine.add_option_function<std::string>("--offer", offer, "The only kind to unlock")->needs(trials);
    commandLine.add_option("--dungeon", request.trial.dungeon, "Fights there, counted from 0")->needs(trials);
    commandLine.add_option("--wave", request.trial.wave, "From that wave on, counted from 0")->needs("--dungeon");
}

void AddOptions(CLI::App& commandLine, Request& request) {
    AddLaunchOptions(commandLine, request.options.launch);
    commandLine.add_option("--seed", request.options.seed, "Of all random numbers")->capture_default_str();
    commandLine.add_option("--fps", request.options.fps, "Frames a second")->check(CLI::Range(20, 1000));
    commandLine.add_option("--chapters", request.campaign.chapters, "Stops after N chapters");
    commandLine.add_option("--runs", request.campaign.runs, "Gives up after N runs")->capture_default_str();
    commandLine.add_option("--snapshots", request.campaign.snapshots, "Keeps the save before each run in DIR/RUN");
    commandLine.add_flag("--details", request.details, "Also reports the army, the money and the dungeons");
    commandLine.add_flag("--buy-nothing", request.buysNothing, "Spends no battle money");
    // The check below admits two names only, so whatever is not naive is sensible.
    const auto strategy = [&request](const std::string& name) {
        request.campaign.strategy = name == "naive" ? Strategy::Naive : Strategy::Sensible;
    };
    commandLine.add_option_function<std::string>("--strategy", strategy, "How crowns, gems and potions go at home")
        ->check(CLI::IsMember({"sensible", "naive"}))
        ->default_str("sensible");
    AddTrialOptions(commandLine, request);
}

void PlayTrials(Request& request) {
    request.trial.buysInBattle = !request.buysNothing;
    // Each trial gets the next seed: from seed 5, three trials play with 5, 6 and 7. Repeating the
    // command repeats the same seeds.
    for (int run = 1; run <= request.trials; ++run, ++request.options.seed) {
        RunReport report = request.trial.Play(request.options);
        report.run = run;
        std::cout << report.ToJson(request.details) << '\n' << std::flush;
    }
}

void PlayCampaign(Request& request) {
    request.campaign.buysInBattle = !request.buysNothing;
    request.campaign.report = [&request](const RunReport& report) {
        // Dungeon battles are reported only with details. The flush lets a reader follow a long
        // campaign run by run.
        if (request.details || !report.dungeon) std::cout << report.ToJson(request.details) << '\n' << std::flush;
    };
    if (!request.campaign.Play(request.options)) throw PlaytestError("the runs are used up");
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App commandLine("Plays a fresh save of Crownmarch: a line of JSON for each run.", "balance");
    AddOptions(commandLine, request);
    // On bad options or a call for help this macro returns from main itself, with the parser's
    // exit code.
    CLI11_PARSE(commandLine, argc, argv);
    try {
        request.trials > 0 ? PlayTrials(request) : PlayCampaign(request);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "balance: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
