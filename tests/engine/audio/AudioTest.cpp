#include "engine/EngineTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"

#include <cstdlib>

namespace {

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override { Speakers::Close(); }

    static bool OpenDevice(const char* driver) {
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
    EXPECT_EQ(Speakers::VoiceCount(), 41) << "one track, and one copy of the clip a frame";
    DestroyNow(source->Object());
    EXPECT_EQ(Speakers::VoiceCount(), 0);
}

TEST_F(AudioTest, AnUnknownNameIsEmptyInCodeAndAnErrorInATemplate) {
    EXPECT_FALSE(AudioClip::Load("kazoo"));
    EXPECT_ANY_THROW(Spawn(R"(<object><AudioSource Clip="kazoo"/></object>)"));
}
