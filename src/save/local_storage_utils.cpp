/*
 * Numbers and booleans become decimal text, which is enciphered and put in the preference store;
 * reading goes the same way back. The one-argument GetString deciphers, while the one with a
 * default returns the raw text.
 */
#include "save/local_storage_utils.h"

#include <charconv>

#include "engine/platform/prefs.h"
#include "save/damaged_value.h"
#include "save/encrypt_utils.h"

namespace LocalStorageUtils {
namespace {

constexpr std::string_view DEVICE_ID_KEY = "dv";

template <class T>
T GetNumber(std::string_view key, T defaultValue) {
    const std::string text = GetString(key);
    // Covers a missing key and a text that would not decipher, which GetString has already set
    // aside.
    if (text.empty()) return defaultValue;

    T number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both tests are needed: "12x" parses as 12 without an error but stops before the end, while a
    // number too large for T reaches the end with an error.
    if (error == std::errc() && stop == end) return number;
    SetAsideDamagedValue(key);
    return defaultValue;
}

}  // namespace

bool HasKey(std::string_view key) { return Prefs::Has(key); }

std::string GetString(std::string_view key) {
    const std::string stored = GetString(key, "");
    if (stored.empty()) return "";
    const std::optional<std::string> text = EncryptUtils::Decrypt(stored);
    if (!text) SetAsideDamagedValue(key);
    return text.value_or("");
}

void SetString(std::string_view key, std::string_view text) { Prefs::Set(key, EncryptUtils::Encrypt(text)); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::Get(key).value_or(std::string(defaultValue));
}

int GetInt(std::string_view key, int defaultValue) { return GetNumber(key, defaultValue); }
// Shares the text form of SetLong, so GetLong can read it. The reverse holds only within the range
// of int: GetInt sets 3000000000 aside as damaged.
void SetInt(std::string_view key, int value) { SetLong(key, value); }
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) { return GetNumber(key, defaultValue); }
void SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }
// Only 1 is true; a stored 2 reads as false even when the default is true.
bool GetBoolean(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetBoolean(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::string GetDeviceID() { return GetString(DEVICE_ID_KEY); }
void SetDeviceID(std::string_view id) { SetString(DEVICE_ID_KEY, id); }

}  // namespace LocalStorageUtils
