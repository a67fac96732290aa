/*
 * Combines the groups found from an object up through its ancestors: AlphaOf multiplies their
 * alphas, and AllowsInteraction fails at the first that is not interactable. Disabled groups are
 * passed over, and a null object gives 1 and true.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/Reflect.h"

COMPONENT(CanvasGroup, Component, Alpha, Interactable, BlocksPointer)

float CanvasGroup::AlphaOf(const SceneObject* object) {
    float alpha = 1;
    for (; object; object = object->ParentPointer())
        if (const auto* group = object->ComponentPointer<CanvasGroup>(); group && group->IsEnabled())
            alpha *= group->Alpha;
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    for (; object; object = object->ParentPointer())
        if (const auto* group = object->ComponentPointer<CanvasGroup>();
            group && group->IsEnabled() && !group->Interactable)
            return false;
    return true;
}
