/*
 * Reuses a screen that is already among its parent's children, and replaces a button's listeners
 * instead of piling them up.
 */
#include "game/ui/ScreenWiring.h"

#include "engine/widgets/controls/Button.h"
#include "game/framework/sound/JSoundMgr.h"

namespace ScreenWiring {

Ref<SceneObject> Show(const Ref<SceneObject>& res, const Ref<SceneObject>& parent) {
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child->Name != res->Name) continue;
        child->SetAsLastSibling();
        child->SetActive(true);
        return child;
    }
    const Ref<SceneObject> screen = Instantiate(res, parent);
    // The search above goes by name, so without this the next call might miss the copy and make
    // another.
    screen->Name = res->Name;
    return screen;
}

void Wire(const Ref<Button>& button, const Action<>& action) {
    button->OnClick.RemoveAll();
    button->OnClick.Add(action);
}

void WireWithClick(const Ref<Button>& button, const Action<>& action) {
    // Wire clears the list first, so the sound comes before the action.
    Wire(button, [] { JSoundMgr::Instance()->PlayButtonClick(); });
    button->OnClick.Add(action);
}

} // namespace ScreenWiring
