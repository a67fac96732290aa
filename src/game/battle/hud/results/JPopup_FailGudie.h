// Tells a player who has lost a chapter which ways to grow stronger are open to him, each with a button that goes
// there.
#pragma once

#include "game/ui/popups/JPopup.h"

class JDungeonData;

class JPopup_FailGudie : public JPopup {
public:
    Ref<Button> ButtonEquipmentUpgrade, ButtonSubSkillUp, ButtonSpeicalSkillUp, ButtonPassiveSkillUp, ButtonGacha;
    Ref<Text> TextTransDesc;

    // Whether he can afford any upgrade right now. The chest does not count.
    static bool GetIsGudied();
    // The equipment part to suggest, or -1.
    static int IsEquipUp();
    static bool IsSubSkillUp();
    static bool IsSpecialSkillUp();
    static bool IsPassiveSkillUp();
    static bool IsGachaUp();

    void Init();
    void InitButtonCallback();
    void InitTransText();
    void InitButtonActive();
    void OnButtonClickedReset();

private:
    void OnPopupStart() override;
    void LeadTo(const Ref<Button>& button, bool JDungeonData::* screen);
};
