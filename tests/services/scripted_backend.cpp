/*
 * Serves scripted HTTP answers over plain sockets from one background thread. The constructor
 * binds a free loopback port and starts Serve, which hands each accepted connection to Answer and
 * then closes it. Answer reads a request, asks the script for a reply, records both and writes the
 * reply. The recorded list is shared with the test's thread under a mutex, and an atomic flag ends
 * the loops.
 */
#include "services/scripted_backend.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

constexpr std::size_t MAX_REQUEST_BYTES = 64 * 1024;

std::string DefaultBody(const std::string& path) {
    if (path == "/v1/login") return R"({"playerId":"1","token":"t"})";
    if (path.starts_with("/v1/boards/")) return R"({"entries":[]})";
    return "{}";
}

void WriteAll(int connection, const std::string& text) {
    for (std::size_t sent = 0; sent < text.size();) {
        // May send only part of the text, hence the loop. MSG_NOSIGNAL turns a client that has
        // hung up into an error here instead of a SIGPIPE that would end the process.
        const ssize_t written = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) return;
        sent += static_cast<std::size_t>(written);
    }
}

}  // namespace

ScriptedBackend::ScriptedBackend(Script script, std::chrono::seconds lifetime)
    : script(std::move(script)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Port 0 lets the system choose, and getsockname reads the choice back for `url`.
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // The destructor doesn't run when the constructor throws, so the socket is closed here.
        close(listener);
        throw std::runtime_error("no loopback port for the scripted backend");
    }
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread = std::thread([this, end = std::chrono::steady_clock::now() + lifetime] { Serve(end); });
}

ScriptedBackend::~ScriptedBackend() {
    stopping = true;
    // Joined before the listener is closed, so the thread never polls a closed descriptor. An idle
    // thread notices the flag within about 20 ms.
    thread.join();
    close(listener);
}

std::vector<ScriptedBackend::Request> ScriptedBackend::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void ScriptedBackend::Serve(std::chrono::steady_clock::time_point end) {
    while (!stopping && std::chrono::steady_clock::now() < end) {
        pollfd waiting{.fd = listener, .events = POLLIN};
        if (poll(&waiting, 1, 20) != 1) continue;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection);
        close(connection);
    }
}

// Reads one request, as far as its Content-Length, and answers it; the connection is not kept.
void ScriptedBackend::Answer(int connection) {
    std::string text;
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = MAX_REQUEST_BYTES;
    while (text.size() < std::min(wanted, MAX_REQUEST_BYTES) && !stopping) {
        pollfd readable{.fd = connection, .events = POLLIN};
        if (poll(&readable, 1, 1000) != 1) return;
        char buffer[4096];
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        text.append(buffer, static_cast<std::size_t>(got));
        if (headEnd == std::string::npos && (headEnd = text.find("\r\n\r\n")) != std::string::npos) {
            std::size_t length = 0;
            // Also false when the field is missing, as npos is the largest value, or when it
            // stands only in the body. The length then stays 0 and the request ends with its head.
            if (const std::size_t field = text.find("Content-Length: "); field < headEnd) {
                const char* digits = text.data() + field + 16;
                std::from_chars(digits, text.data() + headEnd, length);
            }
            // For a blank line found at 120 and a length of 11, 120 + 4 + 11 = 135 bytes are
            // wanted.
            wanted = headEnd + 4 + length;
        }
    }
    if (headEnd == std::string::npos) return;
    const std::size_t pathStart = text.find(' ') + 1;
    const std::string path = text.substr(pathStart, text.find_first_of(" ?", pathStart) - pathStart);

    int earlier = 0;
    {
        const std::scoped_lock lock(mutex);
        earlier = static_cast<int>(std::ranges::count(requests, path, &Request::path));
    }
    // Called without the lock, so the script may take its time or call Requests(). The count stays
    // right because only this thread adds requests.
    const Reply reply = script(path, earlier);
    {
        const std::scoped_lock lock(mutex);
        // Recorded before the answer is written, so a client that has its answer is already in the
        // list, and so is one whose connection is closed without a word.
        requests.push_back({path, reply});
    }
    if (reply.status == 0) return;
    // An error with an empty body is sent empty; only a 200 gets the default.
    const std::string body = reply.body.empty() && reply.status == 200 ? DefaultBody(path) : reply.body;
    std::string answer = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nContent-Type: application/json\r\n";
    if (!reply.retryAfter.empty()) answer += "Retry-After: " + reply.retryAfter + "\r\n";
    answer += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    WriteAll(connection, answer);
}
