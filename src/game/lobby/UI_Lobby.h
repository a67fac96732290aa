// The middle of the lobby: the hero in what she wears, her companion, the name of her preset, and the sky and the
// portal card, which follow the difficulty.
#pragma once

#include "game/framework/Singleton.h"

class ClipPlayer;
class SpineRenderer;
class Text;

class UI_Lobby : public Singleton<UI_Lobby> {
public:
    Ref<SceneObject> SlotHero, SlotSupporter, ObjPresetName;
    Ref<ClipPlayer> CenterCard, AniLobby;
    Ref<Text> TextPresetName;
    Ref<SpineRenderer> Hero, Supporter;
    bool StartWithHeroAppear = false;

    void RepackHero(int hid);
    void RefreshPresetName();
    void SetLobbyAnimation(int idx, bool isTransition = false);
    void SetCardAnimation(int idx);
    void CardPerformance(bool enable);
    // Brings the card in front of the figures, or puts it back behind them.
    void CardEffectSortingOrder(bool enable);
    void SetHeroWithAppearPerformance(float delay);
    // The chapter's card stands for the start: a tap on it is a tap on Start.
    void PressStart();
    void SpeechChangeForStart(bool) {}

    // "normal", "hard" or "hell", as the clips are named.
    static const char* DifficultyName(int diff);

private:
    void OnStart() override;

    void SetHeroes();
    Routine FadeInHero(float delay);
};
