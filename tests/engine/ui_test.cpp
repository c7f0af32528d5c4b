/*
 * Checks layout, input and the recycling list on small screens built from YAML. Rectangles are
 * compared in canvas units with the origin in the middle and y pointing up. Layout is brought up
 * to date by a frame, so a test changes sizes or the screen first, runs a frame and only then
 * reads the rectangles.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/screen.h"
#include "support/stage.h"

namespace {

// The path may name just a descendant, as with "fixed" inside "bar". It has to exist, since the
// result is used unchecked.
Rect RectOf(const Object& root, std::string_view path) { return root.Find(path)->WorldRect(); }

}  // namespace

TEST(Layout, AnchorsRowsAndGridsFollowTheScreen) {
    Stage stage;
    const Object& root = stage.Spawn(R"(
        components: [Canvas]
        children:
          bar:
            extends: ui/row
            anchor: fill_top
            inset: [40, 0, 0, 0]
            height: 100
            alignItems: stretch
            children:
              fixed: {width: 200}
              hidden: {width: 500, active: false}
              rest: {components: [LayoutElement], flexible: [1, 0]}
          grid:
            extends: ui/grid
            anchor: bottom_left
            width: 220
            columns: 2
            fitContent: true
            children: {a: {size: 100}, b: {size: 100}, c: {size: 100}})");
    // These pixels give a canvas of 1080 by 2400 units, so its edges are at 540 and 1200.
    Screen::SetPixelSize({540, 1200});
    stage.Frame();
    EXPECT_EQ(RectOf(root, "fixed"), (Rect{{-500, 1100}, {-300, 1200}}));
    // The inset of 40 puts fixed at -500 to -300. After a gap of 20 the flexible child takes
    // everything up to the right edge, and the hidden one takes neither room nor a gap.
    EXPECT_EQ(RectOf(root, "rest"), (Rect{{-280, 1100}, {540, 1200}}));
    // Two rows of 100 and a gap of 20 make the fitted grid 220 high, from -1200 to -980. Rows fill
    // from the top, so b is in the upper one and c alone in the lower.
    EXPECT_EQ(RectOf(root, "b"), (Rect{{-420, -1080}, {-320, -980}}));
    EXPECT_EQ(RectOf(root, "c"), (Rect{{-540, -1200}, {-440, -1100}}));
}

TEST(Layout, AShortListFillsItsViewAndALongOneKeepsItsLength) {
    Stage stage;
    const Object& root = stage.Spawn(R"(
        components: [Canvas]
        children:
          view:
            size: [400, 1000]
            children:
              content:
                extends: ui/column
                anchor: fill_top
                fitContent: true
                fillParent: true
                justify: spread
                spacing: 0
                children:
                  fixed: {size: [400, 100]}
                  grows: {components: [LayoutElement], flexible: [0, 1], minSize: [400, 100], maxSize: [0, 300]})");
    Screen::SetPixelSize({1080, 1920});
    struct Case {
        float view, content, grows, gap;
    };
    // The growing child stops at its largest, and what is left goes evenly around the two.
    for (const auto& [view, content, grows, gap] :
         {Case{1000, 1000, 300, 200}, {400, 400, 300, 0}, {150, 200, 100, 0}}) {
        // In a view of 1000 the children take 100 + 300, and the other 600 make three gaps of 200.
        // At 400 they fit exactly. At 150 the content stays at 200, the least its children need,
        // and is longer than its view.
        root.Find("view")->SetSize({400, view});
        stage.Frame();
        const float top = RectOf(root, "content").max.y;
        EXPECT_EQ(RectOf(root, "content").Size().y, content) << view;
        EXPECT_EQ(RectOf(root, "grows").Size().y, grows) << view;
        EXPECT_EQ(top - RectOf(root, "fixed").max.y, gap) << view;
        EXPECT_EQ(RectOf(root, "fixed").min.y - RectOf(root, "grows").max.y, gap) << view;
    }
    // Such as a heading over a list that has emptied.
    root.Find("grows")->SetActive(false);
    stage.Frame();
    // A single child is not spread: it stays at the top although there is room below it.
    EXPECT_EQ(RectOf(root, "content").max.y, RectOf(root, "fixed").max.y);
}

TEST(Input, SmallButtonsAreEasyToHitAndPopupsBlockThem) {
    Stage stage;
    Object& button = *stage.Spawn("{components: [Canvas], children: {b: {components: [Button], size: 40}}}").Find("b");
    int clicks = 0;
    button.Get<Button>()->OnClick([&] { ++clicks; });
    // The button reaches only 20 units from its center, yet a touch at 65 in both directions still
    // counts. At 67 it no longer does.
    EXPECT_EQ(Input::Receiver({65, 65}), &button);
    EXPECT_EQ(Input::Receiver({67, 0}), nullptr);
    stage.Tap(button);

    button.Get<Button>()->SetInteractable(false);
    stage.Tap(button);
    button.Get<Button>()->SetInteractable(true);
    stage.Spawn("extends: ui/popup");
    // The popup now covers the button, so this tap is lost even though the button reacts again. Of
    // the three taps only the first counts.
    stage.Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST(Input, ASecondTapInOneFrameWaitsForTheNext) {
    using enum InputEvent::Kind;
    Stage stage;
    int clicks = 0;
    stage.Spawn("{components: [Canvas, Button]}").Get<Button>()->OnClick([&] { ++clicks; });
    const Vec2 pixel = Screen::PixelSize() / 2.0f;
    const InputEvent taps[] = {{Press, pixel}, {Release, pixel}, {Press, pixel}, {Release, pixel}};
    // Both taps arrive in one frame. One click is handled at once, and the rest of the input is
    // kept for the next frame instead of being dropped.
    Engine::RunFrame(0.1f, taps);
    EXPECT_EQ(clicks, 1);
    stage.Frame();
    EXPECT_EQ(clicks, 2);
}

TEST(RecyclingList, ShowsTheCellsInViewWithAFewViews) {
    Stage stage;
    Object& root = stage.Spawn(R"(
        components: [Canvas]
        children:
          list: {components: [ScrollView, RecyclingList], size: [500, 300], children: {content: {anchor: fill_top}}})");
    auto& list = *root.GetInChildren<RecyclingList>();
    // The source tells the list the number of cells, the size of each and how to fill one.
    list.SetDataSource({[] { return 100; }, [](int /*index*/) { return 100.0f; },
                        [&](int index) -> Object& {
                            // Asks the list for the view instead of creating one, which lets it
                            // hand out a view that is free again. The text must therefore be set
                            // every time.
                            Label& label = list.GetCellView(Template<Label>("ui/label"));
                            label.SetText(std::to_string(index));
                            return label.object();
                        }});
    list.ReloadData();
    // The view now spans 5050 to 5350. With cells of 100 that cuts into cell 50 at the top and
    // cell 53 at the bottom.
    root.GetInChildren<ScrollView>()->ScrollTo(5050);
    stage.Frame();

    std::set<std::string> shown;
    for (const Label* label : root.GetAllInChildren<Label>()) shown.insert(label->Text());
    EXPECT_EQ(shown, (std::set<std::string>{"50", "51", "52", "53"}));
    // Four views are enough for a hundred cells, as those that served the top of the list are used
    // again.
    EXPECT_EQ(root.GetAllInChildren<Label>(true).size(), 4);
}
