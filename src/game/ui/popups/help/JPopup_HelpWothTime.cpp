/*
 * Fills up to four text slots and, on each update, counts down until the Yes button may appear.
 */
#include "game/ui/popups/help/JPopup_HelpWothTime.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/popups/help/HelpSlots.h"

COMPONENT(JPopup_HelpWothTime, JPopup, Content_1, Content_2, Content_3, Content_4, ObjEmpty_1, ObjEmpty_2,
          OPTIONAL(ObjEmpty_3), OPTIONAL(ObjEmpty_4), TextButtonBlock, ObjSp, ObjGold, TextSp, TextSpValue,
          TextGoldValue, ImgGold, WaitTime)

void JPopup_HelpWothTime::SetContent_1(const std::string& text) {
    HelpSlots::ShowText(Content_1, text);
}

void JPopup_HelpWothTime::SetContent_2(const std::string& text) {
    HelpSlots::ShowText(Content_2, text, ObjEmpty_1);
}

void JPopup_HelpWothTime::SetContent_3(const std::string& text) {
    HelpSlots::ShowText(Content_3, text);
}

void JPopup_HelpWothTime::SetContent_4(const std::string& text) {
    HelpSlots::ShowText(Content_4, text, ObjEmpty_2);
}

void JPopup_HelpWothTime::OnUpdate() {
    JPopup::OnUpdate();
    // An active Yes button ends the work here, so the countdown runs only if the maker has hidden
    // the button.
    if (ButtonYes->Object().IsActiveSelf()) return;
    if (Timer > WaitTime) {
        ButtonYes->Object().SetActive(true);
        TextButtonBlock->Object().SetActive(false);
    } else {
        // The rest is cut to whole seconds: with WaitTime 5 and Timer 1.2 it shows 3, and during
        // the last second 0.
        TextButtonBlock->SetText(OrvikTrans::Str("{0}초 후 확인 버튼이 나타납니다.", TruncateToInt(WaitTime - Timer)));
    }
}
