/*
 * Checks when JSoundMgr starts, refuses and fades music, and how effects follow the player's
 * options. Tests set its track lists or options, let time run and read the volume or last clip
 * from its audio sources; changed options take effect through Refresh.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "game/GameTest.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/options/JOption.h"

namespace {

class Sound : public GameTest {
protected:
    float MusicVolume() const { return sound->AudioSourceBGM->Volume(); }
    const AudioSource::OneShot& LastEffect() const { return sound->AudioSourceEffect->LastOneShot(); }

    const Ref<JSoundMgr> sound = JSoundMgr::Instance();
};

TEST_F(Sound, ASceneFadesItsMusicInUnlessLockedOnce) {
    AddAsset("scenes/Meadow.xml", "<scene/>");
    sound->BGMs = {{"Meadow", sound->BGMLobby, true, 2}};
    sound->UseingBgms = {{sound->BGMLobby, 0.5f}};
    Scenes::Load("Meadow");
    RunFrames();
    sound->LockChangeBGMByScene = true;
    // The lock costs one call: this one is refused and clears it, so the next starts the music.
    EXPECT_FALSE(sound->PlayBGMByScene());
    EXPECT_TRUE(sound->PlayBGMByScene());
    RunSeconds(1);
    // One second into a fade of two, the volume is half of the track's 0.5.
    EXPECT_NEAR(MusicVolume(), 0.25, 0.01);
    // Both requests are refused and must not disturb the fade, which ends at exactly 0.5.
    EXPECT_FALSE(sound->PlayBGM(sound->BGMLobby));
    EXPECT_FALSE(sound->PlayBGM(sound->BGMGameBoss));
    RunSeconds(1.1f);
    EXPECT_EQ(MusicVolume(), 0.5f);
}

TEST_F(Sound, StartingATrackEndsAFadeOut) {
    ASSERT_TRUE(sound->PlayBGM(sound->BGMGameNormal));
    const float full = MusicVolume();
    sound->FadeOutBgm(1, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(MusicVolume(), full / 2, 0.03);
    // The track is already playing, but with true it is taken up again and returns to full volume.
    EXPECT_TRUE(sound->PlayBGM(sound->BGMGameNormal, true));
    RunSeconds(1);
    EXPECT_EQ(MusicVolume(), full);
}

TEST_F(Sound, EffectsFollowTheOptions) {
    OptionData& option = Add<JOption>()->Option;
    option.effect = 0.5f;
    sound->Refresh();
    sound->PlayEnemyDamagedEffect(1, true);
    EXPECT_EQ(LastEffect().Clip.Name(), "critical_fire");
    EXPECT_FLOAT_EQ(LastEffect().Volume, 0.5f * 0.5f * 0.6f);
    EXPECT_ANY_THROW(sound->PlayHeroFireEffect(99));

    sound->PlayEffectLoop(sound->HeroMoving);
    option.effectMute = true;
    sound->Refresh();
    // Muted effects are not even started, so the last clip is still the earlier one.
    sound->PlayButtonClick();
    EXPECT_EQ(LastEffect().Clip.Name(), "critical_fire");
    sound->PlayEffectLoopStop(true);
    EXPECT_FALSE(sound->AudioSourceEffect->IsPlaying());
}

} // namespace
