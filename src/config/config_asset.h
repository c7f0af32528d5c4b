#pragma once

// The base of everything that SOContainer hands out by type.
struct ConfigAsset {
    virtual ~ConfigAsset() = default;
};
