/*
 * Fills one row with a name, a value already formatted as text and an optional picture.
 */
#include "home/cards/stat_info.h"

#include "engine/scene/authoring.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(StatInfo);

void StatInfo::Declare(Fields& fields) {
    fields.Required("nameStatTxt", nameStatTxt);
    fields.Required("statNumberTxt", statNumberTxt);
    fields.Required("icon", icon);
}

void StatInfo::Init(std::string nameStat, std::string statNumber, Sprite picture) const {
    nameStatTxt->SetText(std::move(nameStat));
    statNumberTxt->SetText(std::move(statNumber));
    // The default argument is an empty sprite, and assigning it would wipe the picture that the
    // template brings.
    if (picture) icon->sprite = picture;
}
