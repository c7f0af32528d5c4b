#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Strings here hold raw bytes. Safe on any thread.
namespace Crypto {

inline constexpr std::size_t AES_KEY_SIZE = 16;

// AES-128 in ECB mode with PKCS#7 padding.
std::string AesEncrypt(std::string_view key, std::string_view plain);
std::optional<std::string> AesDecrypt(std::string_view key, std::string_view cipher);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

std::string Sha256Hex(std::string_view bytes);
// That many unpredictable bytes as hexadecimal digits. Unlike Random, no seed repeats them.
std::string RandomSecret(std::size_t byteCount);

}  // namespace Crypto
