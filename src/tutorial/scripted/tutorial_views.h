#pragma once

#include <vector>

#include "framework/ui/popup_ui.h"

class CanvasGroup;
class FocusItem;
class Label;

// A spotlight with a text, and an arrow that traces a gesture over and over.
class TutorialFocusItem : public Component {
public:
    void Declare(Fields& fields) override;
    void ShowViews(Vec2 position, Vec2 size, std::vector<Vec2> blockPositions);
    void FailOnTutorial();

private:
    void ShowArrows(const std::vector<Vec2>& path);
    Tween FollowPath(const std::vector<Vec2>& path);

    Handle<Label> mainTitleTxt;
    Handle<Label> descriptionTxt;
    Handle<FocusItem> focusItem;
    Handle<Object> arrow;
    Handle<CanvasGroup> arrowGroup;
    Handle<CanvasGroup> textGroup;
    // Seconds for each point of the path.
    float timeMove = 0.05f;
    Tween arrowSequence;
};

// The parts of a tutorial's text, for whoever shows it.
class TextTutorial : public Component {
public:
    void Declare(Fields& fields) override;

    Handle<Label> mainText;
    Handle<Label> descriptionTxt;
    Handle<CanvasGroup> textGroup;
    Handle<Object> textTrs;
    Tween tween;
};

// Lifts a copy of one button over a shade.
class TutorialUI : public PopupUI {
public:
    void Declare(Fields& fields) override;
    // `totalParent` is how many of the button's ancestors it takes to reach its canvas.
    void SpawnUI(Object& ui, int totalParent, Vec2 offsetArrow);

    Handle<Object> Arrow;
    Handle<Object> container;

private:
    void OnDestroy() override;
    void ShowSource(bool shown) const;

    Handle<Object> rawUI;
};
