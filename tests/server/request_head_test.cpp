/*
 * Runs tables of request heads and addresses through the parsing code and compares each result
 * with the one written beside it. StatusOf turns readable header lines into the fields
 * FramingFault takes, and reduces its answer to a status or nothing. V4 and V6 build addresses in
 * binary form, which serve both as input and as expected results for the forwarding, client and
 * limit tests. The tests share no state, and the table loops print the row that failed.
 */
#include "server/request_head.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::string_view_literals;

// A head as "Name: value" lines, split at the first colon as a reader of the lines would.
std::optional<int> StatusOf(std::string_view version, const std::vector<std::string_view>& lines) {
    // The fields are views into the lines, so the text behind the lines has to outlive the call;
    // the tables use string literals.
    std::vector<HeaderField> fields;
    for (const std::string_view line : lines) {
        // Each row needs a colon. Without one, npos + 1 wraps to 0 and the whole line would become
        // both the name and the value.
        const std::size_t colon = line.find(':');
        std::string_view value = line.substr(colon + 1);
        // Only leading spaces go. "Chunked " keeps its trailing space, so that FramingFault has to
        // cope with it. When the value is nothing but spaces the search gives npos, and the
        // minimum with the size leaves an empty value instead of cutting past the end.
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
        // The name is passed on untrimmed, so "Content-Length : 2" gives a name that ends in a
        // space, which is what the refusals of such rows rest on.
        fields.push_back({line.substr(0, colon), value});
    }
    const std::optional<FramingRefusal> fault = FramingFault(version, fields);
    return fault ? std::optional(fault->status) : std::nullopt;
}

TEST(RequestHead, ARequestEndsInOneWayOnly) {
    // No status means that the head is accepted. A repeated length is refused even when both
    // copies agree, and so is a length next to a chunked body. A transfer coding other than one
    // single "chunked" gives 501 in HTTP/1.1, while HTTP/1.0 gets 400 even for that one. The sv
    // suffix on the row with \0 matters: a plain literal would be measured up to its first zero
    // byte and lose the rest.
    const std::tuple<std::string_view, std::vector<std::string_view>, std::optional<int>> cases[] = {
        {"HTTP/1.1", {"Host: x", "Content-Length: 2"}, std::nullopt},
        {"HTTP/1.1", {"host: x", "content-length: 002"}, std::nullopt},
        {"HTTP/1.1", {"Host: x", "Transfer-Encoding: Chunked "}, std::nullopt},
        {"HTTP/1.0", {"Content-Length: 2"}, std::nullopt},
        {"HTTP/1.1", {"Host: x", "Content-Length: 2", "content-length: 2"}, 400},
        {"HTTP/1.1", {"Host: x", "Content-Length: 2, 2"}, 400},
        {"HTTP/1.1", {"Host: x", "Content-Length: +2"}, 400},
        {"HTTP/1.1", {"Host: x", "Content-Length: "}, 400},
        {"HTTP/1.1", {"Host: x", "Transfer-Encoding: chunked", "Content-Length: 2"}, 400},
        {"HTTP/1.1", {"Host: x", "Transfer-Encoding: gzip"}, 501},
        {"HTTP/1.1", {"Host: x", "Transfer-Encoding: gzip, chunked"}, 501},
        {"HTTP/1.1", {"Host: x", "Transfer-Encoding: chunked", "Transfer-Encoding: chunked"}, 501},
        {"HTTP/1.0", {"Transfer-Encoding: chunked"}, 400},
        // Whatever stands between a name and its colon hides the field from a reader that sees only the name.
        {"HTTP/1.1", {"Host: x", "Content-Length : 2"}, 400},
        {"HTTP/1.1", {"Host: x", "Content-Length\t: 2"}, 400},
        {"HTTP/1.1", {"Host: x", "Transfer-Encoding : chunked", "Content-Length: 2"}, 400},
        {"HTTP/1.1", {"Host : x"}, 400},
        {"HTTP/1.1", {"Host: x", " Content-Length: 2"}, 400},
        {"HTTP/1.1", {"Host: x", "XContent-Length: 50"}, std::nullopt},
        {"HTTP/1.1", {"Host: x", "X\rContent-Length: 50"}, 400},
        {"HTTP/1.1", {"Host: x", "X: a\rb"}, 400},
        {"HTTP/1.1", {"Host: x", "X: a\nContent-Length: 50"}, 400},
        {"HTTP/1.1", {"Host: x", "X: a\0b"sv}, 400},
        {"HTTP/1.1", {"Host: x", ": a"}, 400},
        // Every HTTP/1.x from 1.1 on is read as 1.1.
        {"HTTP/1.1", {}, 400},
        {"HTTP/1.1", {"Host: x", "Host: y"}, 400},
        {"HTTP/1.2", {"Host: x", "Host: y"}, 400},
        {"HTTP/1.9", {}, 400},
        {"HTTP/1.2", {"Host: x", "Transfer-Encoding: chunked"}, std::nullopt},
        {"HTTP/1.0", {"Host: x", "Host: y"}, std::nullopt},
    };
    for (const auto& [version, lines, status] : cases) {
        std::string shown;
        for (const std::string_view line : lines) (shown += line) += " | ";
        EXPECT_EQ(StatusOf(version, lines), status) << version << " | " << shown;
    }
}

