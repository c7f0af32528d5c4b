/*
 * Starts a program from this one's own folder, with its output and errors in one pipe, and lets
 * the caller wait for a text in them.
 */
#include "program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/platform/device.h"

Program::Program(std::vector<std::string> command) {
    command.front().insert(0, Device::ProgramFolder());
    std::vector<char*> arguments;
    // These point into the words themselves, so the words must not change from here until the
    // spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&redirections, ends[1], stream);
    const int error = posix_spawn(&process, arguments.front(), &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // While this process held a writing end, reading would never come to the end of the output,
    // and Await would hang after the program had ended.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + command.front());
    output = fdopen(ends[0], "r");
}

Program::~Program() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    std::fclose(output);
}

std::string Program::Await(std::string_view text) {
    std::string written;
    for (char line[1024]; std::fgets(line, sizeof line, output);) {
        written += line;
        // Searches all that this call has read, so a text split between two reads is still found.
        // The rest of what was read goes to the caller.
        if (const std::size_t at = written.find(text); at != std::string::npos) return written.substr(at + text.size());
    }
    throw std::runtime_error("the program ended early:\n" + written);
}
