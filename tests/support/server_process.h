#pragma once

#include <sys/types.h>

#include <string>

// The real leaderboard-server, listening on a free port for as long as this lives.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& databaseFile);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& Url() const { return url; }
    // Gives the wait status, which is 0 after a clean exit.
    int End(int signal);

private:
    pid_t process = 0;
    std::string url;
};
