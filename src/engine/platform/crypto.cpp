/*
 * Wraps OpenSSL for strings of bytes: AES-128 in ECB mode with padding, Base64, SHA-256 and random
 * hex text. Both AES directions share one routine. Input that cannot be decrypted or decoded gives
 * no value, while a key of the wrong size or a lack of randomness throws.
 */
#include "engine/platform/crypto.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Crypto {
namespace {

// The values 0 and 1 are what EVP_CipherInit_ex expects for its direction.
enum Direction { DECRYPT, ENCRYPT };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }
std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::optional<std::string> Aes(Direction direction, std::string_view key, std::string_view input) {
    if (key.size() != AES_KEY_SIZE) throw std::invalid_argument("an AES key has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds up to a whole block, so 16 bytes of input become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, In(key), nullptr, direction) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Size(input)) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail)) {
        // The error queue belongs to the thread, and a later OpenSSL call could be blamed for what
        // is left in it.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view key, std::string_view plain) { return Aes(ENCRYPT, key, plain).value(); }

std::optional<std::string> AesDecrypt(std::string_view key, std::string_view cipher) {
    return Aes(DECRYPT, key, cipher);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each begun group of three bytes, plus the null that EVP_EncodeBlock
    // writes: 4 bytes need 9. The resize drops the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty()) return "";
    std::string bytes(text.size(), '\0');
    const int decoded = EVP_DecodeBlock(Out(bytes), In(text), Size(text));
    // OpenSSL decodes the padding as zero bytes, and lets it stand anywhere.
    const int size = decoded - text.ends_with("=") - text.ends_with("==");
    // A failed decode gives -1 and ends here too. "QQ==" decodes to 3 bytes, less 2 for its
    // padding.
    if (size < 0) return std::nullopt;
    bytes.resize(size);
    // Only the one proper spelling passes: "QR==" decodes to the same byte as "QQ==", but encodes
    // back to the latter.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(In(bytes), bytes.size(), digest.data());
    return Hex(digest);
}

std::string RandomSecret(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) throw std::runtime_error("no source of randomness");
    // Two digits for each byte, so the text is twice `byteCount` long.
    return Hex(bytes);
}

}  // namespace Crypto
