// The welcome gacha's popup: the draws taken out of 100, and the time left until the next ten free draws.
#pragma once

#include "game/ui/popups/JPopup.h"

class Text;

class UI_PopupWelcomeGacha : public JPopup {
public:
    Ref<Text> TextRemainCount, TextRemainTime;

    // The reply of "welcome_gacha".
    static void OnGacha(const class Value& reply);

protected:
    void OnPopupStart() override;
    void OnUpdate() override;
};
