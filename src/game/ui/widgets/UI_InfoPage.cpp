/*
 * Blanks and hides the labels at setup; later each text written through SetText brings its label
 * into view.
 */
#include "game/ui/widgets/UI_InfoPage.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"

COMPONENT(UI_InfoPage, Component, Text)

void UI_InfoPage::Init() {
    for (int i = 0; i < Count(Text); ++i) {
        SetText(i, "");
        // Hiding has to follow SetText, which activates the label.
        Text[i]->Object().SetActive(false);
    }
}

void UI_InfoPage::SetText(int idx, const std::string& desc, int pontSize) {
    if (Text.empty()) return;
    class Text& label = *At(Text, idx);
    label.SetText(desc);
    label.SetFontSize(float(pontSize));
    label.Object().SetActive(true);
}
