/*
 * Fills a help page slot by slot: a setter writes the text and turns its label on, and the even
 * ones also turn on a spacer. The setters are independent, so a page may fill as many slots as it
 * needs, in any order. None of them hides a slot again, and an empty text still turns its label
 * on.
 */
#include "game/ui/popups/help/JPopup_Help.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/popups/help/HelpSlots.h"

COMPONENT(JPopup_Help, JPopup, Content_1, Content_2, Content_3, Content_4, Content_5, Content_6, Content_7, Content_8,
          Content_9, Content_10, Content_11, Content_12, Content_13, Content_14, Content_15, Content_16, ObjEmpty_1,
          ObjEmpty_2, ObjEmpty_3, ObjEmpty_4, ObjEmpty_5, ObjEmpty_6, ObjEmpty_7, ObjEmpty_8)

void JPopup_Help::SetContent_1(const std::string& text) {
    HelpSlots::ShowText(Content_1, text);
}

// The spacer's number is half the slot's: slot 2 brings ObjEmpty_1, slot 6 brings ObjEmpty_3.
void JPopup_Help::SetContent_2(const std::string& text) {
    HelpSlots::ShowText(Content_2, text, ObjEmpty_1);
}

void JPopup_Help::SetContent_3(const std::string& text) {
    HelpSlots::ShowText(Content_3, text);
}

void JPopup_Help::SetContent_4(const std::string& text) {
    HelpSlots::ShowText(Content_4, text, ObjEmpty_2);
}

void JPopup_Help::SetContent_5(const std::string& text) {
    HelpSlots::ShowText(Content_5, text);
}

void JPopup_Help::SetContent_6(const std::string& text) {
    HelpSlots::ShowText(Content_6, text, ObjEmpty_3);
}

void JPopup_Help::SetContent_7(const std::string& text) {
    HelpSlots::ShowText(Content_7, text);
}

void JPopup_Help::SetContent_8(const std::string& text) {
    HelpSlots::ShowText(Content_8, text, ObjEmpty_4);
}

void JPopup_Help::SetContent_9(const std::string& text) {
    HelpSlots::ShowText(Content_9, text);
}

void JPopup_Help::SetContent_10(const std::string& text) {
    HelpSlots::ShowText(Content_10, text, ObjEmpty_5);
}

void JPopup_Help::SetContent_11(const std::string& text) {
    HelpSlots::ShowText(Content_11, text);
}

void JPopup_Help::SetContent_12(const std::string& text) {
    HelpSlots::ShowText(Content_12, text, ObjEmpty_6);
}

void JPopup_Help::SetContent_13(const std::string& text) {
    HelpSlots::ShowText(Content_13, text);
}

void JPopup_Help::SetContent_14(const std::string& text) {
    HelpSlots::ShowText(Content_14, text, ObjEmpty_7);
}

void JPopup_Help::SetContent_15(const std::string& text) {
    HelpSlots::ShowText(Content_15, text);
}

// The last pair follows the same rule, 16 with ObjEmpty_8. A further pair would need two labels, a
// spacer and their entries in the COMPONENT list.
void JPopup_Help::SetContent_16(const std::string& text) {
    HelpSlots::ShowText(Content_16, text, ObjEmpty_8);
}
