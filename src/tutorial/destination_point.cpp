/*
 * Keeps a per-run map from destination type to the controls now enabled, which add themselves in
 * OnEnable and leave in OnDisable, so that tutorials can find a control without knowing its
 * screen.
 */
#include "tutorial/destination_point.h"

#include "engine/core/run_state.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(DestinationPoint);

std::map<DestinationType, std::vector<Handle<Object>>>& DestinationPoint::DestinationPoints() {
    return RunState<std::map<DestinationType, std::vector<Handle<Object>>>>();
}

Object* DestinationPoint::First(DestinationType type) {
    // The earliest enabled control wins; handles whose object is gone or destroyed are passed
    // over.
    for (const Handle<Object>& control : DestinationPoints()[type]) {
        if (control && !control->IsDestroyed()) return control.Get();
    }
    return nullptr;
}

void DestinationPoint::Declare(Fields& fields) { fields.Required("pointType", pointType); }

void DestinationPoint::OnEnable() { DestinationPoints()[pointType].emplace_back(object()); }

void DestinationPoint::OnDisable() { std::erase(DestinationPoints()[pointType], &object()); }
