/*
 * Judges a request from its head alone: whether its framing is acceptable, and which address it is
 * to be counted under. FramingFault gathers counts and values in one pass over the fields and
 * weighs them afterwards. ClientOf walks the forwarded entries through ParseForwarded and
 * ParseAddress, whose results have the same byte form as AddressOf gives, so addresses compare as
 * plain strings. No state is kept between calls.
 */
#include "server/request_head.h"

#include <arpa/inet.h>
#include <strings.h>

#include <algorithm>

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    // For " ab " the start is 1 and the last kept index 2, which gives a length of 2.
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

bool IsNamed(const HeaderField& field, std::string_view name) {
    // The sizes must match first, since strncasecmp is given views that need not end in a NUL.
    return field.name.size() == name.size() && strncasecmp(field.name.data(), name.data(), name.size()) == 0;
}

// A token, as a field's name must be: no space before its colon, and nothing of a line or a value within it.
bool IsToken(std::string_view text) {
    constexpr std::string_view MARKS = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               MARKS.find(c) != std::string_view::npos;
    });
}

bool IsDigits(std::string_view text) {
    // all_of holds for an empty range, so emptiness is ruled out separately.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// "HTTP/1.1" and every later 1.x, which are read alike.
bool IsHttp11OrLater(std::string_view version) {
    // The size test comes first, so that index 7 exists.
    return version.size() == 8 && version.starts_with("HTTP/1.") && version[7] >= '1' && version[7] <= '9';
}

}  // namespace

std::optional<FramingRefusal> FramingFault(std::string_view version, std::span<const HeaderField> fields) {
    int lengths = 0, codings = 0, hosts = 0;
    std::string_view length, coding;
    for (const HeaderField& field : fields) {
        if (!IsToken(field.name))
            return FramingRefusal{400, "a header's name is a token, with its colon right after it"};
        // The explicit length of 3 keeps the NUL in the set; built from the bare literal, the view
        // would stop before it.
        if (field.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            return FramingRefusal{400, "a header's value holds no CR, LF or NUL"};
        // The comma puts both the count and the value under the condition. A later field
        // overwrites the value, which does no harm because a count above one is refused below.
        if (IsNamed(field, "Content-Length")) ++lengths, length = Trimmed(field.value);
        if (IsNamed(field, "Transfer-Encoding")) ++codings, coding = Trimmed(field.value);
        if (IsNamed(field, "Host")) ++hosts;
    }
    if (lengths > 1) return FramingRefusal{400, "a request has one Content-Length"};
    if (lengths == 1 && !IsDigits(length)) return FramingRefusal{400, "a Content-Length is a number"};
    if (codings > 0) {
        if (!IsHttp11OrLater(version)) return FramingRefusal{400, "an HTTP/1.0 request has no Transfer-Encoding"};
        if (codings > 1 || coding.size() != 7 || strncasecmp(coding.data(), "chunked", 7) != 0)
            return FramingRefusal{501, "the only transfer coding understood is chunked"};
        if (lengths > 0) return FramingRefusal{400, "a request has a Content-Length or a Transfer-Encoding, not both"};
    }
    if (IsHttp11OrLater(version) && hosts != 1) return FramingRefusal{400, "an HTTP/1.1 request has one Host"};
    return std::nullopt;
}

Address AddressOf(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto& ip = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
        return {reinterpret_cast<const char*>(&ip), sizeof ip};
    }
    const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    // A mapped address carries its IPv4 bytes as the last 4 of 16, hence the offset of 12.
    if (IN6_IS_ADDR_V4MAPPED(&ip)) return {reinterpret_cast<const char*>(&ip) + 12, 4};
    return {reinterpret_cast<const char*>(&ip), sizeof ip};
}

std::optional<Address> ParseAddress(std::string_view written) {
    // inet_pton needs a terminated string, which a view does not promise.
    std::string text(written);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
    in6_addr ip6{};
    if (inet_pton(AF_INET6, text.c_str(), &ip6) == 1) {
        sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_addr = ip6};
        // Going through AddressOf turns a mapped address into its 4 bytes.
        return AddressOf(reinterpret_cast<const sockaddr*>(&address));
    }
    in_addr ip4{};
    if (inet_pton(AF_INET, text.c_str(), &ip4) == 1) return Address(reinterpret_cast<const char*>(&ip4), sizeof ip4);
    return std::nullopt;
}

std::optional<Address> ParseForwarded(std::string_view entry) {
    const auto isPort = [](std::string_view rest) {
        // Two to six characters are a colon and one to five digits: ":80" passes, ":" alone does
        // not.
        return rest.size() >= 2 && rest.size() <= 6 && rest[0] == ':' && IsDigits(rest.substr(1));
    };
    if (entry.starts_with('[')) {
        const std::size_t end = entry.find(']');
        if (end == std::string_view::npos || (end + 1 < entry.size() && !isPort(entry.substr(end + 1))))
            return std::nullopt;
        return ParseAddress(entry.substr(1, end - 1));
    }
    // Only IPv4 has one colon.
    const std::size_t colon = entry.find(':');
    // Two or more colons mean IPv6 without a port, which is parsed whole.
    if (colon != std::string_view::npos && entry.find(':', colon + 1) == std::string_view::npos) {
        if (!isPort(entry.substr(colon))) return std::nullopt;
        entry = entry.substr(0, colon);
    }
    return ParseAddress(entry);
}

Address ClientOf(const Address& peer, std::span<const std::string_view> forwardedLines,
                 const std::set<Address>& proxies) {
    Address client = peer;
    // From a peer that is not a listed proxy, the forwarded lines are never read.
    if (!proxies.contains(client)) return client;
    std::string forwarded;
    // Joining the lines in order puts the newest entry last. The comma after each line leaves an
    // empty entry, which the loop skips.
    for (const std::string_view line : forwardedLines) (forwarded += line) += ',';
    // Walks from right to left while the address reached is itself a proxy. With "A, B, P" and P
    // listed, the client becomes P, then B, and A is not looked at.
    for (std::string_view rest = forwarded; proxies.contains(client) && !rest.empty();) {
        const std::size_t cut = rest.rfind(',');
        const std::string_view entry = Trimmed(rest.substr(cut == std::string_view::npos ? 0 : cut + 1));
        rest = rest.substr(0, cut == std::string_view::npos ? 0 : cut);
        if (entry.empty()) continue;
        const std::optional<Address> earlier = ParseForwarded(entry);
        // An unreadable entry ends the walk at the last address reached.
        if (!earlier) break;
        client = *earlier;
    }
    return client;
}

// Eight bytes are the /64 of an IPv6 address; the 4 bytes of an IPv4 address stay whole, as substr
// stops at the end.
std::string PeerOf(const Address& address) { return address.substr(0, 8); }
