/*
 * Fills a single shared panel with an item's options and places it inside the screen. Show makes
 * it active but transparent, and the routine SetClampPos reveals it a frame later, once its size
 * is known.
 */
#include "game/ui/icons/equipment/UI_PopupEquipOption.h"

#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "game/ui/JApp.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/icons/IconParts.h"

COMPONENT(UI_PopupEquipOption, Component, TextMainOption, ObjSubOptions, TextSubOptions, Button, CanvasGroup,
          RectContents)

namespace {

constexpr float HalfWorldUnitsPerUiUnit = 0.01f * 0.5f;

// Half of the free space is the farthest the centre may go from the middle: a room of 1080 and a
// size of 400 give 680 * 0.005 = 3.4, so 10 becomes 3.4 and -10 becomes -3.4. The size must not
// exceed the room.
float HeldWithin(float position, float room, float size) {
    const float limit = (room - size) * HalfWorldUnitsPerUiUnit;
    return position < -limit ? -limit : position > limit ? limit : position;
}

} // namespace

void UI_PopupEquipOption::CreateIfAbsent(const Ref<SceneObject>& parent) {
    if (!Instance) Instantiate(Templates::Load("UI/Icon/equip_option"), parent);
}

void UI_PopupEquipOption::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "popup_equip_option", Button);
    Object().SetActive(false);
}

void UI_PopupEquipOption::OnStart() {
    Button->OnClick.Add({this, [this] { Show(false); }});
}

void UI_PopupEquipOption::Show(bool isOn, Vec3 pos, const Shared<EquipData>& data) {
    Object().SetActive(isOn);
    // Closing needs no item, but opening does: `data` is dereferenced below.
    if (!isOn) return;
    Object().SetAsLastSibling();
    CanvasGroup->Alpha = 0;
    Icons::ShowOptions(*data, *TextMainOption, ObjSubOptions, TextSubOptions);
    StartRoutine(SetClampPos(pos));
}

Routine UI_PopupEquipOption::SetClampPos(Vec3 pos) {
    co_await NextFrame();
    LayoutElement::UpdateAll(); // for the panel to have its size, also when it was filled between frames
    const Vec2 size = RectContents->Rect().Size();
    CanvasGroup->Alpha = 1;
    SetPosition({HeldWithin(pos.X, Common::JApp::GetRealWidth(), size.X),
                 HeldWithin(pos.Y, Common::JApp::GetRealHeight(), size.Y), pos.Z});
    // Set after the panel has moved, so the button is centred on the world's origin wherever the
    // panel stands.
    Button->SetPosition({});
}
