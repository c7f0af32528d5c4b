/*
 * Enciphers text with AES and wraps it in Base64, and undoes both in reverse order. The key is
 * read from the settings and its length checked when it is first needed, then shared for the run.
 */
#include "save/encrypt_utils.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/platform/crypto.h"
#include "engine/platform/settings.h"

namespace EncryptUtils {
namespace {

struct CipherKey {
    CipherKey() {
        const DataNode& setting = Settings::Node("cipherKey");
        bytes = Crypto::FromBase64(setting.text).value_or("");
        // Not Expected, which would print the key.
        if (bytes.size() != Crypto::AES_KEY_SIZE) setting.Fail("expected 16 bytes as 24 characters of Base64");
    }

    std::string bytes;
};

}  // namespace

// The result is dropped: the call is made for the check in the constructor.
void CheckKey() { RunState<CipherKey>(); }

std::string Encrypt(std::string_view text) {
    return Crypto::ToBase64(Crypto::AesEncrypt(RunState<CipherKey>().bytes, text));
}

std::optional<std::string> Decrypt(std::string_view text) {
    const std::optional<std::string> cipher = Crypto::FromBase64(text);
    return cipher ? Crypto::AesDecrypt(RunState<CipherKey>().bytes, *cipher) : std::nullopt;
}

std::optional<std::string> DecryptBase64(std::string_view text) {
    std::optional<std::string> bytes = Crypto::FromBase64(text);
    const auto isOutsideAscii = [](unsigned char byte) { return byte > 127; };
    if (bytes) std::ranges::replace_if(*bytes, isOutsideAscii, '?');
    return bytes;
}

}  // namespace EncryptUtils
