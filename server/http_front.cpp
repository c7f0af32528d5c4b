#include "server/http_front.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "server/connection_slots.h"
#include "server/leaderboard_service.h"
#include "server/request_head.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The loop takes this many events at a time.
constexpr int EVENTS_AT_ONCE = 256;
// A body that is too long is still read this far: hanging up on a peer that is writing would cost it the refusal.
constexpr std::size_t MAX_DRAINED_BYTES = 1 << 20;
// Per connection, for its headers and what it reads at a time.
constexpr std::size_t CONNECTION_MEMORY = 16 * 1024;
// Descriptors kept back from connections, for the database and the listening socket.
constexpr rlim_t SPARE_DESCRIPTORS = 64;

struct Reply {
    ApiAnswer answer;
    int retryAfterSeconds = 0;
    // The connection ends with the answer, since what came after the request cannot be trusted to be another one.
    bool close = false;
};

// Of every line of the request's headers with that name, the values.
std::vector<std::string_view> HeaderValues(MHD_Connection* handle, const char* name) {
    struct Search {
        const char* name;
        std::vector<std::string_view> values;
    } search{name};
    MHD_get_connection_values(
        handle, MHD_HEADER_KIND,
        [](void* context, MHD_ValueKind, const char* key, const char* value) {
            auto& search = *static_cast<Search*>(context);
            if (strcasecmp(key, search.name) == 0) search.values.emplace_back(value ? value : "");
            return MHD_YES;
        },
        &search);
    return search.values;
}

// Every line of the request's headers, as the library has read them.
std::vector<HeaderField> FieldsOf(MHD_Connection* handle) {
    std::vector<HeaderField> fields;
    MHD_get_connection_values_n(
        handle, MHD_HEADER_KIND,
        [](void* context, MHD_ValueKind, const char* name, std::size_t nameSize, const char* value,
           std::size_t valueSize) {
            static_cast<std::vector<HeaderField>*>(context)->push_back(
                {{name, nameSize}, {value ? value : "", value ? valueSize : 0}});
            return MHD_YES;
        },
        &fields);
    return fields;
}

// Grants `perMinute` requests a minute to each peer, in bursts of as many.
class RateLimit {
public:
    RateLimit(int perMinute, std::string_view what) : perMinute(perMinute), what(what) {}

    // Empty when the request may go ahead; otherwise the refusal.
    std::optional<Reply> Take(const std::string& peer, Clock::time_point now) {
        if (perMinute <= 0) return std::nullopt;
        const auto [bucket, added] = buckets.try_emplace(peer, Bucket{static_cast<double>(perMinute), now});
        bucket->second.tokens = Refilled(bucket->second, now);
        bucket->second.updated = now;
        if (bucket->second.tokens >= 1) {
            bucket->second.tokens -= 1;
            return std::nullopt;
        }
        const auto wait = static_cast<int>(std::ceil((1 - bucket->second.tokens) * 60 / perMinute));
        return Reply{LeaderboardService::ErrorAnswer(
                         429, fmt::format("too many {} from this address; try again in {} s", what, wait)),
                     wait};
    }

    // Peers with a full bucket are as good as new.
    void Forget(Clock::time_point now) {
        std::erase_if(buckets, [&](const auto& entry) { return Refilled(entry.second, now) >= perMinute; });
    }

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };

    double Refilled(const Bucket& bucket, Clock::time_point now) const {
        const double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.updated).count();
        return std::min<double>(perMinute, bucket.tokens + minutes * perMinute);
    }

    int perMinute;
    std::string_view what;
    std::unordered_map<std::string, Bucket> buckets;
};

using Connection = ConnectionSlots::Slot;

// One request's, from its headers to its answer.
struct Request {
    std::string method;
    std::string path;
    std::size_t received = 0;
    std::string body;
};

}  // namespace

class HttpFront::Listener {
public:
    Listener(LeaderboardService& service, FrontSettings settings)
        : service(service),
          settings(std::move(settings)),
          logins(this->settings.loginsPerMinute, "logins"),
          writes(this->settings.writesPerMinute, "writes"),
          reads(this->settings.readsPerMinute, "reads") {
        for (const std::string& proxy : this->settings.trustedProxies) {
            const std::optional<Address> address = ParseAddress(proxy);
            if (!address) throw std::runtime_error(fmt::format("the proxy {} is no address", proxy));
            proxies.insert(*address);
        }
    }

    ~Listener() {
        if (loop.joinable()) {
            loop.request_stop();
            loop.join();
        }
        if (daemon) MHD_stop_daemon(daemon);
        for (const int descriptor : {watch, wake}) {
            if (descriptor >= 0) close(descriptor);
        }
    }

