/*
 * Overwrites the colour of each picture that the search returns, without keeping the old one.
 */
#include "framework/ui/change_color.h"

#include "engine/scene/authoring.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(ChangeColor);

void ChangeColor::ChangeAllColor(Color color) const {
    for (Image* picture : object().GetAllInChildren<Image>()) picture->color = color;
}
