/*
 * Carries requests to a remote backend over HTTP or HTTPS and turns failures into answers with
 * status 0. Send fixes the deadline and posts a job to the worker. The job looks up the host's
 * addresses and tries them in turn, each exchange on a thread of its own, while the worker's
 * thread watches the deadline and the stop request and breaks the socket once either ends the
 * wait.
 */
#include <httplib.h>

#include <charconv>
#include <limits>
#include <optional>
#include <stop_token>

#include "engine/platform/worker.h"
#include "services/leaderboard/backend_transport.h"

namespace {

using Deadline = std::chrono::steady_clock::time_point;

constexpr std::size_t MAX_ANSWER_BYTES = 256 * 1024;
constexpr std::chrono::milliseconds WATCH_INTERVAL(2);

struct Endpoint {
    std::string origin;
    std::string host;
    std::string pathPrefix;
};

std::optional<Endpoint> ParseUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
    const std::size_t hostStart = url.find("//") + 2;
    // Without a path, find gives npos; the min turns it into the url's length, so that the prefix
    // becomes empty and substr does not throw.
    const std::size_t pathStart = std::min(url.find('/', hostStart), url.size());
    const std::string authority = url.substr(hostStart, pathStart - hostStart);
    Endpoint endpoint{.origin = url.substr(0, pathStart),
                      .host = authority.starts_with('[') ? authority.substr(1, authority.find(']') - 1)
                                                         : authority.substr(0, authority.find(':')),
                      .pathPrefix = url.substr(pathStart)};
    if (endpoint.pathPrefix.ends_with('/')) endpoint.pathPrefix.pop_back();
    return endpoint;
}

std::vector<std::string> LookUp(const std::string& host) {
    // Without the socket type, getaddrinfo may list the same address once for each type, and
    // Deliver would try it again each time.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
    std::vector<std::string> addresses;
    for (const addrinfo* one = found; one; one = one->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(one->ai_addr, one->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text);
        }
    }
    freeaddrinfo(found);
    return addresses;
}

// A number of seconds; a date or nonsense names no wait, and more than the largest int is as long.
int RetryAfterSeconds(const httplib::Response& response) {
    const std::string text = response.get_header_value("Retry-After");
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Comes before the range check because from_chars passes over all the digits even when the
    // number is too large. "120" gives 120, "12abc" gives 0, and twenty nines go on to the next
    // line.
    if (text.empty() || end != text.data() + text.size()) return 0;
    if (error == std::errc::result_out_of_range) return std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<long long>(seconds, 0, std::numeric_limits<int>::max()));
}

// Lets one thread break off whatever another is doing with a socket. The library's own stop() waits for a connect
// or a handshake to end first.
class SocketBreaker {
public:
    ~SocketBreaker() { Hold(-1); }

    // Holds a copy, as the library may close its descriptor and the number pass to some other file.
    void Watch(int socket) { Hold(fcntl(socket, F_DUPFD_CLOEXEC, 0)); }
    void Break() {
        const std::scoped_lock lock(mutex);
        // A shutdown acts on the connection itself and so reaches the library's descriptor as
        // well; closing the copy would leave the library waiting. The lock keeps Hold from closing
        // the descriptor in between.
        if (held >= 0) shutdown(held, SHUT_RDWR);
    }

private:
    void Hold(int socket) {
        const std::scoped_lock lock(mutex);
        if (held >= 0) close(held);
        held = socket;
    }

    std::mutex mutex;
    int held = -1;
};

class HttpTransport : public BackendTransport {
public:
    explicit HttpTransport(const RemoteBackend& backend) : endpoint(ParseUrl(backend.url)), timeout(backend.timeout) {}

    // The body runs before any member is destroyed, so a job under way sees the stop before the
    // worker is torn down.
    ~HttpTransport() override { quitting.request_stop(); }

    std::future<ApiAnswer> Send(ApiRequest request) override {
        const auto answer = std::make_shared<std::promise<ApiAnswer>>();
        std::future<ApiAnswer> pending = answer->get_future();
        // Taken here and not in the job, so time in the queue counts: of 10 seconds, a request
        // that queues for 7 has 3 left.
        const Patience patience{quitting.get_token(), std::chrono::steady_clock::now() + timeout};
        worker.Post([this, answer, patience, request = std::move(request)] {
            try {
                answer->set_value(Deliver(request, patience));
            } catch (const std::exception& error) {
                answer->set_value({0, error.what()});
            }
        });
        return pending;
    }

private:
    struct Patience {
        std::stop_token stop;
        Deadline deadline;

        bool IsOver() const { return stop.stop_requested() || std::chrono::steady_clock::now() >= deadline; }
    };

    struct Attempt {
        ApiAnswer answer;
        bool connected;
    };

