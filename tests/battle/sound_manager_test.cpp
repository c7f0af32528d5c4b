/*
 * Drives the sound service through its template and reads back the clips that Audio recorded as
 * started. SetUp turns recording on before the service is created, and TearDown shuts the engine
 * down after each test. Time moves through Engine::RunFrame, so a test decides exactly how much of
 * a clip has passed.
 */
#include "battle/sound_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "engine/scene/template_library.h"
#include "engine/scene/time.h"
#include "save/session_player.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        TemplateLibrary::Add("templates/sounds", DataNode::Load(SOUND_TEMPLATE, "sounds"));
        Audio::Record(true);
        sounds = Template<SoundManager>("sounds").Create();
    }
    void TearDown() override { Engine::ShutDown(); }

    std::vector<std::string> Play(std::initializer_list<TagType> tags) const {
        for (const TagType tag : tags) sounds->ActiveSFXSound(tag);
        // Hands over what started since the last take, so clips from calls made before Play are
        // included, as with lucky_spin below.
        return Audio::TakeStartedClips();
    }

    Handle<SoundManager> sounds;
};

}  // namespace

TEST_F(SoundManagerTest, EverySoundTagHasItsOwnClipAndOnlyUnitSoundsAreThrottled) {
    std::set<std::string> heard;
    for (const TagType tag : EnumValues<TagType>()) {
        const int number = static_cast<int>(tag);
        const bool isSilent = tag == TagType::Dungeon || tag > TagType::Win;
        const std::vector<std::string> started = Play({tag, tag});
        // The tag was asked for twice in a row. Numbers 3 to 13 are still busy at the second call
        // and start one clip, the other audible tags two.
        EXPECT_EQ(started.size(), isSilent ? 0 : number >= 3 && number <= 13 ? 1 : 2) << EnumName(tag);
        heard.insert(started.begin(), started.end());
    }
    EXPECT_EQ(heard.size(), 20);
}

TEST_F(SoundManagerTest, AUnitSoundIsBusyForItsClipsLengthInRealTime) {
    const float length = AudioClip::Find("archer").Length();
    // Game time stands still, so the clip can only run out in real time: busy at 0.9 of its
    // length, free at 1.1.
    Time::SetScale(0);
    EXPECT_THAT(Play({TagType::Archer}), ElementsAre("archer"));
    Engine::RunFrame(length * 0.9f);
    EXPECT_THAT(Play({TagType::Archer, TagType::Wizard}), ElementsAre("wizard"));
    Engine::RunFrame(length * 0.2f);
    EXPECT_THAT(Play({TagType::Archer}), ElementsAre("archer"));
}

TEST_F(SoundManagerTest, MusicWaitsForItsSwitchAndThenPlaysTheLatestTune) {
    SessionPref::ChangeMusicSetting();
    sounds->ActiveBGMusic(TagType::Home);
    Engine::RunFrame(0.01f);
    sounds->ActiveBGMusic(TagType::Battle);
    EXPECT_THAT(Play({TagType::Click}), ElementsAre("click"));

    SessionPref::ChangeMusicSetting();
    // The first call starts the tune asked for last, and the second must not start it again.
    sounds->Init();
    sounds->Init();
    EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("battle"));
}

TEST_F(SoundManagerTest, TheSoundSwitchSilencesEffectsAndDoesNotReviveAFinishedSpin) {
    sounds->ActiveLuckySpinSound(true);
    EXPECT_THAT(Play({TagType::Spear}), ElementsAre("lucky_spin", "spear"));
    // Stopped before the switch goes off and on, so the Init below has no spin to bring back.
    sounds->ActiveLuckySpinSound(false);

    SessionPref::ChangeSFXSetting();
    Engine::RunFrame(0.01f);
    EXPECT_THAT(Play({TagType::Click, TagType::Canon}), IsEmpty());

    SessionPref::ChangeSFXSetting();
    sounds->Init();
    EXPECT_THAT(Play({TagType::Click, TagType::Canon}), ElementsAre("click")) << "the silent cannon is still busy";
}

TEST_F(SoundManagerTest, ASecondServiceDestroysItself) {
    const Handle<SoundManager> second = Template<SoundManager>("sounds").Create();
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(second);
    EXPECT_TRUE(sounds && SoundManager::Instance == sounds);
}
