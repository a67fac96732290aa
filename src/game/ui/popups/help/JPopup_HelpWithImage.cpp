/*
 * Fills a guide of texts and two pictures, turning each slot on as its content is set. Slots left
 * unset are not touched, and calling a setter again replaces the content.
 */
#include "game/ui/popups/help/JPopup_HelpWithImage.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "game/ui/popups/help/HelpSlots.h"

COMPONENT(JPopup_HelpWithImage, JPopup, Content_1, Content_2, Content_3, Content_4, Content_5, Content_6, ObjEmpty_1,
          ObjEmpty_2, ObjEmpty_3, ObjEmpty_4, ObjEmpty_5, Image_1, Image_2, ObjImage_1, ObjImage_2, UseScrollBar,
          OPTIONAL(Scroll), OPTIONAL(Bar))

void JPopup_HelpWithImage::SetContent_1(const std::string& text) {
    HelpSlots::ShowText(Content_1, text);
}

void JPopup_HelpWithImage::SetContent_2(const std::string& text) {
    HelpSlots::ShowText(Content_2, text, ObjEmpty_1);
}

// A picture turns on its frame as well as the image, and takes a spacer number of its own.
void JPopup_HelpWithImage::SetImage_1(Sprite sprite) {
    HelpSlots::ShowPicture(ObjImage_1, Image_1, sprite, ObjEmpty_2);
}

void JPopup_HelpWithImage::SetContent_3(const std::string& text) {
    HelpSlots::ShowText(Content_3, text);
}

// The first picture uses ObjEmpty_2, so text 4 brings ObjEmpty_3 and text 6 ObjEmpty_5.
void JPopup_HelpWithImage::SetContent_4(const std::string& text) {
    HelpSlots::ShowText(Content_4, text, ObjEmpty_3);
}

void JPopup_HelpWithImage::SetImage_2(Sprite sprite) {
    HelpSlots::ShowPicture(ObjImage_2, Image_2, sprite, ObjEmpty_4);
}

void JPopup_HelpWithImage::SetContent_5(const std::string& text) {
    HelpSlots::ShowText(Content_5, text);
}

void JPopup_HelpWithImage::SetContent_6(const std::string& text) {
    HelpSlots::ShowText(Content_6, text, ObjEmpty_5);
}
