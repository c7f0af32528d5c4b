#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

#include "save/local_storage_utils.h"

// One value under its own key of the encrypted store, loaded when first read. It caches, so keep it in the run's
// state and not in a static.
template <class T, T (*Load)(std::string_view, T), void (*Store)(std::string_view, T)>
class SettingVar {
public:
    SettingVar(std::string key, T defaultValue) : key(std::move(key)), defaultValue(defaultValue) {}

    T Value() {
        if (!v) v = Load(key, defaultValue);
        return *v;
    }

    void Value(T value) {
        v = value;
        Store(key, value);
        onValueChange(value);
    }

    // These two change the cache alone.
    void UpdateWithoutDispatch(T value) { v = value; }
    void AddValueWithoutDispatch(T value) {
        if constexpr (std::same_as<T, bool>) {
            v = value;
        } else if (v) {
            *v += value;
        }
    }

    void Dispatch() { onValueChange(Value()); }

    std::function<void(T)> onValueChange = [](T /*value*/) {};

private:
    std::string key;
    T defaultValue;
    std::optional<T> v;
};

using BooleanVar = SettingVar<bool, LocalStorageUtils::GetBoolean, LocalStorageUtils::SetBoolean>;
using IntVar = SettingVar<int, LocalStorageUtils::GetInt, LocalStorageUtils::SetInt>;
using LongVar = SettingVar<std::int64_t, LocalStorageUtils::GetLong, LocalStorageUtils::SetLong>;
