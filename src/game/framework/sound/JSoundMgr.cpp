/*
 * Drives two audio sources, one for music and one for effects. A scene or clip name is resolved to
 * an entry of UseingBgms, whose volume times the player's option becomes the level of the music
 * source. Fades are routines on this component that write that same level over time, so starting a
 * track first stops them. Effects are mostly one-shots on the second source, held back by
 * MuteEffect, which Refresh copies from the options.
 */
#include "game/framework/sound/JSoundMgr.h"

#include "base/Hooks.h"
#include "base/math/Numeric.h"
#include "engine/audio/AudioSource.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "game/framework/JRandom.h"

RECORD(BGMByScene, SceneName, BGM, FadeIn, FadeInDuration)
RECORD(BGMInfo, BGM, Volume)
COMPONENT(JSoundMgr, Component, BGMs, UseingBgms, BGMLobby, BGMTutorial, BGMGameNormal, BGMGameElite, BGMGameBoss,
          BGMGameFinalBoss, BGMGameFinalBigBoss, BGMGameBossMode, BGMGameSpecial, BGMGameSupporter, ButtonClick,
          StageClear, Equip, StartGame, PlayDungeon, PlayerLevelup, SkillLevelupButton, SkillLevelupEffect,
          BossBattleDoubleSelet, SkillCardSelect, SkillCardMoving, CardFlip, ShowGotItem, BoxOpen, Gacha_1, Gacha_2,
          Gacha_3, Gacha_4, Gacha_5, Gacha_6, Gacha_7, Gacha_8, Gacha_9, HeroMoving, HeroDying, HeroResurrection,
          HeroHeal, HeroPowerup, HeroAppear, HeroDisappear, MultiHit, ThunderBolt, JumpUp, JumpLanded, MissileDivision,
          Bomb, Aiming, HitWall, Death, Stun, CloakingOn, CloakingOff, PortalOpen, DropEquipment, DropMagicStone,
          GetEquipment, GetMagicStone, GetGold, HitHero, HeroFire, FireMissile, FireMissileMelee, HitNormal,
          HitCritical, Dying, AudioSourceBGM, AudioSourceEffect)

namespace {

// Set by OnCreate and not by Instance, so a JSoundMgr that comes into being in another way is
// taken up as well.
Ref<JSoundMgr> instance;

// Empty both when nobody has filled in the reader and when the reader has no levels yet. The
// volume getters then fall back to 1, while Refresh leaves everything alone.
std::optional<SoundLevels> Levels() {
    if (!HOOK_IS_FILLED(JSoundMgr::ReadLevels, "JOption.cpp", "the sound plays at full levels")) return std::nullopt;
    return JSoundMgr::ReadLevels();
}

float MusicOption() {
    const std::optional<SoundLevels> levels = Levels();
    return levels ? levels->Music : 1;
}

float EffectOption() {
    const std::optional<SoundLevels> levels = Levels();
    return levels ? levels->Effects : 1;
}

} // namespace

Ref<JSoundMgr> JSoundMgr::Instance() {
    if (instance) return instance;
    const Ref<JSoundMgr> stored = Templates::Load<JSoundMgr>("soundmgr");
    return stored ? Instantiate(stored) : nullptr;
}

void JSoundMgr::OnCreate() {
    // A second JSoundMgr neither replaces the first nor is kept across loads.
    if (instance) return;
    instance = this;
    Scenes::KeepAcrossLoads(Object());
}

bool JSoundMgr::PlayBGMByScene(bool forced) {
    // The lock is used up by this call even if the scene has no music of its own, and `forced`
    // does not override it.
    if (std::exchange(LockChangeBGMByScene, false)) return false;
    const int index = FindIndex(BGMs, [](const BGMByScene& entry) { return entry.SceneName == Scenes::CurrentName(); });
    // When the scene's track is already the current one, PlayBGM refuses. The music then runs on
    // across the scene change, and no fade-in pulls it down.
    if (index < 0 || !PlayBGM(BGMs[index].BGM, forced)) return false;
    if (BGMs[index].FadeIn) {
        // PlayBGM has just started the track at its full level. Zero keeps that from being heard
        // until the fade takes its first step.
        SetBGMVol(0);
        FadeInBgm(BGMs[index].FadeInDuration);
    }
    return true;
}

bool JSoundMgr::PlayBGM(const AudioClip& clip, bool forced) {
    return clip && PlayBGM(clip.Name(), forced);
}

bool JSoundMgr::PlayBGM(std::string_view clipName, bool forced) {
    const BGMInfo* track = FindTrack(clipName);
    if (!track || !AudioSourceBGM || (!forced && clipName == CurSound)) return false;
    // A fade left over from the previous track would go on writing its own levels over the new
    // one's.
    StopAllRoutines();
    AudioSourceBGM->Stop();
    AudioSourceBGM->Clip = track->BGM;
    AudioSourceBGM->SetLoop(true);
    // A track volume of 0.8 with the music option at 0.5 plays at 0.4.
    SetBGMVol(track->Volume * MusicOption());
    AudioSourceBGM->Play();
    CurSound = track->BGM.Name();
    return true;
}

