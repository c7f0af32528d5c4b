#pragma once

#include <string>
#include <string_view>

// `text` written `times` times over.
inline std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}