// Gives the four bytes in network order, the form the parsed addresses are compared in. The text
// must be a valid address, since a failed conversion isn't reported.
Address V4(const char* text) {
    in_addr ip{};
    inet_pton(AF_INET, text, &ip);
    return {reinterpret_cast<const char*>(&ip), sizeof ip};
}

// Gives all sixteen bytes as they are, without folding an IPv4-mapped address into four.
Address V6(const char* text) {
    in6_addr ip{};
    inet_pton(AF_INET6, text, &ip);
    return {reinterpret_cast<const char*>(&ip), sizeof ip};
}

TEST(RequestHead, AForwardedEntryIsAnAddressWithOrWithoutAPort) {
    // An IPv6 address takes a port only in brackets, because its own colons would be ambiguous.
    // The mapped entry is expected as a V4 value, so ParseForwarded has to shorten it to four
    // bytes; otherwise it would not match a proxy listed in IPv4 form. A colon with no number
    // after it voids the whole entry.
    const std::pair<std::string_view, std::optional<Address>> cases[] = {
        {"198.51.100.1", V4("198.51.100.1")},
        {"198.51.100.1:5000", V4("198.51.100.1")},
        {"[2001:db8::5]:443", V6("2001:db8::5")},
        {"[2001:db8::5]", V6("2001:db8::5")},
        {"2001:db8::5", V6("2001:db8::5")},
        {"::ffff:198.51.100.250", V4("198.51.100.250")},
        {"198.51.100.1:", std::nullopt},
        {"198.51.100.1:port", std::nullopt},
        {"198.51.100.1:1234567", std::nullopt},
        {"[2001:db8::5]:x", std::nullopt},
        {"[2001:db8::5", std::nullopt},
        {"unknown", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [entry, address] : cases) EXPECT_EQ(ParseForwarded(entry), address) << entry;
}

TEST(RequestHead, OnlyATrustedProxyNamesTheClient) {
    // The second proxy is never the peer here. It appears inside the forwarded lines, with a port
    // or in mapped form, and has to be recognised in both.
    const std::set<Address> proxies = {V4("127.0.0.7"), V4("198.51.100.250")};
    const Address proxy = V4("127.0.0.7");
    // Who is connected, the lines of X-Forwarded-For, and whom the limits count.
    const std::tuple<Address, std::vector<std::string_view>, Address> cases[] = {
        {V4("127.0.0.8"), {"198.51.100.1"}, V4("127.0.0.8")},
        {proxy, {}, proxy},
        {proxy, {"198.51.100.1"}, V4("198.51.100.1")},
        {proxy, {"198.51.100.99, 198.51.100.3"}, V4("198.51.100.3")},
        // What the client wrote itself comes first, and a proxy that adds a line of its own comes after it.
        {proxy, {"198.51.100.98", "198.51.100.3"}, V4("198.51.100.3")},
        {proxy, {"198.51.100.4, 198.51.100.250:80", "127.0.0.7"}, V4("198.51.100.4")},
        {proxy, {"198.51.100.4", "[::ffff:198.51.100.250]"}, V4("198.51.100.4")},
        {proxy, {"198.51.100.4, , "}, V4("198.51.100.4")},
        // An entry that is no address ends the search at the proxy after it.
        {proxy, {"198.51.100.4, nonsense, 198.51.100.250"}, V4("198.51.100.250")},
        {proxy, {"nonsense"}, proxy},
    };
    // The lines count as one list, read from its end while the entries are known proxies. In the
    // row with the port, the last line and then the entry with :80 are skipped as proxies, and the
    // entry ending in .4 is the client. A peer that is no proxy is counted itself, whatever its
    // lines say.
    for (const auto& [peer, lines, client] : cases) {
        std::string shown;
        for (const std::string_view line : lines) (shown += line) += " | ";
        EXPECT_EQ(ClientOf(peer, lines, proxies), client) << shown;
    }
}

TEST(RequestHead, TheLimitsCountAnIPv6AddressByItsNetwork) {
    // The first pair shares its first four groups, 64 bits, and differs only behind them. The next
    // pair differs in the fourth group, 2 against 3, and must be kept apart. IPv4 addresses differ
    // by their last byte alone.
    EXPECT_EQ(PeerOf(V6("2001:db8:1:2::5")), PeerOf(V6("2001:db8:1:2:ffff::9")));
    EXPECT_NE(PeerOf(V6("2001:db8:1:2::5")), PeerOf(V6("2001:db8:1:3::5")));
    EXPECT_NE(PeerOf(V4("198.51.100.1")), PeerOf(V4("198.51.100.2")));
}

}  // namespace
