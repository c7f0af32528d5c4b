#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "server/api_message.h"

// Carries requests to the backend, in order and off the main thread. Every request gets an answer.
class BackendTransport {
public:
    virtual ~BackendTransport() = default;
    virtual std::future<ApiAnswer> Send(ApiRequest request) = 0;
};

// The backend inside the game, on a Worker.
std::unique_ptr<BackendTransport> MakeEmbeddedTransport(const std::string& databaseFile);

struct RemoteBackend {
    // http[s]://HOST[:PORT][/PREFIX]
    std::string url;
    // For the whole of a request, from Send on.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

// Certificates are verified against the system's authorities. Destroying the transport drops what is under way.
std::unique_ptr<BackendTransport> MakeHttpTransport(const RemoteBackend& backend);
