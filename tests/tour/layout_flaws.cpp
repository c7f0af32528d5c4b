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
#include "engine/ui/layout.h"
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

// A part of a line that draws nothing is room, such as the room that a tall screen adds between the parts of a column.
bool Draws(const Object& object) {
    if (!object.IsActiveSelf()) return false;
    if (const auto* graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled()) return true;
    return std::ranges::any_of(object.Children(), [](const auto& child) { return Draws(*child); });
}

// The parts of a line in their order. A group that lays out its own parts along the same line gives those parts, as
// rows of two that a list holds among single rows.
void CollectParts(const Object& line, std::vector<const Object*>& parts) {
    const auto* layout = line.Get<Layout>();
    for (const auto& child : line.Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (!child->IsActiveSelf() || child->IsDestroyed() || (element && element->ignoreLayout)) continue;
        const auto* group = child->Get<Layout>();
        if (group && group->IsEnabled() && group->GetDirection() == layout->GetDirection()) {
            CollectParts(*child, parts);
        } else {
            parts.push_back(child.get());
        }
    }
}

std::vector<const Object*> PartsOf(const Object& line) {
    std::vector<const Object*> parts;
    CollectParts(line, parts);
    return parts;
}

// Along the line: from the start of a row (left) or a column (top), so that a part's start is below the last one's end.
float Start(const Rect& rect, int axis) { return axis == 0 ? rect.min.x : -rect.max.y; }
float End(const Rect& rect, int axis) { return axis == 0 ? rect.max.x : -rect.min.y; }

bool IsRoom(const Object& part, int axis) {
    const auto* element = part.Get<LayoutElement>();
    return element && element->Flexible()[axis] > 0 && !Draws(part);
}

// Room is counted where a line leaves it between its parts, and at its ends where a part of room stands there.
void CheckGaps(Flaws& flaws, const Object& line, int axis) {
    constexpr float UNEVEN = 60;
    const std::vector<const Object*> parts = PartsOf(line);
    std::vector<float> gaps;
    std::optional<float> end;
    bool isRoomBefore = false;
    for (const Object* part : parts) {
        if (IsRoom(*part, axis)) {
            isRoomBefore = true;
            continue;
        }
        const Rect rect = part->WorldRect();
        if (end) {
            gaps.push_back(Start(rect, axis) - *end);
        } else if (isRoomBefore) {
            gaps.push_back(Start(rect, axis) - Start(line.WorldRect(), axis));
        }
        end = End(rect, axis);
        isRoomBefore = false;
    }
    if (end && isRoomBefore) gaps.push_back(End(line.WorldRect(), axis) - *end);
    if (gaps.size() < 2) return;
    const auto [narrowest, widest] = std::ranges::minmax(gaps);
    if (widest - narrowest > UNEVEN && widest > 2 * narrowest) {
        flaws.push_back(
            fmt::format("{} leaves gaps of {:.0f} and {:.0f} units between its parts", line.Path(), widest, narrowest));
    }
}

std::vector<std::string> NamesOfChildren(const Object& object) {
    std::vector<std::string> names;
    for (const auto& child : object.Children()) names.push_back(child->Name());
    return names;
}

// Tiles made alike, and as high as one another, are as wide as one another too.
void CheckTiles(Flaws& flaws, const Object& row) {
    constexpr float SLACK_WIDTH = 2;
    std::vector<const Object*> tiles;
    for (const Object* part : PartsOf(row)) {
        if (Draws(*part)) tiles.push_back(part);
    }
    if (tiles.size() < 3) return;
    const auto isAlike = [&](const Object* tile) {
        return NamesOfChildren(*tile) == NamesOfChildren(*tiles.front()) &&
               std::abs(tile->Size().y - tiles.front()->Size().y) < SLACK_WIDTH;
    };
    if (!std::ranges::all_of(tiles, isAlike)) return;
    const auto [narrowest, widest] = std::ranges::minmax(tiles, {}, [](const Object* tile) { return tile->Size().x; });
    if (widest->Size().x - narrowest->Size().x > SLACK_WIDTH) {
        flaws.push_back(fmt::format("{} is {:.0f} units wide beside {} of {:.0f}", widest->Path(), widest->Size().x,
                                    narrowest->Path(), narrowest->Size().x));
    }
}

