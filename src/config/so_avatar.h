#pragma once

#include <vector>

#include "config/so_container.h"
#include "engine/assets/sprite.h"

struct SOAvatar : ConfigAsset {
    // The ids that a profile may hold.
    static constexpr int COUNT = 9;

    std::vector<Sprite> Avatar;

    // Throws for an id outside the table.
    Sprite GetAvatar(int id) const { return Avatar.at(id); }

    void Declare(Fields& fields) {
        fields.Required("avatars", Avatar);
        fields.Check(Avatar.size() >= COUNT, "avatars", "nine pictures");
    }
};
