#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher of the encrypted store: AES-128-ECB under the setting `cipherKey`, as Base64.
namespace EncryptUtils {

// Throws DataError unless the setting is a usable key; call it before the save is opened.
void CheckKey();

std::string Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view text);
// No cipher. Bytes outside ASCII read as '?'.
std::optional<std::string> DecryptBase64(std::string_view text);

}  // namespace EncryptUtils
