/*
 * Runs the leaderboard service inside the game. Send posts each request to a worker and returns a
 * future, which the job fulfils with the service's answer. The service is opened by the first job
 * rather than by the constructor, so the calling thread does not wait for the database.
 */
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/worker.h"
#include "server/leaderboard_service.h"
#include "services/leaderboard/backend_transport.h"

namespace {

class EmbeddedTransport : public BackendTransport {
public:
    explicit EmbeddedTransport(std::string databaseFile) : databaseFile(std::move(databaseFile)) {}

    std::future<ApiAnswer> Send(ApiRequest request) override {
        // Shared, because a promise held directly would make the lambda impossible to copy.
        const auto answer = std::make_shared<std::promise<ApiAnswer>>();
        std::future<ApiAnswer> pending = answer->get_future();
        worker.Post([this, answer, request = std::move(request)] { answer->set_value(Handle(request)); });
        return pending;
    }

private:
    ApiAnswer Handle(const ApiRequest& request) {
        try {
            // A throwing emplace leaves the optional empty, so the next request tries to open the
            // database again.
            if (!service) service.emplace(databaseFile);
        } catch (const std::exception& error) {
            Log::Error("The leaderboard cannot be opened: {}", error.what());
            return {0, error.what()};
        }
        return service->Handle(request);
    }

    const std::string databaseFile;
    std::optional<LeaderboardService> service;
    // Declared after the service, so it is destroyed first.
    Worker worker;
};

}  // namespace

std::unique_ptr<BackendTransport> MakeEmbeddedTransport(const std::string& databaseFile) {
    return std::make_unique<EmbeddedTransport>(databaseFile);
}
