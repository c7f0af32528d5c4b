#include "support/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

ServerProcess::ServerProcess(const std::string& databaseFile, const std::vector<std::string>& options,
                             int descriptorLimit) {
    std::vector<const char*> arguments = {LEADERBOARD_SERVER, "--db", databaseFile.c_str(), "--listen", "127.0.0.1:0"};
    for (const std::string& option : options) arguments.push_back(option.c_str());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        if (descriptorLimit > 0) {
            const rlimit descriptors{.rlim_cur = static_cast<rlim_t>(descriptorLimit),
                                     .rlim_max = static_cast<rlim_t>(descriptorLimit)};
            setrlimit(RLIMIT_NOFILE, &descriptors);
        }
        execv(LEADERBOARD_SERVER, const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    close(output[1]);
    std::string line;
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (!line.starts_with("Listening on ")) {
        End(SIGKILL);
        throw std::runtime_error("leaderboard-server did not start");
    }
    url = "http://" + line.substr(line.rfind(' ') + 1);
    port = std::stoi(line.substr(line.rfind(':') + 1));
}

ServerProcess::~ServerProcess() {
    if (process > 0) End(SIGKILL);
}

int ServerProcess::End(int signal, rusage* used) {
    int status = 0;
    kill(process, signal);
    wait4(process, &status, 0, used);
    process = 0;
    return status;
}