    ApiAnswer Deliver(const ApiRequest& request, const Patience& patience) const {
        // Writing to a peer that has hung up must fail the request, not end the game.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        // The mask belongs to this thread, and threads started from it inherit it; that is how it
        // covers the one that runs Exchange.
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        // Must precede the calls of endpoint.value(), which throw when the url was not accepted.
        if (!endpoint) return {0, "the leaderboard's address must begin with http:// or https://"};
        // This answer stands when there is no address to try, as after a failed lookup.
        Attempt attempt{{0, "the server's name is not known"}, false};
        for (const std::string& address : Addresses(patience)) {
            SocketBreaker breaker;
            // The future is declared after the breaker and waits for its thread when destroyed, so
            // the references that the lambda captures stay valid.
            auto exchange = std::async(std::launch::async, [&] { return Exchange(request, address, breaker); });
            while (exchange.wait_for(WATCH_INTERVAL) == std::future_status::timeout) {
                // Repeated on every turn, because the socket may not exist yet when the wait ends,
                // and Break does nothing until it does.
                if (patience.IsOver()) breaker.Break();
            }
            attempt = exchange.get();
            // Another address is tried just when no connection was made. After one, the server may
            // already have acted on the request, and sending it again could do it twice.
            if (attempt.connected || patience.IsOver()) break;
        }
        // An HTTP answer that came in is kept even if the deadline has passed meanwhile.
        if (attempt.answer.status == 0 && patience.IsOver()) return {0, "the server did not answer in time"};
        return attempt.answer;
    }

    // Nothing can interrupt a name lookup, so it gets a thread that shares nothing and can be left behind.
    std::vector<std::string> Addresses(const Patience& patience) const {
        if (patience.IsOver()) return {};
        // The host is copied into the task, and a packaged_task's future, unlike one from
        // std::async, does not wait when destroyed. Both are needed to return early while the
        // lookup goes on.
        std::packaged_task lookUp([host = endpoint.value().host] { return LookUp(host); });
        auto addresses = lookUp.get_future();
        std::thread(std::move(lookUp)).detach();
        while (addresses.wait_for(WATCH_INTERVAL) == std::future_status::timeout) {
            if (patience.IsOver()) return {};
        }
        return addresses.get();
    }

    Attempt Exchange(const ApiRequest& request, const std::string& address, SocketBreaker& breaker) const {
        httplib::Client client(endpoint.value().origin);
        if (!client.is_valid()) return {{0, "the leaderboard's address cannot be used"}, false};
        client.enable_server_certificate_verification(true);
        // Connects to the chosen address while the client keeps the host's name, against which the
        // certificate is checked.
        client.set_hostname_addr_map({{endpoint.value().host, address}});
        // The library calls this before it connects, so Break can cut off the connect and the
        // handshake too.
        client.set_socket_options([&](socket_t socket) { breaker.Watch(socket); });
        client.set_tcp_nodelay(true);
        // Half, which leaves time for the host's next address.
        client.set_connection_timeout(timeout / 2);
        // Limits one wait for data and not the whole answer; a body that trickles in is ended by
        // Deliver's watch.
        client.set_read_timeout(timeout);

        std::string body;
        httplib::Request wire = Translate(request);
        wire.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
            body.append(data, size);
            // Returning false cancels the request, so a body beyond 262144 bytes ends with status
            // 0 and not as a truncated answer.
            return body.size() <= MAX_ANSWER_BYTES;
        };
        const httplib::Result result = client.send(wire);
        if (result) return {{result->status, std::move(body), RetryAfterSeconds(*result)}, true};
        // Just the two errors below let Deliver go on to the next address. Others, such as a
        // failed handshake or a broken read, count as connected.
        const httplib::Error error = result.error();
        return {{0, "the request failed: " + httplib::to_string(error)},
                error != httplib::Error::Connection && error != httplib::Error::ConnectionTimeout};
    }

    httplib::Request Translate(const ApiRequest& request) const {
        httplib::Request wire;
        wire.method = request.method;
        wire.path = endpoint.value().pathPrefix + request.path;
        if (!request.query.empty()) {
            wire.path = httplib::append_query_params(wire.path, {request.query.begin(), request.query.end()});
        }
        if (!request.authorization.empty()) wire.set_header("Authorization", request.authorization);
        if (!request.body.empty()) wire.set_header("Content-Type", "application/json");
        wire.body = request.body;
        return wire;
    }

    const std::optional<Endpoint> endpoint;
    const std::chrono::milliseconds timeout;
    std::stop_source quitting;
    // Last, so that it ends before anything its jobs use.
    Worker worker{Worker::Kind::Outside};
};

}  // namespace

// A url that cannot be used does not fail here; each request is answered with status 0 instead.
std::unique_ptr<BackendTransport> MakeHttpTransport(const RemoteBackend& backend) {
    return std::make_unique<HttpTransport>(backend);
}
