#pragma once

#include "engine/scene/component.h"
#include "tutorial/destination_point.h"
#include "tutorial/focus_item.h"

// A scene's entry to its spotlight.
class FocusButtonController : public Component {
public:
    static inline Handle<FocusButtonController> Instance;

    void Declare(Fields& fields) override;

    void FocusSimple(ObjectRef control) { focusItem->ShowView(control); }
    void FocusSimple(DestinationType point) { focusItem->ShowView(DestinationPoint::First(point)); }
    void DisableFocusView() { focusItem->MarkComplete(); }
    // Jumps `obj` to the control, then runs the callback, destroys `obj` and spotlights the control.
    // Without such a control there is no jump.
    void FocusWithEffect(DestinationType point, ObjectRef parent, Vec2 from, ObjectRef obj, Action callback);

    Handle<FocusItem> focusItem;

private:
    void OnCreate() override { Instance = this; }
};
