#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <vector>

// The real leaderboard-server, listening on a free port for as long as this lives.
class ServerProcess {
public:
    // The options are the server's own, after --db and --listen. A `descriptorLimit` above 0 is as many files as the
    // server may ever have open.
    explicit ServerProcess(const std::string& databaseFile, const std::vector<std::string>& options = {},
                           int descriptorLimit = 0);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& Url() const { return url; }
    int Port() const { return port; }
    pid_t Pid() const { return process; }
    // Gives the wait status, which is 0 after a clean exit, and what the process used in its life.
    int End(int signal, rusage* used = nullptr);

private:
    pid_t process = 0;
    std::string url;
    int port = 0;
};
