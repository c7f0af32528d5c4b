#include "tour/layout_flaws.h"

#include <fmt/core.h>

#include "battle/level_manager.h"
#include "battle/units/base_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/noti_manager.h"
#include "framework/ui/screen_marks.h"
#include "tutorial/focus_item.h"

namespace {

using Flaws = std::vector<std::string>;

constexpr float SMALLEST_TEXT = 32;
constexpr float SLACK = 0.5f;

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min + SLACK) && outer.Contains(inner.max - SLACK);
}

Rect SafeRect() { return Screen::SafeInsets().Shrink(Rect::Around(Vec2(0), Screen::CanvasSize())); }

void Note(Flaws& flaws, const Label& label, std::string_view flaw) {
    flaws.push_back(fmt::format("{} (\"{}\") {}", label.object().Path(), label.Text(), flaw));
}

void CheckLetters(Flaws& flaws, const Label& label, float scale) {
    if (label.LaidOut().overflows) Note(flaws, label, "leaves its box");
    float smallest = SMALLEST_TEXT;
    for (const TextLayout::Piece& piece : label.LaidOut().pieces) {
        if (!piece.icon)
            smallest = std::min(smallest, piece.size * scale * glm::length(label.object().WorldTransform().y));
    }
    if (smallest < SMALLEST_TEXT - SLACK) Note(flaws, label, fmt::format("is {:.0f} units high", smallest));
}

void CheckTexts(Flaws& flaws) {
    Canvas::VisitAll([&](const Object& object, const Canvas::Context& context) {
        const auto* label = object.Get<Label>();
        if (!label || !label->IsRunning() || label->LaidOut().pieces.empty() || context.alpha <= 0) return;
        const Rect rect = object.WorldTransform() * label->LaidOut().bounds;
        if (rect.IsEmpty()) return;
        CheckLetters(flaws, *label, 1);
        if (object.GetInParents<ScrollView>()) return;
        if (!Holds(context.clip.Intersection(SafeRect()), rect)) Note(flaws, *label, "is cut off");
    });
}

void CheckHealthLabels(Flaws& flaws) {
    const Camera* camera = Camera::Main();
    // A stopped battle may hold units that have not grown to their size yet.
    if (!camera || !LevelManager::Instance || Time::Scale() == 0) return;
    const float zoom = camera->WorldToScreen({1, 0}).x - camera->WorldToScreen({0, 0}).x;
    const LevelManager& level = *LevelManager::Instance;
    for (const auto& side : {level.GetAllAllyTranform(), level.GetAllTransformLevelObject()}) {
        for (const Handle<BaseObject>& unit : side) {
            CheckLetters(flaws, *unit->object().GetInChildren<Label>(), zoom / Camera::ART_UNITS_PER_WORLD_UNIT);
        }
    }
}

// Those that the player is meant to reach now: what a spotlight points at, or else all in front of the last shade.
std::vector<Object*> FrontControls() {
    for (const FocusItem* spotlight : Scenes::FindAll<FocusItem>()) {
        if (spotlight->Target()) return {&spotlight->Target()->GetInChildren<Control>()->object()};
    }
    std::vector<Object*> controls;
    Canvas::VisitAll([&](Object& object, const Canvas::Context& context) {
        if (!context.takesTouches) return;
        const auto* graphic = object.Get<Graphic>();
        if (graphic && graphic->blocks && Holds(object.WorldTransform() * graphic->Area(), SafeRect()))
            controls.clear();
        const auto* control = object.Get<Control>();
        const bool isBackdrop = Holds(object.WorldRect(), SafeRect());
        if (control && control->IsRunning() && control->IsInteractable() && !isBackdrop) controls.push_back(&object);
    });
    return controls;
}

std::string TouchFlaw(const Object& control) {
    if (!Holds(SafeRect(), control.WorldRect())) return "leaves the safe area";
    constexpr float REACH = PointerHandler::MIN_TOUCH_SIZE / 2 - 1;
    for (const float x : {0.0f, -REACH, REACH}) {
        for (const float y : {0.0f, -REACH, REACH}) {
            const Object* receiver = Input::Receiver(control.WorldPosition() + Vec2(x, y));
            // Such as the padlock of a locked feature, which answers for it.
            const auto isOwnPart = [&] {
                for (const Object* part = receiver; part; part = part->Parent()) {
                    if (part == &control) return true;
                }
                return false;
            };
            if (isOwnPart()) continue;
            return fmt::format("loses the touch at ({}, {}) to {}", x, y, receiver ? receiver->Path() : "nothing");
        }
    }
    return "";
}

void CheckControls(Flaws& flaws) {
    for (Object* control : FrontControls()) {
        auto* list = control->GetInParents<ScrollView>();
        const float offset = list ? list->Offset() : 0;
        if (list) list->CenterOn(*control);
        if (const std::string flaw = TouchFlaw(*control); !flaw.empty()) flaws.push_back(control->Path() + " " + flaw);
        if (list) list->ScrollTo(offset);
    }
}

// Where nothing else is free a toast may lie over a picture or a list, but never over a fixed text or control.
void CheckToasts(Flaws& flaws) {
    for (const NotiItem* toast : Scenes::FindAll<NotiItem>()) {
        const auto* canvas = toast->object().GetInParents<Canvas>();
        if (toast->object().Scale().x < 1) continue;
        for (const ScreenMark& mark : FindScreenMarks(*canvas)) {
            if (!mark.isPicture && !mark.scrolls && Overlaps(toast->object().WorldRect(), mark.rect)) {
                flaws.push_back(fmt::format("a toast covers {}", mark.object->Path()));
                break;
            }
        }
    }
}

}  // namespace

std::vector<std::string> FindLayoutFlaws() {
    Flaws flaws;
    CheckTexts(flaws);
    CheckToasts(flaws);
    CheckHealthLabels(flaws);
    CheckControls(flaws);
    return flaws;
}