    int Start(const std::string& host, int port) {
        const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

        rlimit descriptors{};
        getrlimit(RLIMIT_NOFILE, &descriptors);
        const auto capacity =
            static_cast<unsigned>(std::max<rlim_t>(descriptors.rlim_cur, 2 * SPARE_DESCRIPTORS) - SPARE_DESCRIPTORS);
        slots.emplace(settings.requestDeadline, settings.idleTime, capacity);
        watch = epoll_create1(EPOLL_CLOEXEC);
        wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (watch < 0 || wake < 0) throw std::runtime_error("cannot watch connections");
        // Our own loop runs it, so that no other thread touches a connection. The slots keep the time of each.
        const unsigned flags = MHD_USE_EPOLL | MHD_USE_TURBO | (found->ai_family == AF_INET6 ? MHD_USE_IPv6 : 0);
        daemon = MHD_start_daemon(flags, 0, &Listener::Admit, this, &Listener::Receive, this,   //
                                  MHD_OPTION_SOCK_ADDR, found->ai_addr,                         //
                                  MHD_OPTION_CONNECTION_LIMIT, capacity,                        //
                                  MHD_OPTION_CONNECTION_TIMEOUT, 0U,                            //
                                  MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY,        //
                                  MHD_OPTION_NOTIFY_CONNECTION, &Listener::OnConnection, this,  //
                                  MHD_OPTION_NOTIFY_COMPLETED, &Listener::OnCompleted, this, MHD_OPTION_END);
        if (!daemon) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        // The library's events, the first bytes of each request, and the end: a null pointer stands for the first.
        epoll_event library{.events = EPOLLIN, .data = {.ptr = nullptr}};
        epoll_event end{.events = EPOLLIN, .data = {.ptr = &wake}};
        if (epoll_ctl(watch, EPOLL_CTL_ADD, MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd,
                      &library) ||
            epoll_ctl(watch, EPOLL_CTL_ADD, wake, &end))
            throw std::runtime_error("cannot watch connections");
        loop = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        return MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
    }

private:
    void Run(const std::stop_token& stop) {
        const std::stop_callback ending(stop, [this] { eventfd_write(wake, 1); });
        auto forgotten = Clock::now();
        while (!stop.stop_requested()) {
            const auto now = Wait();
            if (now - forgotten > 1min) {
                logins.Forget(now);
                writes.Forget(now);
                reads.Forget(now);
                forgotten = now;
            }
        }
        // The requests under way are answered, and no other is taken.
        const MHD_socket listening = MHD_quiesce_daemon(daemon);
        if (listening != MHD_INVALID_SOCKET) close(listening);
        for (const auto end = Clock::now() + settings.requestDeadline; requestsUnderWay > 0 && Clock::now() < end;)
            Wait(end);
    }

