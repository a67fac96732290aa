// Plays all of the game's sound: one looping music track, and effects that may overlap freely. It makes itself from the
// template "soundmgr" on first use and survives scene loads. Volumes and mutes come from the player's options.
//
//     JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->GetGold);
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>

class AudioSource;

struct BGMByScene {
    std::string SceneName;
    AudioClip BGM;
    bool FadeIn = false;
    float FadeInDuration = 0;
};

struct BGMInfo {
    AudioClip BGM;
    float Volume = 1;
};

// The player's volumes, each from 0 to 1, and mutes.
struct SoundLevels {
    float Music = 1, Effects = 1;
    bool MusicMuted = false, EffectsMuted = false;
};

class JSoundMgr : public Component {
public:
    static constexpr float EffectVolume = 0.6f;
    // The levels of the player's options, which fill it in; nothing while there are none. While it is empty, or gives
    // nothing, sound plays at full volume and Refresh changes nothing.
    static inline std::optional<SoundLevels> (*ReadLevels)() = nullptr;

    std::vector<BGMByScene> BGMs;
    // Every track that may be played.
    std::vector<BGMInfo> UseingBgms;
    AudioClip BGMLobby, BGMTutorial, BGMGameNormal, BGMGameElite, BGMGameBoss, BGMGameFinalBoss, BGMGameFinalBigBoss,
        BGMGameBossMode, BGMGameSpecial, BGMGameSupporter;

    // Screens
    AudioClip ButtonClick, StageClear, Equip, StartGame, PlayDungeon, PlayerLevelup, SkillLevelupButton,
        SkillLevelupEffect, BossBattleDoubleSelet, SkillCardSelect, SkillCardMoving, CardFlip, ShowGotItem;
    AudioClip BoxOpen, Gacha_1, Gacha_2, Gacha_3, Gacha_4, Gacha_5, Gacha_6, Gacha_7, Gacha_8, Gacha_9;
    // Battle
    AudioClip HeroMoving, HeroDying, HeroResurrection, HeroHeal, HeroPowerup, HeroAppear, HeroDisappear;
    AudioClip MultiHit, ThunderBolt, JumpUp, JumpLanded, MissileDivision, Bomb, Aiming, HitWall;
    AudioClip Death, Stun, CloakingOn, CloakingOff, PortalOpen;
    AudioClip DropEquipment, DropMagicStone, GetEquipment, GetMagicStone, GetGold;
    std::vector<AudioClip> HitHero, HeroFire, FireMissile, FireMissileMelee, HitNormal, HitCritical, Dying;

    Ref<AudioSource> AudioSourceBGM, AudioSourceEffect;
    bool MuteEffect = false;
    // The name of the current track, or the empty text.
    std::string CurSound;
    // Makes the next PlayBGMByScene do nothing.
    bool LockChangeBGMByScene = false;

    // Empty when the template is missing.
    static Ref<JSoundMgr> Instance();

    // These return whether a track was started. The current one restarts only when `forced`.
    bool PlayBGMByScene(bool forced = false);
    bool PlayBGM(std::string_view clipName, bool forced = false);
    bool PlayBGM(const AudioClip& clip, bool forced = false);
    void StopBGM(bool clearCurSound = false);
    void SetBGMVol(float vol);
    // In game time. Starting a track ends any fade.
    void FadeInBgm(float duration, float delay = 0);
    void FadeOutBgm(float duration, float delay = 0);
    // Applies the options to both sources.
    void Refresh();

    void PlayEffect(const AudioClip& clip, float vol = EffectVolume);
    // One of the clips, at random.
    void PlayEffect(const std::vector<AudioClip>& clips, float vol = EffectVolume);
    void PlayHeroFireEffect(int idx, float vol = EffectVolume);
    void PlayEnemyFireMissileEffect(int idx, float vol = EffectVolume);
    void PlayEnemyMeleeMissileEffect(int idx, float vol = EffectVolume);
    void PlayEnemyDamagedEffect(int idx, bool isCritical, float vol = EffectVolume);
    void PlayButtonClick();
    // There is one loop at a time, and its volume also scales the effects played after it.
    void PlayEffectLoop(const AudioClip& clip, float vol = EffectVolume);
    // Unless `forced`, the current pass plays to its end.
    void PlayEffectLoopStop(bool forced = false);
    // For the caller to start on its own object.
    static Routine PlaySoundForDealy(AudioClip audioclip, float delay = 0);

private:
    void OnCreate() override;

    const BGMInfo* FindTrack(std::string_view clipName) const;
    void PlayOneOf(const std::vector<AudioClip>& clips, int idx, float vol);
    Routine FadeIn(float duration, float delay);
    Routine FadeOut(float duration, float delay);
    Routine Fade(float from, float to, float duration);
};
