/*
 * Plays the game from standard input: the options build one Driver, and each line that is not
 * blank goes through RunCommand and comes back as one line of JSON. A failed reply does not end
 * the session, but an exception does, with its message on the error stream, apart from the
 * replies. Either one makes the exit code a failure.
 */
#include <iostream>

#include "app/command_line.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

int main(int argc, char** argv) {
    DriverOptions options;
    // Starts from the default size, so leaving out --size keeps 1080x1920.
    std::pair<int, int> size(options.size.x, options.size.y);
    CLI::App commandLine("Plays Crownmarch without a window: a command a line in, a line of JSON out.", "playtest");
    AddLaunchOptions(commandLine, options.launch);
    commandLine.add_option("--seed", options.seed, "Of all random numbers")->capture_default_str();
    commandLine.add_option("--clock", options.clock, "When the run starts")->capture_default_str();
    commandLine.add_option("--size", size, "The screen in pixels [1080x1920]")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    commandLine.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000))->capture_default_str();
    commandLine.add_option("--scene", options.firstScene, "The scene to start in")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);
    options.size = {size.first, size.second};

    try {
        Driver driver(options);
        bool allWent = true;
        for (std::string line; std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            const Reply reply = RunCommand(driver, line);
            // Flushed at once, or a program that waits for this reply before it sends the next
            // command could hang.
            std::cout << reply.json << '\n' << std::flush;
            allWent &= reply.ok;
        }
        return allWent ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
