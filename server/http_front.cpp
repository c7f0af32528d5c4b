#include "server/http_front.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>

#include "server/leaderboard_service.h"

namespace {

using namespace std::chrono_literals;

// A connection holds a thread until it closes, so there are many threads and little patience with idle peers.
constexpr int THREADS = 64;
constexpr int IDLE_SECONDS = 2;
constexpr int REQUESTS_PER_CONNECTION = 1000;
// A body that is too long is still read this far: hanging up on a peer that is writing would cost it the refusal.
constexpr std::size_t MAX_DRAINED_BYTES = 1 << 20;

void Send(const ApiAnswer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

ApiRequest Translate(const httplib::Request& request, std::string body) {
    return {.method = request.method,
            .path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .authorization = request.get_header_value("Authorization"),
            .body = std::move(body)};
}

// The library's own limit looks only at Content-Length, which says nothing of a chunked or compressed body.
ApiAnswer HandleWithBody(LeaderboardService& service, const httplib::Request& request,
                         const httplib::ContentReader& reader) {
    // Such a request has no body, but the library would wait for one until it times out.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        return service.Handle(Translate(request, {}));
    }
    std::string body;
    const auto receive = [&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= MAX_DRAINED_BYTES;
    };
    const bool isForm = request.is_multipart_form_data();
    const bool complete = isForm ? reader([](const auto&) { return true; }, receive) : reader(receive);
    if ((isForm || !complete) && body.size() <= LeaderboardService::MAX_BODY_BYTES) {
        return LeaderboardService::ErrorAnswer(400, "the body cannot be read");
    }
    return service.Handle(Translate(request, std::move(body)));
}

}  // namespace

class HttpFront::Listener : httplib::Server {
public:
    explicit Listener(LeaderboardService& service) {
        new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
        set_tcp_nodelay(true);
        set_keep_alive_timeout(IDLE_SECONDS);
        set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
        set_payload_max_length(MAX_DRAINED_BYTES);
        // The default, SO_REUSEPORT, would let a second server silently take half of this one's players.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        RouteTo(service);
    }

    ~Listener() override {
        if (!accepting.valid()) return;
        // A stop that comes before the loop has begun is ignored.
        while (!is_running() && accepting.wait_for(1ms) == std::future_status::timeout) continue;
        stop();
        accepting.wait();
    }

    int Start(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : port;
        if (bound < 0 || (port != 0 && !bind_to_port(host, port)))
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        // The library's backlog of five drops connections in any burst.
        ::listen(svr_sock_, SOMAXCONN);
        accepting = std::async(std::launch::async, [this] { listen_after_bind(); });
        return bound;
    }

private:
    void RouteTo(LeaderboardService& service) {
        const HandlerWithContentReader withBody = [&service](const auto& request, auto& response, const auto& reader) {
            Send(HandleWithBody(service, request, reader), response);
        };
        Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
        Get(".*", [&service](const httplib::Request& request, httplib::Response& response) {
            Send(service.Handle(Translate(request, {})), response);
        });
        set_error_handler(Handler([](const httplib::Request&, httplib::Response& response) {
            if (response.body.empty()) Send(LeaderboardService::ErrorAnswer(response.status, "bad request"), response);
        }));
    }

    std::future<void> accepting;
};

HttpFront::HttpFront(LeaderboardService& service, const std::string& host, int port)
    : listener(std::make_unique<Listener>(service)), port(listener->Start(host, port)) {}

HttpFront::~HttpFront() = default;
