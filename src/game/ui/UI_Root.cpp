/*
 * Sets up a scene's canvas: it publishes its object as Root, indexes the listed modules by key,
 * and makes the two waiting overlays, hidden, and the help popup. ShowNetBackImage then switches
 * an overlay on and sets IsOnNetworking, which the hook reads to keep the back key from the
 * screens.
 */
#include "game/ui/UI_Root.h"

#include "base/Hooks.h"
#include "base/StaticReset.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/ui/CanvasMatch.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/UI_RootFront.h"

RECORD(UI_Pair, key, o)
COMPONENT(UI_Root, Component, ui_modules, UseAutoMatch)

namespace {

bool TakesBackKey() {
    // Without a root the screens do not take the key either.
    return UI_Root::Instance && !UI_Root::Instance->IsOnNetworking;
}

} // namespace

FILL_HOOK(JHardwareKeyListener::ScreensTakeKey, TakesBackKey)

Ref<SceneObject> UI_Root::Root;
OrderedMap<std::string, Ref<SceneObject>> UI_Root::modules;
STATIC_RESET(UI_Root::Root = nullptr)

void UI_Root::ShowNetBackImage(bool isOn, BackImageType imageType) {
    IsOnNetworking = isOn;
    if (!isOn) {
        NetBackImage->SetActive(false);
        SmeltryImage->SetActive(false);
        return;
    }
    const Ref<SceneObject> overlay = imageType == BackImageType::SmeltryImage ? SmeltryImage : NetBackImage;
    overlay->SetActive(true);
    // The front canvas would otherwise cover the overlay, which was made under this one.
    if (UI_RootFront::Instance) overlay->SetParent(UI_RootFront::Root, Keep::LocalPlacement);
    overlay->SetAsLastSibling();
}

void UI_Root::SetCanvasScalerMatch() {
    MatchCanvasToCamera(Object());
}

Ref<SceneObject> UI_Root::GetUIModule(std::string_view key) {
    return modules.at(key);
}

void UI_Root::OnCreate() {
    Singleton::OnCreate();
    Root = Object();
    // The map is static, so a former root's modules must go before this one's are added.
    modules.clear();
    for (const UI_Pair& module : ui_modules)
        modules.Add(module.key, module.o);
    NetBackImage = MakeOverlay("UI/Popup/net_back_image");
    SmeltryImage = MakeOverlay("UI/Event/event_miracle_popup_loading");
    UI_PopupHelp::CreateIfAbsent(Root);
}

void UI_Root::OnResize() {
    if (UseAutoMatch) SetCanvasScalerMatch();
}

Ref<SceneObject> UI_Root::MakeOverlay(std::string_view path) const {
    const Ref<SceneObject> overlay = Instantiate(Templates::Load(path), Object());
    overlay->SetActive(false);
    return overlay;
}
