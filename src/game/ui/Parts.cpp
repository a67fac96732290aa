#include "game/ui/Parts.h"

#include "game/framework/sound/JSoundMgr.h"

namespace Ui {

void Show(const Ref<SceneObject>& part, bool isShown) {
    if (part) part->SetActive(isShown);
}

void ClickSound() {
    if (const Ref<JSoundMgr> sound = JSoundMgr::Instance()) sound->PlayButtonClick();
}

} // namespace Ui
