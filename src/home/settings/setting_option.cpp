/*
 * Shows one of two objects and hides the other, so that they never show together after Active.
 */
#include "home/settings/setting_option.h"

#include "engine/scene/authoring.h"

REGISTER_COMPONENT(SettingOption);

void SettingOption::Declare(Fields& fields) {
    fields.Required("on", on);
    fields.Required("off", off);
}

void SettingOption::Active(bool active) const {
    on->SetActive(active);
    off->SetActive(!active);
}
