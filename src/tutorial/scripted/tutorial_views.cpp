/*
 * Holds the views a scripted tutorial can show. TutorialFocusItem waits for the spotlight to
 * finish shrinking, then loops an arrow along a path. TutorialUI puts a clickable copy of a
 * control into its container, hides the original's images, and shows them again when it is
 * destroyed.
 */
#include "tutorial/scripted/tutorial_views.h"

#include "engine/core/log.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tutorial/focus_item.h"

REGISTER_COMPONENT(TutorialFocusItem);
REGISTER_COMPONENT(TextTutorial);
REGISTER_COMPONENT(TutorialUI);

void TutorialFocusItem::Declare(Fields& fields) {
    fields.Required("mainTitleTxt", mainTitleTxt);
    fields.Required("descriptionTxt", descriptionTxt);
    fields.Required("focusItem", focusItem);
    fields.Required("arrow", arrow);
    fields.Required("arrowGroup", arrowGroup);
    fields.Required("textGroup", textGroup);
    fields.Optional("timeMove", timeMove);
}

void TutorialFocusItem::ShowViews(Vec2 position, Vec2 size, std::vector<Vec2> blockPositions) {
    // ShowArrows and FollowPath read path.front(), so the path must hold a point; with this one
    // the arrow stays in place.
    if (blockPositions.empty()) blockPositions = {position};
    SetActive(focusItem, true);
    focusItem->ShowViews(position, size).OnComplete(Callback([this, blockPositions] { ShowArrows(blockPositions); }));
}

void TutorialFocusItem::FailOnTutorial() {
    mainTitleTxt->SetText("Oh no!!");
    descriptionTxt->SetText("Try again");
}

void TutorialFocusItem::ShowArrows(const std::vector<Vec2>& path) {
    const Action rewind = Callback([this, start = path.front()] {
        arrow->SetWorldPosition(start);
        arrowGroup->alpha = 0;
    });
    // Hides the arrow now; the sequence calls it again in each round, because the round before
    // left the arrow at the path's end.
    rewind();
    Tween::Fade(textGroup, 1, 0.2f);
    arrowSequence.Kill();
    // A round lasts 2.4 seconds plus the move: four points at the default timeMove add 0.2.
    arrowSequence = Tween::Sequence(arrow)
                        .AppendInterval(0.2f)
                        .AppendCallback(rewind)
                        .AppendInterval(0.4f)
                        .Append(Tween::Fade(arrowGroup, 1, 0.2f))
                        .Append(FollowPath(path))
                        .AppendInterval(0.4f)
                        .Append(Tween::Fade(arrowGroup, 0, 0.2f))
                        .AppendInterval(1)
                        .Loops(Tween::FOREVER);
}

// At an even speed.
Tween TutorialFocusItem::FollowPath(const std::vector<Vec2>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    // Takes its own copy of the path, as the tween outlives this call.
    const auto moveAlong = [moved = arrow, path](float distance) {
        Vec2 point = path.front();
        // Spends the distance leg by leg. On (0, 0), (3, 0), (3, 4) the length is 7; at distance 5
        // the first leg uses 3 and the second the remaining 2, giving (3, 2). The first pass goes
        // from the start to itself, so Normalized has to return something finite for a zero
        // vector.
        for (const Vec2 next : path) {
            const float step = std::min(distance, glm::distance(point, next));
            point += Normalized(next - point) * step;
            distance -= step;
        }
        moved->SetWorldPosition(point);
    };
    return Tween::Value(arrow, 0, length, timeMove * static_cast<float>(path.size()), moveAlong).SetEase(Ease::Linear);
}

void TextTutorial::Declare(Fields& fields) {
    fields.Required("mainText", mainText);
    fields.Required("descriptionTxt", descriptionTxt);
    fields.Required("textGroup", textGroup);
    fields.Required("textTrs", textTrs);
}

void TutorialUI::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("Arrow", Arrow);
    fields.Required("container", container);
}

void TutorialUI::SpawnUI(Object& ui, int totalParent, Vec2 offsetArrow) {
    Vec2 position = ui.LocalCenter();
    // Adds up the centres to turn a position within the parent into one within the canvas: (10,
    // 20) under a parent at (100, 0) gives (110, 20). The walk ends early at an object without a
    // parent.
    for (const Object* ancestor = ui.Parent(); ancestor && totalParent-- > 0; ancestor = ancestor->Parent()) {
        Log::Message("{} lies at ({}, {})", ancestor->Name(), ancestor->LocalCenter().x, ancestor->LocalCenter().y);
        position += ancestor->LocalCenter();
    }

    Object& copy = ui.Clone(&*container);
    copy.SetAnchors({});
    copy.SetSize(ui.Size());
    copy.SetPosition(position);
    if (auto* button = copy.Get<Button>()) {
        // A click on the copy is passed to the original button, and does nothing if that has been
        // destroyed meanwhile.
        button->OnClick([source = Handle<PointerHandler>(ui.Get<Button>())] {
            if (source) source->OnPointerClick();
        });
    }
    rawUI = ui;
    // Comes after the cloning, or the copy would be made with its images disabled. Only images are
    // switched off, so the original stays active and can still take the click passed on to it.
    ShowSource(false);
    Arrow->SetWorldPosition(copy.WorldPosition() + offsetArrow);
    Arrow->SetSiblingIndex(1);
}

void TutorialUI::OnDestroy() {
    PopupUI::OnDestroy();
    ShowSource(true);
}

void TutorialUI::ShowSource(bool shown) const {
    if (!rawUI) return;
    for (Image* image : rawUI->GetAllInChildren<Image>(true)) image->SetEnabled(shown);
}
