#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A leaderboard server on loopback that answers each request as a script says, one connection at a time.
class ScriptedBackend {
public:
    struct Reply {
        // 0 closes the connection without a word.
        int status = 200;
        // Empty for the answer that the real server gives to a request that it takes.
        std::string body;
        std::string retryAfter;
    };
    // Takes the path without its query, and how many requests for that path came before this one.
    using Script = std::function<Reply(const std::string& path, int earlier)>;

    // Stops by itself after `lifetime`, so that a test or a tool that forgets it leaves nothing behind.
    explicit ScriptedBackend(Script script, std::chrono::seconds lifetime = std::chrono::minutes(10));
    ScriptedBackend(const ScriptedBackend&) = delete;
    ScriptedBackend& operator=(const ScriptedBackend&) = delete;
    ~ScriptedBackend();

    const std::string& Url() const { return url; }
    struct Request {
        std::string path;
        Reply reply;
    };
    // In the order they came.
    std::vector<Request> Requests() const;

private:
    void Serve(std::chrono::steady_clock::time_point end);
    void Answer(int connection);

    const Script script;
    const int listener;
    std::string url;
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::atomic<bool> stopping = false;
    std::thread thread;
};
