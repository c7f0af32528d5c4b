#pragma once

#include <sys/types.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/action.h"

struct SoakFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, std::string_view complaint);

// How often each thing happened, in this process or its children. It shows that the rounds did what they are for.
namespace Tally {
void Add(std::string_view thing);
std::map<std::string, int>& Counts();
}  // namespace Tally

// A copy of this process, loaded data and all, that does one piece of work. No other thread may be running.
class Process {
public:
    explicit Process(const Action& work);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Ends the work at once, for where shutting the game down would cost more than playing it did.
    [[noreturn]] static void Succeed();

    bool IsRunning();
    // Throws SoakFailure with its log if it threw, crashed, hung or ate the memory.
    void Finish();
    // With SIGKILL. Throws if it had ended already.
    void Kill();

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    [[noreturn]] void Run(const Action& work) const;
    void Stop();
    void CollectTally() const;
    [[noreturn]] void Fail(std::string_view what) const;

    File tally{std::tmpfile(), std::fclose};
    File log{std::tmpfile(), std::fclose};
    // 0 once it has ended.
    pid_t id = 0;
    int status = 0;
};
