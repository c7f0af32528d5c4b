/*
 * Ties two buttons to the saved music and sound settings. The component keeps no copy of the
 * state: the switches are drawn from the save at the start and again after each press.
 */
#include "battle/sound_manager.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "home/settings/setting_option.h"
#include "save/session_player.h"

namespace {

// The music and sound switches of the settings popup and the pause popup.
class AudioSwitches : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Required("musicOption", musicOption);
        fields.Required("soundOption", soundOption);
        fields.Required("musicOptionBtn", musicOptionBtn);
        fields.Required("soundOptionBtn", soundOptionBtn);
    }

private:
    void OnCreate() override {
        // Both buttons share Flip and differ just in the function they pass, which changes one
        // setting.
        musicOptionBtn->OnClick(Callback([this] { Flip(SessionPref::ChangeMusicSetting); }));
        soundOptionBtn->OnClick(Callback([this] { Flip(SessionPref::ChangeSFXSetting); }));
    }

    void OnStart() override { InitUI(); }

    void InitUI() const {
        musicOption->Active(SessionPref::IsActiveMusic());
        soundOption->Active(SessionPref::IsActiveSFX());
    }

    // The setting has to change first, since InitUI reads it back from the save to draw the
    // switches.
    void Flip(void (*changeSetting)()) const {
        changeSetting();
        InitUI();
        // The sound manager is set up again last, when the new setting is already stored.
        SoundManager::Instance->Init();
    }

    Handle<SettingOption> musicOption;
    Handle<SettingOption> soundOption;
    Handle<Button> musicOptionBtn;
    Handle<Button> soundOptionBtn;
};

}  // namespace

REGISTER_COMPONENT(AudioSwitches);
