/*
 * Tests the leaderboard client and server over real connections on the local machine. Player turns
 * the client's callbacks into blocking calls that return a short text, so that a test reads as a
 * list of calls and outcomes. The client meets three kinds of server: the actual server process
 * for storage and size limits, one with a fixed answer for bad replies and certificates, and one
 * that never answers for timeouts. Each server picks its own port, which has to be read from it
 * before a Player is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>

#include "engine/core/names.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/worker.h"
#include "services/leaderboard/backend_client.h"
#include "services/leaderboard/backend_transport.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;

// Makes the client's calls one at a time, and tells how each ended: "ok" or the error's name.
class Player {
public:
    explicit Player(const RemoteBackend& backend) : client(MakeHttpTransport(backend)) {}

    std::string Login(const std::string& device = "device", const std::string& country = "") {
        client.LoginWithDevice(
            {device, "phone", "Linux", country}, [this](const auto&) { outcome = "ok"; }, Failed());
        return Outcome();
    }

    std::string Name(const std::string& name) {
        client.UpdateDisplayName(
            name, [this] { outcome = "ok"; }, Failed());
        return Outcome();
    }

    std::string Score(int value) {
        client.UpdateStatistics(
            {{"campaign_board", value}}, [this] { outcome = "ok"; }, Failed());
        return Outcome();
    }

    // Writes each row as position/name/score, followed by the country codes, such as
    // "0/Ánh_3/2001/VN". The "rows:" in front also keeps the result of an empty board from being
    // empty, which Outcome would take for a call still running.
    std::string Neighbours() {
        const auto describe = [this](const std::vector<LeaderboardEntry>& entries) {
            outcome = "rows:";
            for (const LeaderboardEntry& entry : entries) {
                outcome += " " + std::to_string(entry.position) + "/" + entry.displayName + "/" +
                           std::to_string(entry.statValue);
                for (const PlayerLocation& location : entry.profile.locations) outcome += "/" + *location.countryCode;
            }
        };
        client.GetLeaderboardAroundPlayer("campaign_board", 30, describe, Failed());
        return Outcome();
    }

private:
    BackendClient::OnError Failed() {
        return [this](const BackendError& error) { outcome = EnumName(error.code); };
    }

    // Polls until a callback has set the outcome, then empties it for the next call. There is no
    // time limit here, so every call must end in one of its callbacks.
    std::string Outcome() {
        for (; outcome.empty(); std::this_thread::sleep_for(1ms)) client.Poll();
        return std::exchange(outcome, {});
    }

    BackendClient client;
    std::string outcome;
};

// Gives every request the same answer.
template <class Server = httplib::Server>
class CannedServer : public Server {
public:
    // Further arguments go to the base server, which is how the HTTPS variant gets its certificate
    // and key. The answer holds its own copy of the status and body, so the caller's may be
    // temporaries.
    template <class... Args>
    CannedServer(int status, const std::string& body, Args... args) : Server(args...) {
        const auto answer = [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
        this->Post(".*", answer).Get(".*", answer);
        // Binding comes before the thread starts, so the port is known by the time the constructor
        // ends. The wait after it matters for the destructor, since stopping a server that isn't
        // running yet has no effect.
        port = std::to_string(this->bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { this->listen_after_bind(); });
        while (!this->is_running()) std::this_thread::yield();
    }
    // The thread member is joined after this body, so the server has to be stopped here or the
    // join would never end.
    ~CannedServer() override { this->stop(); }

    std::string port;

private:
    std::jthread thread;
};

// Takes connections and never says a word.
class SilentServer {
public:
    // No port is set, so the system picks a free one and getsockname reads it back. Once
    // listening, the system completes connections by itself, and clients connect even if accept is
    // never called for them.
    SilentServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 8);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        hostAndPort = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentServer() {
        close(listener);
        if (peer >= 0) close(peer);
    }

    // Blocks until a client has connected. The connection is kept open, as closing it would give
    // the client an answer of sorts.
    void AwaitPeer() { peer = accept(listener, nullptr, nullptr); }

    std::string hostAndPort;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int peer = -1;
};

TEST(LeaderboardServer, WhatItAcceptedSurvivesAKill) {
    const TempFolder folder;
    {
        ServerProcess server(folder.Path() / "board.db");
        // The trailing slash on the second address must make no difference.
        Player ann({server.Url()}), bob({server.Url() + "/"});
        EXPECT_EQ(ann.Name("Early"), "NotAuthenticated");
        ASSERT_EQ(ann.Login("ann", "VN"), "ok");
        ASSERT_EQ(bob.Login("bob"), "ok");
        EXPECT_EQ(ann.Name(""), "InvalidRequest");
        EXPECT_EQ(ann.Name("Ánh_3"), "ok");
        EXPECT_EQ(bob.Name("Bob_1"), "ok");
        EXPECT_EQ(bob.Score(1004), "ok");
        EXPECT_EQ(ann.Score(2001), "ok");
        // SIGKILL leaves the server no chance to save anything on the way out, so whatever it has
        // answered with "ok" must be stored already.
        server.End(SIGKILL);
        EXPECT_EQ(bob.Score(9001), "ConnectionError");
    }
    ServerProcess server(folder.Path() / "board.db");
    Player bob({server.Url()});
    ASSERT_EQ(bob.Login("bob"), "ok");
    // The same device gets its old player back, with name and score. Positions count from 0, and
    // the 9001 sent after the kill has left no trace.
    EXPECT_EQ(bob.Neighbours(), "rows: 0/Ánh_3/2001/VN 1/Bob_1/1004");
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST(LeaderboardServer, LimitsABodyHoweverItIsSent) {
    const TempFolder folder;
    const ServerProcess server(folder.Path() / "board.db");
    const auto post = [&](std::size_t size, bool compressed, bool chunked) {
        std::string body = R"({"deviceId":"device"})";
        // Spaces after the object are valid JSON, so the body can have any size and still be a
        // proper login; only its length decides.
        body.resize(size, ' ');
        httplib::Client client(server.Url());
        client.set_compress(compressed);
        // A body sent this way carries no length in its head, so the server has to count the bytes
        // as they arrive.
        const auto inChunks = [&](std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        };
        const httplib::Result answer = chunked ? client.Post("/v1/login", inChunks, "application/json")
                                               : client.Post("/v1/login", body, "application/json");
        EXPECT_THAT(answer.value().body, testing::HasSubstr(size > 4096 || compressed ? "\"error\"" : "\"token\""));
        return answer->status;
    };
    for (const bool chunked : {false, true}) {
        // The limit itself is still accepted: 4096 bytes pass and 4097 don't.
        EXPECT_EQ(post(4096, false, chunked), 200);
        EXPECT_EQ(post(4097, false, chunked), 413);
        EXPECT_EQ(post(200'000, false, chunked), 413);
    }
    // The game sends none, and one that unpacks to far more than it is would get past the limit.
    EXPECT_EQ(post(4096, true, false), 415);
}

TEST(RemoteLeaderboard, RubbishEndsOnTheFailurePath) {
    // The rows cover text that isn't JSON, a field of the wrong type, and nesting deep enough to
    // exhaust the stack of a parser that recurses freely, even under a name the client doesn't
    // need. The million spaces end as a connection error, not as a bad answer, so they are cut off
    // before parsing. With 503 the status decides, whatever bytes the body holds.
    const std::tuple<int, std::string, std::string_view> cases[] = {
        {200, "<html>Welcome to the hotel</html>", "InvalidAnswer"},
        {200, R"({"playerId":7,"token":"t"})", "InvalidAnswer"},
        {200, std::string(200'000, '['), "InvalidAnswer"},
        {200, R"({"a":)" + std::string(120'000, '[') + std::string(120'000, ']') + R"(,"b":1})", "InvalidAnswer"},
        {200, std::string(1'000'000, ' '), "ConnectionError"},
        {503, "\xFF", "ServerError"},
    };
    for (const auto& [status, body, error] : cases) {
        const CannedServer server(status, body);
        EXPECT_EQ(Player({"http://127.0.0.1:" + server.port}).Login(), error) << body.substr(0, 40);
    }

    // One body serves both calls: it is a complete login answer, but its only leaderboard entry
    // lacks the other fields, so the login works and the board is refused.
    const CannedServer server(200, R"({"playerId":"1","token":"t","entries":[{"playerId":"1"}]})");
    Player player({"http://127.0.0.1:" + server.port});
    ASSERT_EQ(player.Login(), "ok");
    EXPECT_EQ(player.Neighbours(), "InvalidAnswer");
    // Addresses that can't be used, including a port too large for an integer, must end in the
    // error callback and not in an exception.
    for (const char* url : {"nonsense", "http://", "http://127.0.0.1:99999999999"}) {
        EXPECT_EQ(Player({url}).Login(), "ConnectionError") << url;
    }
}

// Were either to wait for the server, the test would not end within the hour.
TEST(RemoteLeaderboard, AHangingServerHoldsUpNeitherTheFrameNorTheQuit) {
    // Over https the client hangs earlier, in the handshake, which the silent server never
    // answers.
    for (const std::string scheme : {"http://", "https://"}) {
        SilentServer server;
        // Declared after the server and so destroyed before it: the client has to give up its
        // request while the connection is still open and two hours of timeout remain. The error
        // callback must not run on the way.
        BackendClient client(MakeHttpTransport({scheme + server.hostAndPort, 2h}));
        client.LoginWithDevice({"device"}, nullptr, [](const auto&) { ADD_FAILURE(); });
        // Makes sure the request is really under way before the frames are run.
        server.AwaitPeer();
        for (int frame = 0; frame < 3; ++frame) {
            Worker::SettleAll();
            client.Poll();
        }
        // The same silence with a timeout of 50 ms must end in an error by itself.
        EXPECT_EQ(Player({scheme + server.hostAndPort, 50ms}).Login(), "ConnectionError");
    }
}

TEST(RemoteLeaderboard, SpeaksHttpsOnlyToAServerWithATrustedCertificateForItsName) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same, so the certificate is self-signed and can act as its own
    // authority below.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so that it holds at the time of the test.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const CannedServer<httplib::SSLServer> server(200, R"({"playerId":"1","token":"t"})", certificate.get(), key.get());

    // The certificate isn't among the known authorities yet, so the client must refuse it although
    // the name matches.
    EXPECT_EQ(Player({"https://localhost:" + server.port}).Login(), "ConnectionError");

    const TempFolder folder;
    const std::string authorities = folder.Path() / "authorities.pem";
    FILE* file = std::fopen(authorities.c_str(), "w");
    PEM_write_X509(file, certificate.get());
    std::fclose(file);
    // OpenSSL takes its default authorities from the file named here. Each Player makes a new
    // transport, so the ones created from now on can pick it up.
    setenv("SSL_CERT_FILE", authorities.c_str(), 1);
    EXPECT_EQ(Player({"https://localhost:" + server.port}).Login(), "ok");
    // Now the certificate is trusted, but it was issued for localhost, and reaching the same
    // server under another name must still fail.
    EXPECT_EQ(Player({"https://127.0.0.1:" + server.port}).Login(), "ConnectionError");
    // The variable belongs to the whole process and would otherwise carry over into later tests.
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
