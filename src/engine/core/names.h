#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// Names of types and enumerators as the compiler spells them, so that no list of names can fall out of step.

namespace detail {

// From "... [with X = Scope::Name; ...]" or "... [X = Scope::Name]" to "Name"; a value without a name gives nothing.
constexpr std::string_view ArgumentName(std::string_view signature) {
    const std::size_t begin = signature.find("X = ") + 4;
    const std::string_view name = signature.substr(begin, signature.find_first_of(";]", begin) - begin);
    const std::size_t cut = name.find_last_of(":)");
    if (cut == std::string_view::npos) return name;
    return name[cut] == ')' ? std::string_view() : name.substr(cut + 1);
}

template <auto X>
constexpr std::string_view ValueName() {
    return ArgumentName(__PRETTY_FUNCTION__);
}

template <class E, std::size_t N = 0>
constexpr std::size_t CountEnumerators() {
    if constexpr (ValueName<static_cast<E>(N)>().empty()) {
        return N;
    } else {
        return CountEnumerators<E, N + 1>();
    }
}

template <class E, std::size_t... I>
constexpr auto EnumeratorNames(std::index_sequence<I...> /*numbers*/) {
    return std::array{ValueName<static_cast<E>(I)>()...};
}

}  // namespace detail

template <class X>
constexpr std::string_view TypeName() {
    return detail::ArgumentName(__PRETTY_FUNCTION__);
}

// The rest serves scoped enumerations numbered from 0 without gaps.
template <class E>
inline constexpr std::size_t ENUM_COUNT = detail::CountEnumerators<E>();

template <class E>
inline constexpr auto ENUM_NAMES = detail::EnumeratorNames<E>(std::make_index_sequence<ENUM_COUNT<E>>());

template <class E>
constexpr std::string_view EnumName(E value) {
    return ENUM_NAMES<E>.at(static_cast<std::size_t>(value));
}

template <class E>
constexpr std::optional<E> EnumNamed(std::string_view name) {
    for (std::size_t i = 0; i < ENUM_COUNT<E>; ++i) {
        if (ENUM_NAMES<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <class E>
constexpr std::array<E, ENUM_COUNT<E>> EnumValues() {
    std::array<E, ENUM_COUNT<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}
