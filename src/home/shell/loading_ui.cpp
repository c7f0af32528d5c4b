#include "config/formulas/cal_util.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "framework/constants.h"
#include "save/session_player.h"
#include "save/session_records.h"
#include "services/analytics/analytics_utils.h"

namespace {

// Fills the loading bar and lets the home scene in.
class LoadingUI : public Component {
public:
    void Declare(Fields& fields) override { fields.Required("slider", slider); }

private:
    void OnStart() override;
    Routine FillBar();

    Handle<Image> slider;
    float currentTime = 0;
    float maxHeight = UIConstance::Loading::MAX_HEIGHT;
    float maxTimeWave = UIConstance::Loading::MAX_TIME_WAVE;
    float maxTime = UIConstance::Loading::MAX_TIME;
    SceneLoad homeAsync;
};

}  // namespace

REGISTER_COMPONENT(LoadingUI);

void LoadingUI::OnStart() {
    // The tutorial cannot be taken up in the middle, so it begins again with a new player record.
    if (SessionPref::IsTutorial()) SessionPref::ResetTutorialStep();
    homeAsync = Scenes::LoadAsync("Home", LoadSceneMode::Single);
    homeAsync.AllowActivation(false);
    StartRoutine(FillBar());
}

Routine LoadingUI::FillBar() {
    AnalyticsUtils::LogEventsAPI(EventKey::START_LOADING);
    while ((currentTime += Time::Delta()) <= maxTime) {
        slider->fillAmount = CalUtil::CalWaveSineUp(maxHeight, maxTimeWave, currentTime);
        co_await NextFrame();
    }
    slider->fillAmount = 1;
    // Home replaces this scene as it comes alive; unloading it any sooner would show one empty frame.
    homeAsync.AllowActivation(true);
    AnalyticsUtils::LogEventsAPI(EventKey::COMPLETE_LOADING);
}
