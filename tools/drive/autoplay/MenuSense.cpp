#include "drive/autoplay/MenuSense.h"

#include "base/data/Lists.h"
#include "base/text/Strings.h"
#include "drive/Targets.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/pointer/HitTest.h"

namespace {

// The names of buttons, by preference; those of one entry are equally good. Declining comes before agreeing, so that
// it never pays for a revival. It does take the free one, which is that popup's other button.
constexpr std::string_view WaysOn[] = {
    "NextLine",
    "Floor1",
    "ButtonOpen",
    "Card1 Card2 Card3 Card4",
    "popup_supporter/ButtonYes",
    "ButtonNo",
    "ButtonOk ButtonOK",
    "ButtonComplete",
    "ButtonSelect",
    "ButtonStart",
    "OpenNode",
    "ButtonExit",
    "ButtonClose",
};

// It buys nothing, so the merchant's only question is whether it really wants to leave.
constexpr std::string_view LeavingTheMerchant = "ButtonYes";

bool CanTap(SceneObject& object) {
    const Ref<Button> button = object.FindInParents<Button>();
    return (!button || button->IsInteractable()) && HitTest::IsReachable(object);
}

} // namespace

Ref<SceneObject> WayOn::OneOf(std::string_view names) {
    std::vector<Ref<SceneObject>> candidates;
    for (const std::string& name : Split(names, ' '))
        Append(candidates, Targets::Named(name));
    std::erase_if(candidates, [](const Ref<SceneObject>& object) { return !CanTap(*object); });
    if (candidates.empty()) return {};
    const Ref<SceneObject> choice = candidates[taps[names]++ % candidates.size()];
    Log::Info("autoplay taps " + choice->Path());
    return choice;
}

Ref<SceneObject> WayOn::Next() {
    if (!Targets::Named("popup_merchant_shop").empty())
        if (const Ref<SceneObject> yes = OneOf(LeavingTheMerchant)) return yes;
    for (std::string_view names : WaysOn)
        if (const Ref<SceneObject> choice = OneOf(names)) return choice;
    return {};
}
