// The head-up display of the battle. It has no logic of its own: the battle calls its setters. Each wave has a new one.
// The buttons of test play are in UI_GameTesting.cpp.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class FPSDisplay;
class ImageToggleGroup;
class InputField;
class Skeleton;
class Text;
class UI_GamePause;
class UI_GameResult;
class UI_Gauge;

class UI_Game : public Singleton<UI_Game> {
public:
    Ref<FPSDisplay> fps;
    Ref<UI_Gauge> GaugeExp, GaugeSpecialExp, BossGauge;
    Ref<Text> TextLv, TextWave, TextGold, TextScore, TextDodgeScore, TextTimer, TextTransKilledMonster;
    Ref<Text> TextPower, TextTransScore, TextTransMonster;
    Ref<Text> BossNameText, TextBossLv, TextFuryTimer, TextFury;
    Ref<ImageToggleGroup> BossAttribute;
    Ref<Button> ButtonPause;
    Ref<Skeleton> EffectLevelup, EffectLevelupSpecial;
    Ref<UI_GamePause> ResPopupGamePause;
    Ref<UI_GameResult> ResPopupGameResult, ResPopupGameResultMini;

    Ref<Button> ButtonSkillLevelup, ButtonMap;
    Ref<InputField> InputEid;
    Ref<class DpsViewer> DpsViewer;

    int ScreenWidth = 0, ScreenHeight = 0;
    float CanvasWidth = 0, CanvasHeight = 0;
    int64_t MaxHpBoss = 0, CurHpBoss = 0;

    float GetScreenMultiValue() const { return float(ScreenWidth) / CanvasWidth; }

    void SetBossMaxHp(int64_t hp) { MaxHpBoss = CurHpBoss = hp; }
    void IncBossMaxHp(int64_t hp) { SetBossHp(CurHpBoss + hp, MaxHpBoss + hp); }
    void SetBossHp(int64_t hp, int64_t maxhp);
    // A negative amount is a heal.
    void DecBossHp(int64_t hp);
    void SetBossName(const std::string& affixes, const std::string& name, bool isNoTrans);
    // Shows or hides the icon of the boss's element.
    void SetBossAttribute(bool isShown, std::string_view attr);
    void SetBossLevel(int level);
    void SetBossFuryTimer(bool active, float remainTime);

    // The gauge runs full `loopingCnt` times, with one of the actions each time, and then stops at exp / max.
    void SetExp(int exp, int max, int loopingCnt, bool directly, const std::vector<Action<>>& loopingActions);
    void SetSpecialExp(int exp, int max, int loopingCnt, bool directly, const std::vector<Action<>>& loopingActions);
    void SetLevel(int level, int maxlevel);

    // Each of these three does nothing outside its mode.
    void SetScoreText(int64_t score);
    void SetScoreTextForDodge(int64_t score);
    void SetMonsterText(int monsterCount, int allCount);
    void SetTimer(float remainTime, bool isDodge);

    // The caller fills these in the same frame.
    Ref<UI_GameResult> ShowGameResult(bool isMini);
    Ref<UI_GamePause> ShowGamePause();

    void ShowFps();
    void SetMapButton(bool enable);
    void SetDpsViewer(bool enable);
    void SetSkillLevelupButton(bool enable);

private:
    void OnCreate() override;
    void OnStart() override;
    void Pause();
};
