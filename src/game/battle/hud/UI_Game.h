// The head-up display of the battle. It has no logic of its own: the battle calls its setters.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class FPSDisplay;
class Skeleton;
class Text;
class UI_GameResult;
class UI_Gauge;

class UI_Game : public Singleton<UI_Game> {
public:
    Ref<FPSDisplay> fps;
    Ref<UI_Gauge> GaugeExp, BossGauge;
    Ref<Text> TextWave, TextGold, TextTransKilledMonster;
    Ref<Button> ButtonPause;
    Ref<Skeleton> EffectLevelup, EffectLevelupSpecial;
    Ref<UI_GameResult> ResPopupGameResult, ResPopupGameResultMini;

    float GetScreenMultiValue() const;

    void SetBossMaxHp(int64_t hp);
    void IncBossMaxHp(int64_t hp);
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

    void SetScoreText(int64_t score);
    void SetScoreTextForDodge(int64_t score);
    void SetMonsterText(int monsterCount, int allCount);
    void SetTimer(float remainTime, bool isDodge);

    void SetMapButton(bool enable);
    void SetDpsViewer(bool enable);
    void SetSkillLevelupButton(bool enable);

    // The caller fills it in the same frame.
    Ref<UI_GameResult> ShowGameResult(bool isMini);
};
