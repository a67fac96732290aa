// The card of one battle mode: its name, what unlocks it, and how many entries are left.
#pragma once

#include "engine/scene/Component.h"
#include "game/modes/select/SelectedMode.h"

class Button;
class Text;

class UI_IconModeSelect : public Component {
public:
    Ref<Button> ButtonModeSelect;
    Ref<SceneObject> ObjLock, ObjCheckNew;
    Ref<Text> TextTransTitle, TextTransStamina, TextTransStaminaDesc, TextTransLockDesc, TextTransBeta;
    bool IsSeeStaminaText = true, IsSeeStaminaDesc = false;
    bool IsSeeRefillTime = true; // the entries line counts down
    bool IsRankingMode = false;
    // The hour of the daily refresh in Korea, where the server's day begins; the card names it on the player's clock.
    int StaminaResetHour = 0;
    SelectedMode SelectedBattleType = SelectedMode::abyss;

    void Init() { RefreshIcon(); }
    void RefreshIcon();
    void CalcStamina();

private:
    void OnStart() override { Init(); }
    void OnUpdate() override { CalcStamina(); }

    void WriteTexts();
    void ShowLock();
    std::string Description() const;
};
