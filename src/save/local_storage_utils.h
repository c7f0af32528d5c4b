#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Enciphered values in the preference store. One that cannot be read is set aside and then counts as missing.
// For a whole record see Record::Load and Record::Save.
namespace LocalStorageUtils {

bool HasKey(std::string_view key);

// Empty when missing.
std::string GetString(std::string_view key);
void SetString(std::string_view key, std::string_view text);
// The stored text as it is, not deciphered.
std::string GetString(std::string_view key, std::string_view defaultValue);

int GetInt(std::string_view key, int defaultValue);
void SetInt(std::string_view key, int value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
void SetLong(std::string_view key, std::int64_t value);
bool GetBoolean(std::string_view key, bool defaultValue);
void SetBoolean(std::string_view key, bool value);

std::string GetDeviceID();
void SetDeviceID(std::string_view id);

}  // namespace LocalStorageUtils
