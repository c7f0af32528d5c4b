/*
 * Loads tutorials from authored fields and keeps each one's completion in local storage, read once
 * and then remembered.
 */
#include "tutorial/scripted/tutorial_data.h"

#include "engine/assets/fields.h"
#include "save/local_storage_utils.h"

void TutorialStep::Declare(Fields& fields) {
    fields.Optional("isFocusItem", isFocusItem);
    fields.Required("destination", destination);
}

void TutorialData::Declare(Fields& fields) {
    fields.Required("type", type);
    fields.Required("stepInfos", stepInfos);
}

bool TutorialData::IsComplete() const {
    if (!complete) complete = LocalStorageUtils::GetBoolean(Key(), false);
    return *complete;
}

void TutorialData::SetComplete() {
    // Sets the remembered value along with the saved one, since IsComplete doesn't read storage
    // again once it has an answer.
    complete = true;
    LocalStorageUtils::SetBoolean(Key(), true);
}

std::string TutorialData::Key() const { return "Tut_" + std::string(EnumName(type)); }
