/*
 * Shows a text window at a world position in two steps. Show fills in the chosen window and parks
 * the whole popup far away; a frame later SetPositionArea, which can then read the window's size,
 * clamps the window to the screen and brings the popup back. Each opening sets the parent and the
 * texts afresh.
 */
#include "game/ui/UI_PopupHelp.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"

COMPONENT(UI_PopupHelp, Component, Title, Contents, Window, Title2, Contents2, Window2, Button)

namespace {

constexpr Vec3 OffScreen{3000, 3000};
constexpr float EdgeMargin = 13.5f;

void Write(Text& label, const std::string& text) {
    label.SetText(text);
    label.Object().SetActive(!text.empty());
}

} // namespace

void UI_PopupHelp::CreateIfAbsent(const Ref<SceneObject>& parent) {
    if (!Instance) Instantiate(Templates::Load("UI/Popup/popup_help"), parent);
}

void UI_PopupHelp::Show(bool isOn, Vec3 pos, const std::string& title, const std::string& contents, bool isSecond,
                        bool isRootFront) {
    Object().SetParent(isRootFront ? UI_RootFront::Root : UI_Root::Root, Keep::LocalPlacement);
    Object().SetActive(isOn);
    // The second window goes too, or the next opening of the first would bring it back.
    if (!isOn) return Window2->SetActive(false);

    const Ref<SceneObject> window = isSecond ? Window2 : Window;
    Write(isSecond ? *Title2 : *Title, title);
    Write(isSecond ? *Contents2 : *Contents, contents);
    window->SetActive(true);
    window->SetLocalPosition({});
    Object().SetAsLastSibling();
    Button->SetPosition(window->Position());
    // The popup has to stay active for its layout and its routine to run, so it is moved away
    // instead of hidden.
    SetPosition(OffScreen);
    StartRoutine(SetPositionArea(pos, window));
}

void UI_PopupHelp::ShowWithConvertStr(bool isOn, Vec3 pos, const std::string& title, const std::string& contents,
                                      bool isSecond, bool isRootFront) {
    const auto translated = [](const std::string& text) { return text.empty() ? text : OrvikTrans::ConvertStr(text); };
    Show(isOn, pos, translated(title), translated(contents), isSecond, isRootFront);
}

void UI_PopupHelp::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "popup_help", Button);
    Object().SetActive(false);
}

void UI_PopupHelp::OnStart() {
    Button->OnClick.Add({this, [this] { Show(false, {}); }});
}

// The window stays off the screen for a frame, until the layout has given it its size.
Routine UI_PopupHelp::SetPositionArea(Vec3 pos, Ref<SceneObject> window) {
    co_await NextFrame();
    LayoutElement::UpdateAll();
    const Vec3 point = UI_Root::Root->ToLocal(pos);
    // How far the window may lie from the middle on each axis. On a root 1000 wide, a window of
    // 200 gets (1000 - 200) / 2 - 13.5 = 386.5, so a press at 450 is pulled back to 386.5.
    const Vec2 reach = (UI_Root::Root->Rect().Size() - window->Rect().Size()) / 2 - Vec2(EdgeMargin, EdgeMargin);
    window->SetLocalPosition({Max(Min(point.X, reach.X), -reach.X), Max(Min(point.Y, reach.Y), -reach.Y), point.Z});
    // Undoes OffScreen last, so that the window comes into view only at its final place.
    Object().SetLocalPosition({});
}
