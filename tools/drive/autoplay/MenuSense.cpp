#include "drive/autoplay/MenuSense.h"

#include "drive/Targets.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/pointer/HitTest.h"

namespace {

// By preference. Declining comes before agreeing, so that it never pays for a revival or watches an ad.
constexpr const char* WaysOn[] = {
    "ButtonNo",
    "ButtonOk",
    "ButtonClose",
};

bool CanTap(SceneObject& object) {
    const Ref<Button> button = object.FindInParents<Button>();
    return (!button || button->Interactable) && HitTest::IsReachable(object);
}

} // namespace

Ref<SceneObject> NextThingToTap() {
    for (const char* name : WaysOn) {
        std::vector<Ref<SceneObject>> candidates = Targets::Named(name);
        std::erase_if(candidates, [](const Ref<SceneObject>& object) { return !CanTap(*object); });
        // Taking turns gets past a choice that needs several picks, without touching the game's generator.
        if (!candidates.empty()) return candidates[Time::Frame / Time::FramesPerSecond % candidates.size()];
    }
    return {};
}
