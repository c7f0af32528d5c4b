/*
 * Runs work in a forked child and turns the way it ends into a plain return or a SoakFailure. The
 * child's stdout and stderr go to two temporary files, from which the parent reads the tally and
 * the log. The destructor stops a child that is still running, also when an exception passes.
 */
#include "soak/process.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// A busy machine does not stretch processor time, so that limit is the near one. The other catches a deadlock.
constexpr rlim_t PROCESSOR_SECONDS = 120;
constexpr unsigned WALL_SECONDS = 900;
constexpr long MAX_MEMORY = 2L << 30;
constexpr std::size_t LOG_SHOWN = 1600;

bool isChild = false;

std::string Contents(std::FILE* file) {
    std::string text;
    if (std::fseek(file, 0, SEEK_SET) != 0) return text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

// The second figure in statm is the resident pages. If the file cannot be read, the result is 0.
long Memory(pid_t id) {
    long reserved = 0, resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", id)) >> reserved >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

void Require(bool condition, std::string_view complaint) {
    if (!condition) throw SoakFailure(std::string(complaint));
}

void Tally::Add(std::string_view thing) {
    // Counts kept in a child's memory would be lost with it, so it writes one line for each, which
    // CollectTally adds up in the parent. Work must therefore keep other output off stdout.
    if (isChild) {
        dprintf(STDOUT_FILENO, "%.*s\n", static_cast<int>(thing.size()), thing.data());
    } else {
        ++Counts()[std::string(thing)];
    }
}

std::map<std::string, int>& Tally::Counts() {
    static std::map<std::string, int> counts;
    return counts;
}

Process::Process(const Action& work) {
    // Text still in the buffers would otherwise be copied into the child and could come out twice.
    std::fflush(nullptr);
    id = tally && log ? fork() : -1;
    if (id < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (id == 0) Run(work);
}

Process::~Process() { Stop(); }

void Process::Run(const Action& work) const {
    isChild = true;
    dup2(fileno(tally.get()), STDOUT_FILENO);
    dup2(fileno(log.get()), STDERR_FILENO);
    const rlimit limit{PROCESSOR_SECONDS, PROCESSOR_SECONDS + 1};
    setrlimit(RLIMIT_CPU, &limit);
    alarm(WALL_SECONDS);
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // _exit runs no destructors, so the child does not undo what the parent still needs, such
        // as a round's Damage.
        _exit(EXIT_FAILURE);
    }
    Succeed();
}

void Process::Succeed() { _exit(EXIT_SUCCESS); }

bool Process::IsRunning() {
    // Once waited for, an id may be given to another process. At 0 it is not waited for or killed
    // again.
    if (id != 0 && waitpid(id, &status, WNOHANG) == id) id = 0;
    return id != 0;
}

void Process::Finish() {
    for (int look = 1; IsRunning(); ++look) {
        if (look % 10 == 0 && Memory(id) > MAX_MEMORY) Fail("it ate the memory");
        usleep(20'000);
    }
    CollectTally();
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return;
    Fail(WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it failed");
}

void Process::Kill() {
    if (!IsRunning()) Fail("it ended before it was killed");
    Stop();
    CollectTally();
}

void Process::Stop() {
    if (id == 0) return;
    kill(id, SIGKILL);
    waitpid(std::exchange(id, 0), &status, 0);
}

void Process::CollectTally() const {
    std::istringstream lines(Contents(tally.get()));
    for (std::string line; std::getline(lines, line);) Tally::Add(line);
}

// The log's first lines say what was damaged and its last what happened, or a sanitizer's report does.
void Process::Fail(std::string_view what) const {
    std::string text = Contents(log.get());
    const std::size_t end =
        std::min({text.find("==ERROR"), text.find("runtime error"), text.find("WARNING: Thread"), text.size()});
    text.resize(std::min(text.size(), end + 4 * LOG_SHOWN));
    // Keeps the first 400 bytes and the last 1600 before the report, or before the end if there is
    // none: of 10000 bytes without a report, 8000 are cut out.
    if (end > 2 * LOG_SHOWN) text.replace(LOG_SHOWN / 4, end - LOG_SHOWN * 5 / 4, "\n...\n");
    throw SoakFailure(fmt::format("{}\n{}", what, text));
}
