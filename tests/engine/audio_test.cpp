/*
 * Tests sound playback without a sound card: recording notes which clips were started, and SDL's
 * driver variable picks a missing or a dummy device. The limiter is fed generated tones directly.
 * The fixture's source is destroyed after TearDown has ended the run, so it has to cope with
 * outliving the device.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AudioTest : public testing::Test {
protected:
    void SetUp() override { Audio::Record(true); }
    // The variable belongs to the whole process, so a driver left set would reach later tests.
    void TearDown() override {
        EndRun();
        unsetenv("SDL_AUDIODRIVER");
    }

    static void StartWithDriver(const char* driver) {
        // SDL looks at the variable when audio is initialised, so it has to be set before Start.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::Start(true);
    }

    AudioSource source;
};

// Runs a tenth of a second of a tone through the limiter, and gives the peak of what comes out.
float PeakAfter(Limiter& limiter, float amplitude, bool muted = false) {
    std::vector<float> samples(8820);
    // At 0.03 radians a sample the buffer holds about 42 waves, enough for the peak to come close
    // to the amplitude.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(i * 0.03f);
    limiter.Process(samples, muted);
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

}  // namespace

TEST_F(AudioTest, WithoutADeviceWarnsOnceAndCarriesOn) {
    const Log::Capture log;
    StartWithDriver("missing");
    source.PlayOneShot(AudioClip::Find("click"));
    source.Stop();
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("No audio device")));
    EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("click"));
}

TEST_F(AudioTest, ADeviceTakesTunesAndManyShotsAndASourceOutlivesIt) {
    const Log::Capture log;
    for (const char* tune : {"home", "battle"}) {
        StartWithDriver("dummy");
        source.clip = AudioClip::Find(tune);
        source.Play();
        source.Play();
        for (int i = 0; i < 40; ++i) source.PlayOneShot(AudioClip::Find("win"));
        EndRun();
        // The run is already over, so this stops a tune whose device is gone.
        source.Stop();
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(AudioTest, EnablingStartsOnlyALoopThatWasNotStopped) {
    source.clip = AudioClip::Find("home");
    source.loop = true;
    source.SetEnabled(false);
    // A disabled source starts nothing but remembers the looping Play; the one-shot is dropped.
    source.Play();
    source.PlayOneShot(AudioClip::Find("click"));
    EXPECT_THAT(Audio::TakeStartedClips(), IsEmpty());

    source.SetEnabled(true);
    // Enabling a source that is already enabled must not start the loop a second time.
    source.SetEnabled(true);
    EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("home"));

    source.SetEnabled(false);
    // Stop also clears what Play left to be resumed.
    source.Stop();
    source.SetEnabled(true);
    EXPECT_THAT(Audio::TakeStartedClips(), IsEmpty());
}

TEST(AudioClip, DataMustNameAClipThatExists) {
    EXPECT_GT(ReadAs<AudioClip>(DataNode::Parse("click", "test")).Length(), 0);
    // A YAML null reads as no clip, while an unknown name is an error.
    EXPECT_FALSE(ReadAs<AudioClip>(DataNode::Parse("~", "test")));
    EXPECT_THROW(ReadAs<AudioClip>(DataNode::Parse("clack", "test")), DataError);
}

TEST(Limiter, HoldsDownAnOverloadThenRecoversAndMutes) {
    Limiter limiter;
    EXPECT_NEAR(PeakAfter(limiter, 0.5f), 0.5f, 0.001f);
    EXPECT_NEAR(PeakAfter(limiter, 6), Limiter::CEILING, 0.001f);
    // The limiter carries its gain from call to call: just after the overload a quiet tone is
    // still turned down, and 15 more tenths of a second let it recover.
    EXPECT_LT(PeakAfter(limiter, 0.5f), 0.3f);
    for (int i = 0; i < 15; ++i) PeakAfter(limiter, 0.5f);
    EXPECT_NEAR(PeakAfter(limiter, 0.5f), 0.5f, 0.01f);

    EXPECT_GT(PeakAfter(limiter, 0.5f, true), 0) << "muting must fade, or it clicks";
    EXPECT_EQ(PeakAfter(limiter, 0.5f, true), 0);
}