// The result points into UseingBgms, so it must not be kept across a change of that list. Of
// several entries with the same name the first counts.
const BGMInfo* JSoundMgr::FindTrack(std::string_view clipName) const {
    for (const BGMInfo& track : UseingBgms)
        if (track.BGM.Name() == clipName) return &track;
    return nullptr;
}

void JSoundMgr::StopBGM(bool clearCurSound) {
    if (AudioSourceBGM) AudioSourceBGM->Stop();
    // Unless the name is cleared, the stopped track still counts as current, and PlayBGM starts it
    // again only when `forced`.
    if (clearCurSound) CurSound.clear();
}

// Takes the final level: callers multiply in the track's volume and the option themselves.
void JSoundMgr::SetBGMVol(float vol) {
    AudioSourceBGM->SetVolume(vol);
}

void JSoundMgr::FadeInBgm(float duration, float delay) {
    StartRoutine(FadeIn(duration, delay));
}

void JSoundMgr::FadeOutBgm(float duration, float delay) {
    StartRoutine(FadeOut(duration, delay));
}

Routine JSoundMgr::FadeIn(float duration, float delay) {
    co_await Seconds(delay);
    // Looked up after the delay, so the fade aims at the volume of the track that is current by
    // then, or at the bare option if there is none.
    const BGMInfo* track = FindTrack(CurSound);
    co_await Fade(0, (track ? track->Volume : 1) * MusicOption(), duration);
}

Routine JSoundMgr::FadeOut(float duration, float delay) {
    co_await Seconds(delay);
    // Starts from the level of the moment, so music that is already quieter does not jump up
    // first. At the end the track is silent but still playing and still current.
    co_await Fade(AudioSourceBGM->Volume(), 0, duration);
}

Routine JSoundMgr::Fade(float from, float to, float duration) {
    for (float progress = 0; progress < 1; co_await NextFrame()) {
        // A duration of 0 or less completes in the first pass instead of dividing by it. With a
        // duration of 2, a frame of 0.5 s advances the fade by 0.25. While game time stands still,
        // so does the fade.
        progress += duration > 0 ? Time::Delta / duration : 1;
        SetBGMVol(Lerp(from, to, progress));
    }
}

void JSoundMgr::Refresh() {
    const std::optional<SoundLevels> levels = Levels();
    if (!levels) return;
    AudioSourceBGM->SetMute(levels->MusicMuted);
    if (!levels->MusicMuted) SetBGMVol(levels->Music);

    MuteEffect = levels->EffectsMuted;
    // Muting the source silences effects that are already sounding; MuteEffect keeps new ones from
    // being started.
    AudioSourceEffect->SetMute(MuteEffect);
    if (!MuteEffect) AudioSourceEffect->SetVolume(levels->Effects);
}

void JSoundMgr::PlayEffect(const AudioClip& clip, float vol) {
    // The option is read at each play: at 0.5, an effect with the default volume of 0.6 is passed
    // on at 0.3.
    if (!MuteEffect) AudioSourceEffect->PlayOneShot(clip, EffectOption() * vol);
}

void JSoundMgr::PlayEffect(const std::vector<AudioClip>& clips, float vol) {
    if (!MuteEffect) PlayEffect(Common::JRandom::Select(clips), vol);
}

void JSoundMgr::PlayOneOf(const std::vector<AudioClip>& clips, int idx, float vol) {
    if (!MuteEffect) PlayEffect(At(clips, idx), vol);
}

void JSoundMgr::PlayHeroFireEffect(int idx, float vol) {
    PlayOneOf(HeroFire, idx, vol);
}

void JSoundMgr::PlayEnemyFireMissileEffect(int idx, float vol) {
    PlayOneOf(FireMissile, idx, vol);
}

void JSoundMgr::PlayEnemyMeleeMissileEffect(int idx, float vol) {
    PlayOneOf(FireMissileMelee, idx, vol);
}

void JSoundMgr::PlayEnemyDamagedEffect(int idx, bool isCritical, float vol) {
    PlayOneOf(isCritical ? HitCritical : HitNormal, idx, vol);
}

void JSoundMgr::PlayButtonClick() {
    PlayEffect(ButtonClick);
}

void JSoundMgr::PlayEffectLoop(const AudioClip& clip, float vol) {
    // A loop asked for while muted is dropped, not postponed: the caller has to ask again after
    // unmuting.
    if (MuteEffect) return;
    AudioSourceEffect->Clip = clip;
    AudioSourceEffect->SetLoop(true);
    AudioSourceEffect->SetVolume(EffectOption() * vol);
    AudioSourceEffect->Play();
}

void JSoundMgr::PlayEffectLoopStop(bool forced) {
    if (forced)
        AudioSourceEffect->Stop();
    else
        AudioSourceEffect->SetLoop(false);
}

// Takes the clip by value because the routine outlives the call that made it. Started on JSoundMgr
// itself, it would be ended by the next track change, which stops all routines there.
Routine JSoundMgr::PlaySoundForDealy(AudioClip audioclip, float delay) {
    co_await Seconds(delay);
    Instance()->PlayEffect(audioclip);
}
