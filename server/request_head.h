#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

struct sockaddr;

// What a request's head says of where the request ends and whom it comes from, apart from any connection.

struct HeaderField {
    std::string_view name;
    std::string_view value;
};

struct FramingRefusal {
    int status;
    std::string_view reason;
};

// Whether the request's end is in doubt: read one way, its body could hold another request that a proxy before us
// never saw, or what follows it could be taken for its body. The library reads the first Content-Length, a field by
// its name up to the colon whatever that holds, and a body of a coding it does not know until the peer hangs up.
// `version` is as the request line has it.
std::optional<FramingRefusal> FramingFault(std::string_view version, std::span<const HeaderField> fields);

// An address as its 4 or 16 bytes; an IPv4 address that is written as IPv6 is the IPv4 one.
using Address = std::string;

Address AddressOf(const sockaddr* address);
// Written as IPv4 or IPv6, without a port.
std::optional<Address> ParseAddress(std::string_view text);
// One entry of X-Forwarded-For, which a proxy may write with a port, and an IPv6 address in brackets.
std::optional<Address> ParseForwarded(std::string_view entry);
// The peer, or for a trusted proxy the nearest address before it that the proxies forwarded. Each proxy adds the
// address it was reached from, to the last line of X-Forwarded-For or in a line of its own.
Address ClientOf(const Address& peer, std::span<const std::string_view> forwardedLines,
                 const std::set<Address>& proxies);
// Whom the limits count: one subscriber is usually given a whole IPv6 /64.
std::string PeerOf(const Address& address);
