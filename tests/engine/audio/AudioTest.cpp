/*
 * Plays sounds through an audio source with different SDL drivers: one that cannot open, a dummy,
 * and one that records to a file. The tests steer the source by frames and then check its playing
 * state, the number of voices or the recorded samples.
 */
#include "base/files/Files.h"
#include "engine/EngineTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override { Speakers::Close(); }

    static bool OpenDevice(const char* driver) {
        // The driver must be set before the device opens, and overwriting replaces the choice of
        // an earlier test.
        setenv("SDL_AUDIODRIVER", driver, true);
        return Speakers::Open();
    }

    const Ref<AudioSource> source =
        Spawn(R"(<object><AudioSource Clip="Hero_Moving" Loop="true"/></object>)")->GetComponent<AudioSource>();
};

} // namespace

TEST_F(AudioTest, WithoutADeviceALoopStillEndsAfterItsCurrentPass) {
    EXPECT_FALSE(OpenDevice("unplugged"));
    const float length = source->Clip.Length();
    EXPECT_NEAR(length, 0.46f, 0.001f);
    source->Play();
    // Stops in the middle of the third pass. With the loop off, 0.4 more reaches 2.9 passes, still
    // playing, and 0.2 more passes the end at 3.
    RunSeconds(2.5f * length);
    source->SetLoop(false);
    RunSeconds(0.4f * length);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f * length);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AnyNumberOfOneShotsOverlapUntilTheSourceGoes) {
    ASSERT_TRUE(OpenDevice("dummy"));
    const AudioClip longClip = AudioClip::Load("bgm_title");
    source->Play();
    source->Play();
    for (int frame = 0; frame < 40; ++frame) {
        source->PlayOneShot(longClip);
        source->PlayOneShot(longClip);
        source->PlayOneShot({});
        RunFrames();
    }
    // The second Play adds no voice, nor does the same clip twice in one frame or an empty clip: 1
    // + 40 frames.
    EXPECT_EQ(Speakers::VoiceCount(), 41) << "one track, and one copy of the clip a frame";
    DestroyNow(source->Object());
    EXPECT_EQ(Speakers::VoiceCount(), 0);
}

TEST_F(AudioTest, AnUnknownNameIsEmptyInCodeAndAnErrorInATemplate) {
    EXPECT_FALSE(AudioClip::Load("kazoo"));
    EXPECT_ANY_THROW(Spawn(R"(<object><AudioSource Clip="kazoo"/></object>)"));
}

TEST_F(AudioTest, ACrowdOfSoundsIsHeardWithoutClipping) {
    const std::string folder = Files::MakeTemporaryFolder(), recording = Files::Join(folder, "mix.raw");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    ASSERT_TRUE(OpenDevice("disk"));
    for (int frame = 0; frame < 20; ++frame) {
        source->PlayOneShot(AudioClip::Load("hit_hero_1"));
        RunFrames();
    }
    // The device plays out in real time, not by frames, so this waits for the voices, for about
    // ten seconds at least before giving up.
    for (int waits = 0; Speakers::VoiceCount() > 0 && waits < 1000; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Closing comes before reading, so that the recording is finished.
    Speakers::Close();

    const std::string bytes = Files::Read(recording);
    Files::Remove(folder);
    std::vector<float> samples(bytes.size() / sizeof(float));
    ASSERT_FALSE(samples.empty());
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    EXPECT_GT(std::ranges::max(samples), 0.5f);
    EXPECT_LE(std::ranges::max(samples), 1);
}
