/*
 * Compares the screen's width with MinWidth and makes two independent adjustments, each behind its
 * own flag: one to the column's side padding, one to the scroll view.
 */
#include "game/ui/widgets/layout/UI_SpaceFixer.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/LinearLayout.h"
#include "game/ui/JApp.h"

COMPONENT(UI_SpaceFixer, Component, UseVerticalLayout, OPTIONAL(VerticalLayout), PaddingBaseLeft, PaddingBaseRight,
          FlexibleLockHorizontal, MinWidth, OPTIONAL(ScrollRect))

void UI_SpaceFixer::OnStart() {
    const float width = Common::JApp::GetRealWidth();
    if (UseVerticalLayout && MinWidth > width) {
        const int extra = TruncateToInt(Common::JApp::GetAdderHalfWidth());
        Insets padding = VerticalLayout->Padding();
        // Worked out from the base values, while the top and bottom insets stay as they are.
        padding.Left = PaddingBaseLeft - extra;
        padding.Right = PaddingBaseRight - extra;
        VerticalLayout->SetPadding(padding);
    }
    // VerticalLayout and ScrollRect are optional only while the flags that use them are off.
    if (!FlexibleLockHorizontal) return;
    // At exactly MinWidth the view keeps its sideways scrolling.
    if (width > MinWidth)
        ScrollRect->Horizontal = false;
    else if (ScrollRect->Bar)
        ScrollRect->Bar->AutoHide = true;
}
