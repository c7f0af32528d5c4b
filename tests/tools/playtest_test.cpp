/*
 * Drives a small form, parsed from text in place of a shipped scene, with the playtest commands
 * and checks their answers. The fixture loads the form, runs a frame and makes each button add its
 * name to one shared string, which then tells which taps arrived and in what order. Tests that
 * need time to pass send wait commands.
 */
#include <gmock/gmock.h>

#include "engine/platform/temp_folder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_library.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The later of two siblings lies in front, so the cover takes the touches meant for the covered
// button. The list shows 400 units and its three buttons need 1200, which leaves the last one out
// of view until it scrolls.
constexpr const char* FORM = R"(
children:
  camera: {components: [Camera], field: [10.8, 19.2]}
  sign: {extends: ui/label, text: Halt, position: [2, 4], size: [400, 100]}
  hidden: {extends: ui/label, text: Faded, size: [400, 100], components: [CanvasGroup], opacity: 0}
  form:
    components: [Canvas]
    sortOrder: 1000
    children:
      shade: {components: [Box], anchor: fill, blocks: true}
      name: {extends: ui/input, anchor: top, characterLimit: 4}
      covered: {extends: ui/button, anchor: bottom}
      cover: {components: [Box], anchor: fill_bottom, height: 200, blocks: true}
      list:
        extends: ui/scroll
        size: [600, 400]
        children:
          content:
            children:
              one: {extends: ui/button, text: One, height: 400}
              two: {extends: ui/button, text: Two, height: 400}
              three: {extends: ui/button, text: Three, height: 400}
)";

class Playtest : public testing::Test {
protected:
    Playtest() {
        TemplateLibrary::Add("scenes/Form", DataNode::Parse(FORM, "Form.yaml"));
        Scenes::LoadAsync("Form", LoadSceneMode::Single);
        // The load is asynchronous, so a frame has to pass before there are buttons to find.
        driver.Frame();
        for (Button* button : Scenes::FindAll<Button>()) {
            button->OnClick([this, button] { clicks += button->object().Name(); });
        }
    }

    std::string Run(const std::string& line) { return RunCommand(driver, line).json; }

    Driver driver{{.size = {540, 960}}};
    std::string clicks;
};

}  // namespace

TEST_F(Playtest, TapsScrollTheirTargetIntoViewAndFailOnWhatIsCovered) {
    EXPECT_THAT(Run("screen"), Not(HasSubstr("Three")));
    EXPECT_EQ(Run("tap list#2"), R"({"ok":true})");
    Run("wait 0.5");
    // The canvas has two units to a pixel here. The list of 600 by 400 units covers x 120 to 420
    // and y 380 to 580, and a button of 400 units is 200 pixels wide, from 270 - 100 = 170. Its
    // top at 380 shows that the list has brought it fully into view.
    EXPECT_THAT(Run("screen"),
                HasSubstr(R"({"path":"form/list/content/three","rect":[170,380,200,200],"enabled":true)"));
    EXPECT_EQ(Run("tap covered"), R"({"ok":false,"error":"form/covered is covered"})");
    EXPECT_THAT(Run("tap one/list"), HasSubstr("no control matches"));
    EXPECT_EQ(clicks, "three");
}

TEST_F(Playtest, TheScreenHoldsTheBattlefieldsTextsToo) {
    const std::vector<Sight::Text> texts = Sight::BattlefieldTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_LT(glm::distance(texts[0].rect.Center(), Vec2(200, 400)), 20);
    EXPECT_THAT(Run("screen"), HasSubstr(R"({"path":"sign","text":"Halt")"));
}

TEST_F(Playtest, ForgivesALinesEndAndRefusesNonsense) {
    // The space and the carriage return after the name must not become part of it.
    EXPECT_EQ(Run("tap one \r"), R"({"ok":true})");
    EXPECT_EQ(clicks, "one");
    for (const char* line : {"wait", "wait soon", "wait -1", "wait 1e30", "tap 5", "tap one#x", "fly"}) {
        EXPECT_FALSE(RunCommand(driver, line).ok) << line;
    }
}

TEST_F(Playtest, ADragScrollsOnWithInertiaAndIsNeverATap) {
    const ScrollView& list = *Scenes::Find<ScrollView>();
    // A drag of 80 pixels upwards moves the list by 160 units.
    Run("drag 270 520 270 440");
    const float released = list.Offset();
    EXPECT_NEAR(released, 160, 10);  // The frame of the release already glides.
    Run("wait 2");
    EXPECT_GT(list.Offset(), released + 50);
    // 500 pixels back are 1000 units, more than the list can have scrolled, so it has to come to
    // rest at exactly 0.
    Run("drag 270 400 270 900");
    Run("wait 2");
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(clicks, "");
}

TEST_F(Playtest, TypesIntoTheFocusedFieldAndTakesAScreenshot) {
    // No field has the focus yet, so this text must not turn up in the result.
    Run("type lost");
    Run("tap name");
    // The limit of 4 keeps "Zoë " with its space, and two backspaces then leave "Zo". Both must
    // count characters: ë takes two bytes in UTF-8, and counting bytes would end elsewhere.
    Run("type Zoë Ann");
    driver.Frame({{InputEvent::Kind::Backspace}, {InputEvent::Kind::Backspace}});
    EXPECT_EQ(Driver::Text("name/typed"), "Zo");

    const TempFolder folder;
    EXPECT_EQ(Run("shot " + (folder.Path() / "form.png").string()), R"({"ok":true})");
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "form.png"), 1000);
}

TEST_F(Playtest, TheMonkeyReportsADeadEndAndAnException) {
    EXPECT_THAT(Run("monkey 10"), HasSubstr("dead end"));
    Scenes::Find<ScrollView>()->object().GetAllInChildren<Button>().front()->OnClick(
        [] { throw std::logic_error("broken"); });
    // The button that throws is the first of the list, which the monkey may have scrolled out of
    // view in its first run.
    Scenes::Find<ScrollView>()->ScrollTo(0);
    EXPECT_THAT(Run("monkey 100"), HasSubstr("game code threw"));
}