    // Until the library has work or a connection is due, then both are done.
    Clock::time_point Wait(Clock::time_point until = Clock::time_point::max()) {
        auto now = Clock::now();
        until = std::min(until, slots->Expire(now));
        MHD_UNSIGNED_LONG_LONG libraryWait = 0;
        if (MHD_get_timeout(daemon, &libraryWait) == MHD_YES)
            until = std::min(until, now + std::chrono::milliseconds(libraryWait));
        const auto wait = until == Clock::time_point::max()
                              ? -1
                              : static_cast<int>(std::clamp<std::int64_t>(
                                    std::chrono::ceil<std::chrono::milliseconds>(until - now).count(), 0, 60'000));
        std::array<epoll_event, EVENTS_AT_ONCE> events{};
        const int ready = epoll_wait(watch, events.data(), EVENTS_AT_ONCE, wait);
        now = Clock::now();
        // Before the library reads them, which may end the request and the connection.
        for (int i = 0; i < ready; ++i) {
            if (events[i].data.ptr == &wake) {
                // Read, or it would wake every wait until the end.
                eventfd_t ended = 0;
                eventfd_read(wake, &ended);
            } else if (events[i].data.ptr) {
                slots->Begin(*static_cast<Connection*>(events[i].data.ptr), now);
            }
        }
        MHD_run(daemon);
        return now;
    }

    // Bytes that come to an idle connection begin its next request. Watched on the edge, a connection costs nothing
    // more once it is open: it wakes the loop when bytes come, and leaves the watch when it is closed.
    void Watch(Connection& connection) const {
        epoll_event event{.events = EPOLLIN | EPOLLET, .data = {.ptr = &connection}};
        epoll_ctl(watch, EPOLL_CTL_ADD, connection.socket, &event);
    }

    static MHD_Result Admit(void* self, const sockaddr* peer, socklen_t /*size*/) {
        auto& listener = *static_cast<Listener*>(self);
        const Address address = AddressOf(peer);
        const int limit = listener.settings.connectionsPerAddress;
        const auto held = listener.connectionsOf.find(PeerOf(address));
        const bool full = limit > 0 && held != listener.connectionsOf.end() && held->second >= limit;
        return full && !listener.proxies.contains(address) ? MHD_NO : MHD_YES;
    }

    static void OnConnection(void* self, MHD_Connection* handle, void** context, MHD_ConnectionNotificationCode code) {
        auto& listener = *static_cast<Listener*>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const int socket = MHD_get_connection_info(handle, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            // The library reads what came with the connection before the loop sees it come, so it is looked at here.
            int waiting = 0;
            ioctl(socket, FIONREAD, &waiting);
            Connection& connection = listener.slots->Open(
                socket, AddressOf(MHD_get_connection_info(handle, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr),
                Clock::now(), waiting > 0);
            *context = &connection;
            ++listener.connectionsOf[PeerOf(connection.address)];
            listener.Watch(connection);
            return;
        }
        auto* connection = static_cast<Connection*>(*context);
        if (!connection) return;
        const auto held = listener.connectionsOf.find(PeerOf(connection->address));
        if (--held->second == 0) listener.connectionsOf.erase(held);
        listener.slots->Close(*connection);
    }

    static Connection* ConnectionOf(MHD_Connection* handle) {
        return static_cast<Connection*>(
            MHD_get_connection_info(handle, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    }

    static void OnCompleted(void* self, MHD_Connection* handle, void** context, MHD_RequestTerminationCode /*why*/) {
        auto& listener = *static_cast<Listener*>(self);
        const std::unique_ptr<Request> request(static_cast<Request*>(*context));
        if (request) --listener.requestsUnderWay;
        if (Connection* connection = ConnectionOf(handle)) listener.slots->End(*connection, Clock::now());
    }

    static MHD_Result Receive(void* self, MHD_Connection* handle, const char* path, const char* method,
                              const char* version, const char* data, std::size_t* size, void** context) {
        auto& listener = *static_cast<Listener*>(self);
        auto* request = static_cast<Request*>(*context);
        if (!request) {
            *context = new Request{.method = method, .path = path};
            ++listener.requestsUnderWay;
            // Its bytes may have come while the request before it was under way, and so begun nothing.
            listener.slots->Begin(*ConnectionOf(handle), Clock::now());
            if (const auto fault = FramingFault(version, FieldsOf(handle))) {
                return Answer(handle, {LeaderboardService::ErrorAnswer(fault->status, fault->reason), 0, true});
            }
            return MHD_YES;
        }
        if (*size > 0) {
            request->received += *size;
            // One byte past the limit is enough for the service to refuse the body.
            const std::size_t kept = LeaderboardService::MAX_BODY_BYTES + 1;
            request->body.append(data, std::min(*size, kept - std::min(kept, request->body.size())));
            *size = 0;
            return request->received <= MAX_DRAINED_BYTES ? MHD_YES : MHD_NO;
        }
        return Answer(handle, listener.Handle(handle, *request));
    }

    Reply Handle(MHD_Connection* handle, Request& request) {
        const char* encoding = MHD_lookup_connection_value(handle, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_ENCODING);
        if (encoding && strcasecmp(encoding, "identity") != 0)
            return {LeaderboardService::ErrorAnswer(415, "the body must not be compressed")};

        RateLimit* limit = &reads;
        if (request.path == "/v1/login") limit = &logins;
        if (request.path == "/v1/name" || request.path == "/v1/statistics") limit = &writes;
        if (auto refusal = limit->Take(PeerOf(ClientOf(handle)), Clock::now())) return *std::move(refusal);

        ApiRequest call{.method = std::move(request.method), .path = std::move(request.path)};
        MHD_get_connection_values(
            handle, MHD_GET_ARGUMENT_KIND,
            [](void* query, MHD_ValueKind, const char* key, const char* value) {
                static_cast<std::map<std::string, std::string>*>(query)->try_emplace(key, value ? value : "");
                return MHD_YES;
            },
            &call.query);
        const char* authorization = MHD_lookup_connection_value(handle, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
        call.authorization = authorization ? authorization : "";
        call.body = std::move(request.body);
        ApiAnswer answer = service.Handle(call);
        const int wait = answer.retryAfterSeconds;
        return {std::move(answer), wait};
    }

    Address ClientOf(MHD_Connection* handle) const {
        const std::vector<std::string_view> forwarded = HeaderValues(handle, "X-Forwarded-For");
        return ::ClientOf(ConnectionOf(handle)->address, forwarded, proxies);
    }

    static MHD_Result Answer(MHD_Connection* handle, const Reply& reply) {
        const ApiAnswer& answer = reply.answer;
        MHD_Response* response = MHD_create_response_from_buffer(
            answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
        if (reply.retryAfterSeconds > 0) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER,
                                    std::to_string(reply.retryAfterSeconds).c_str());
        }
        if (reply.close) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result queued = MHD_queue_response(handle, answer.status, response);
        MHD_destroy_response(response);
        return queued;
    }

    LeaderboardService& service;
    const FrontSettings settings;
    std::set<Address> proxies;
    RateLimit logins;
    RateLimit writes;
    RateLimit reads;

    // Only the loop's thread touches these.
    std::optional<ConnectionSlots> slots;
    std::unordered_map<std::string, int> connectionsOf;
    int requestsUnderWay = 0;

    MHD_Daemon* daemon = nullptr;
    int watch = -1;
    int wake = -1;
    std::jthread loop;
};

HttpFront::HttpFront(LeaderboardService& service, const std::string& host, int port, FrontSettings settings)
    : listener(std::make_unique<Listener>(service, std::move(settings))), port(listener->Start(host, port)) {}

HttpFront::~HttpFront() = default;
