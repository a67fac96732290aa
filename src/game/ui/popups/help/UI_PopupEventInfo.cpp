/*
 * Fills an event notice of six texts and one picture, turning on each slot that gets content, and
 * lets the caller switch the title.
 */
#include "game/ui/popups/help/UI_PopupEventInfo.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/popups/help/HelpSlots.h"

COMPONENT(UI_PopupEventInfo, JPopup, Content_1, Content_2, Content_3, Content_4, Content_5, Content_6, ObjEmpty_1,
          OPTIONAL(ObjEmpty_2), ObjEmpty_3, OPTIONAL(ObjEmpty_4), ObjEmpty_5, Image_1, ObjTitle, ObjImage_1)

void UI_PopupEventInfo::SetContent_1(const std::string& text) {
    HelpSlots::ShowText(Content_1, text);
}

void UI_PopupEventInfo::SetContent_2(const std::string& text) {
    HelpSlots::ShowText(Content_2, text, ObjEmpty_1);
}

// The spacer below the picture is optional; ShowPicture skips it when it is absent.
void UI_PopupEventInfo::SetImage_1(Sprite sprite) {
    HelpSlots::ShowPicture(ObjImage_1, Image_1, sprite, ObjEmpty_2);
}

void UI_PopupEventInfo::SetContent_3(const std::string& text) {
    HelpSlots::ShowText(Content_3, text);
}

// Text 4 brings ObjEmpty_3, because ObjEmpty_2 belongs to the picture.
void UI_PopupEventInfo::SetContent_4(const std::string& text) {
    HelpSlots::ShowText(Content_4, text, ObjEmpty_3);
}

void UI_PopupEventInfo::SetContent_5(const std::string& text) {
    HelpSlots::ShowText(Content_5, text);
}

void UI_PopupEventInfo::SetContent_6(const std::string& text) {
    HelpSlots::ShowText(Content_6, text, ObjEmpty_5);
}

// Unlike the slot setters, this one can also hide its object.
void UI_PopupEventInfo::SetUseTitle(bool active) {
    ObjTitle->SetActive(active);
}