std::optional<Rect> DrawnBounds(const Object& object) {
    if (!object.IsActiveSelf()) return {};
    std::optional<Rect> bounds;
    if (const auto* graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled()) bounds = object.WorldRect();
    for (const auto& child : object.Children()) {
        const std::optional<Rect> inner = DrawnBounds(*child);
        if (!inner) continue;
        bounds = bounds ? Rect{glm::min(bounds->min, inner->min), glm::max(bounds->max, inner->max)} : *inner;
    }
    return bounds;
}

// What stands in the empty part of a list and is no backdrop to all of it, such as a note that nothing is there.
bool IsFilledBeside(const ScrollView& list, const Rect& empty) {
    const Rect view = list.object().WorldRect();
    for (const auto& sibling : list.object().Parent()->Children()) {
        const std::optional<Rect> bounds = DrawnBounds(*sibling);
        if (sibling.get() == &list.object() || !bounds || Holds(*bounds, view)) continue;
        if (empty.Contains(bounds->Center())) return true;
    }
    return false;
}

// A list that holds all its rows at once fills its place, and a short row that could scroll stands in its middle.
void CheckList(Flaws& flaws, const ScrollView& list, bool isHorizontal) {
    constexpr float MOST_EMPTY = 240;
    std::optional<Rect> rows;
    for (const Object* part : PartsOf(list.Content())) {
        if (!Draws(*part)) continue;
        const Rect rect = part->WorldRect();
        rows = rows ? Rect{glm::min(rows->min, rect.min), glm::max(rows->max, rect.max)} : rect;
    }
    if (!rows || list.MaxOffset() > SLACK) return;
    const Rect view = list.object().WorldRect();
    if (isHorizontal) {
        const float left = rows->min.x - view.min.x;
        const float right = view.max.x - rows->max.x;
        if (std::abs(left - right) > 2 * SMALLEST_TEXT) {
            flaws.push_back(fmt::format("{} sits off centre, {:.0f} units from the left and {:.0f} from the right",
                                        list.object().Path(), left, right));
        }
        return;
    }
    const float empty = rows->min.y - view.min.y;
    if (empty > std::max(MOST_EMPTY, view.Size().y / 4) &&
        !IsFilledBeside(list, {view.min, {view.max.x, rows->min.y}})) {
        flaws.push_back(fmt::format("{} leaves {:.0f} of its {:.0f} units empty below its rows", list.object().Path(),
                                    empty, view.Size().y));
    }
}

void CheckEvenness(Flaws& flaws) {
    Canvas::VisitAll([&](const Object& object, const Canvas::Context& context) {
        if (context.alpha <= 0) return;
        if (const auto* layout = object.Get<Layout>(); layout && layout->IsRunning() && layout->IsEnabled()) {
            if (layout->GetDirection() != Layout::Direction::grid) {
                CheckGaps(flaws, object, layout->GetDirection() == Layout::Direction::row ? 0 : 1);
            }
            if (layout->GetDirection() == Layout::Direction::row) CheckTiles(flaws, object);
        }
        if (const auto* list = object.Get<ScrollView>(); list && list->IsRunning() && list->Content().Get<Layout>()) {
            CheckList(flaws, *list, list->Content().Get<Layout>()->GetDirection() == Layout::Direction::row);
        }
    });
}

}  // namespace

std::vector<std::string> FindLayoutFlaws() {
    Flaws flaws;
    CheckTexts(flaws);
    CheckEvenness(flaws);
    CheckToasts(flaws);
    CheckHealthLabels(flaws);
    CheckControls(flaws);
    return flaws;
}
