/*
 * Shows messages as a stack of toasts and keeps that stack off what the screen shows. Messages
 * come from AddNoti or from the save events taken at each update, and both end in Show, which
 * creates the toast, lists it, finds a place for the stack and slides the toasts to their slots.
 * Each toast runs its own routine and is taken off the list when that ends. Place moves the
 * container while SyncPosition moves the toasts inside it, so the two slides do not disturb each
 * other.
 */
#include "framework/ui/noti_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/prefs.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/screen.h"
#include "framework/persistent_instance.h"
#include "framework/ui/save_notices.h"
#include "framework/ui/screen_marks.h"

REGISTER_COMPONENT(NotiItem);
REGISTER_COMPONENT(NotiManager);

namespace {

constexpr float POP_SECONDS = 0.5f;
constexpr float STAY_SECONDS = 2;
constexpr float SLIDE_SECONDS = 0.25f;
// As long as a popup takes to open.
constexpr double SETTLE_SECONDS = 0.6;
constexpr float PLACE_STEP = 10;
// Kept free above and below the stack, so that it does not touch what it avoids.
constexpr float MARGIN = 14;

}  // namespace

void NotiItem::Declare(Fields& fields) { fields.Required("desTxt", desTxt); }

void NotiItem::Init(std::string text, Action finish, Color color) {
    desTxt->SetText(std::move(text));
    desTxt->color = color;
    StartRoutine(Live(std::move(finish)));
}

// Takes 0.5 + 2 + 0.5 = 3 seconds. The finish action must come last, as it destroys the toast that
// this routine belongs to.
Routine NotiItem::Live(Action finish) {
    co_await Tween::Scale(*this, 0, 1, POP_SECONDS).RealTime();
    co_await WaitRealSeconds(STAY_SECONDS);
    co_await Tween::Scale(*this, 1, 0, POP_SECONDS).RealTime();
    finish();
}

void NotiManager::Declare(Fields& fields) {
    fields.Required("notiItemTemplate", notiItemTemplate);
    fields.Required("container", container);
    fields.Optional("offsetPosition", offsetPosition);
}

void NotiManager::OnCreate() {
    BecomePersistentInstance(*this);
    authoredPlace = container->Position();
}

void NotiManager::OnUpdate() {
    for (const PrefsEvent& event : Prefs::TakeEvents()) {
        SaveNotice notice = WordSaveEvent(event);
        Show(std::move(notice.text), notice.isTrouble ? Palette::BLOCKED : Palette::WHITE);
    }
    // Place reads the last toast, so the list must not be empty here.
    if (!notis.empty() && Time::RealNow() < settledAt) Place();
}

void NotiManager::AddNoti(std::string text, Color color) { Instance->Show(std::move(text), color); }

void NotiManager::Show(std::string text, Color color) {
    NotiItem& item = notiItemTemplate.Create(container);
    const Handle<Object> toast = item.object();
    toast->SetPosition(Vec2(0));
    const auto finish = [this, toast] {
        // Slots are counted from the newest, so taking out the oldest moves no other toast.
        std::erase(notis, toast);
        toast->Destroy();
    };
    item.Init(std::move(text), Callback(finish), color);
    // Must come before Place, which measures the last toast and counts the list.
    notis.push_back(toast);
    settledAt = Time::RealNow() + SETTLE_SECONDS;
    Place();
    SyncPosition();
}

// Nearest to the authored place where the whole stack covers nothing that the screen shows; or else nothing but a
// list, which can be scrolled from under it; or else no fixed text or control. The authored place when all fail.
void NotiManager::Place() {
    const Vec2 toastSize = notis.back()->Size();
    // Three toasts 80 high at the default offset of 100 make 80 + 100 * 2 = 280.
    const float stackHeight = toastSize.y + std::abs(offsetPosition.y) * static_cast<float>(notis.size() - 1);
    // The top edge of the newest toast as if the container stood at its authored place. Taking out
    // the present shift, even halfway through a slide, keeps the search independent of where the
    // stack is now: world 450, local 250 and authored 200 give 400, plus half a toast.
    const float newestTop =
        container->WorldPosition().y - (container->Position().y - authoredPlace.y) + toastSize.y / 2;
    const Rect screen = Screen::SafeInsets().Shrink(Rect::Around(Vec2(0), Screen::CanvasSize()));
    Sight sight{FindScreenMarks(*object().GetInParents<Canvas>()), screen, toastSize, stackHeight, newestTop};
    if (sight == searched) return;
    searched = std::move(sight);
    ++searches;
    const std::vector<ScreenMark>& marks = searched.marks;
    using Matters = bool (*)(const ScreenMark&);
    const auto isClear = [&](float offset, Matters matters) {
        const float top = newestTop + offset;
        if (top > screen.max.y || top - stackHeight < screen.min.y) return false;
        // The margin counts only against the marks; the stack itself may reach the edge of the
        // screen area.
        const Rect stack{{-toastSize.x / 2, top - stackHeight - MARGIN}, {toastSize.x / 2, top + MARGIN}};
        return std::ranges::none_of(
            marks, [&](const ScreenMark& mark) { return matters(mark) && Overlaps(stack, mark.rect); });
    };
    const auto nearestClear = [&](Matters matters) -> std::optional<float> {
        // Tries 0, then 10 down, 10 up, 20 down, 20 up and so on, so the first hit is the nearest
        // and a tie goes to the lower place. A height of 1005 gives 101 steps, the last one 1000
        // away.
        const int steps = CeilToInt(screen.Size().y / PLACE_STEP);
        for (int step = 0; step < steps; ++step) {
            const float away = static_cast<float>(step) * PLACE_STEP;
            if (isClear(-away, matters)) return -away;
            if (isClear(away, matters)) return away;
        }
        return std::nullopt;
    };
    const Matters preferences[] = {[](const ScreenMark&) { return true; },
                                   [](const ScreenMark& mark) { return !mark.scrolls; },
                                   [](const ScreenMark& mark) { return !mark.scrolls && !mark.isPicture; }};
    float chosen = 0;
    for (const Matters matters : preferences) {
        if (const std::optional<float> found = nearestClear(matters)) {
            chosen = *found;
            break;
        }
    }
    // The shift is the goal and not the present position, so a slide under way to the same place
    // is not started again.
    if (chosen == shift) return;
    shift = chosen;
    Tween::Position(container, authoredPlace + Vec2(0, shift), SLIDE_SECONDS).RealTime();
}

void NotiManager::SyncPosition() const {
    // Lowered before each use: of three toasts the oldest goes to twice the offset, the next to
    // once, and the newest to 0.
    auto newerToasts = static_cast<float>(notis.size());
    for (const Handle<Object>& toast : notis) {
        Tween::Position(toast, offsetPosition * --newerToasts, SLIDE_SECONDS).RealTime();
    }
}
