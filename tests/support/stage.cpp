#include "support/stage.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/platform/settings.h"
#include "engine/scene/faults.h"
#include "engine/scene/template_library.h"
#include "engine/ui/screen.h"

Stage::Stage() {
    const std::filesystem::path data = App::DataFolder({});
    Settings::Load(data / "settings.yaml");
    Engine::LoadData(data);
}

Stage::~Stage() {
    EXPECT_EQ(Faults::Count(), expectedFaults);
    Engine::ShutDown();
}

void Stage::Define(const std::string& name, const std::string& yaml) {
    TemplateLibrary::Add("templates/" + name, DataNode::Parse(yaml, name + ".yaml"));
}

void Stage::Run(float seconds) const {
    for (int frames = RoundToInt(static_cast<double>(seconds) * fps); frames > 0; --frames) Frame();
}

void Stage::Frame() const { Engine::RunFrame(1 / static_cast<float>(fps)); }

void Stage::Tap(ObjectRef target) const {
    const Vec2 pixel = Screen::CanvasToPixels() * target->WorldPosition();
    const InputEvent tap[] = {{InputEvent::Kind::Press, pixel}, {InputEvent::Kind::Release, pixel}};
    Engine::RunFrame(1 / static_cast<float>(fps), tap);
}
