// The registry, and the makers of plain questions and notices.
#include "game/ui/popups/JPopupMgr.h"

#include "base/Hooks.h"
#include "base/StaticReset.h"
#include "base/text/Format.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_World.h"
#include "game/ui/popups/JPopup.h"

COMPONENT(JPopupMgr, Component)

Event<> JPopupMgr::NicknamePopupClosed;
// The event is static and so belongs to no single manager; its listeners are dropped on a static
// reset, not when a popup or a manager goes.
STATIC_RESET(JPopupMgr::NicknamePopupClosed.RemoveAll())

namespace {

// The game cannot start without its tables, so the only way on is out.
void ShowBrokenTablePopup(const std::string& asset, const std::string& error) {
    // A table can fail before any manager exists; nothing is shown then.
    if (!JPopupMgr::Instance) return;
    const std::string message =
        Join("\n", std::vector{OrvikTrans::Str("게임 데이터를 읽을 수 없습니다."), asset, error});
    // The fixed name means that a second table error replaces the first popup. Only OK is offered,
    // since the close button is turned off.
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup("table_error", true, message, false);
    // Quit is added without `clear`, so the button's closing listener stays beside it.
    if (popup) popup->AddListenerOkButton(Application::Quit);
}

} // namespace

FILL_HOOK(Tables::ShowBrokenTable, ShowBrokenTablePopup)

Ref<JPopup> JPopupMgr::GetPopup(const std::string& name) const {
    // A missing name is only logged; the lookup below then returns an empty reference, which
    // callers must test for.
    if (!Popups.contains(name)) JLog::Simple("[Error] popup name {0} is not exists!", name);
    return Popups.GetOr(name);
}

// Without `withDestroy` the name is forgotten but the popup stays open. With it, the popup starts
// to close and its name is free at once, even while it still fades.
void JPopupMgr::RemovePopup(const std::string& name, bool withDestroy) {
    if (const Ref<JPopup> popup = Popups.GetOr(name); popup && withDestroy) popup->TryDestroy();
    Popups.erase(name);
}

void JPopupMgr::ClosePopup(const std::string& name) const {
    if (const Ref<JPopup> popup = Popups.GetOr(name)) popup->TryDestroy();
}

Ref<JPopup> JPopupMgr::MakePopup(const std::string& name, bool useOkButton, const std::string& contents,
                                 bool useCloseButton, bool lockBackKey, bool rootfront) {
    return MakePopup(Preloaded("UI/Popup/popup_flexible"), name, useOkButton, contents, useCloseButton, lockBackKey,
                     rootfront);
}

Ref<JPopup> JPopupMgr::MakePopup(const Ref<JPopup>& res, const std::string& name, bool useOkButton,
                                 const std::string& contents, bool useCloseButton, bool lockBackKey, bool rootfront) {
    // This overload of Open only registers the popup, so the release of its name is hooked up on
    // the next line. The flags that follow must be set before the popup's first frame, because its
    // start picks the back key's action from them.
    const Ref<JPopup> popup = Open(res, name);
    ReleaseWhenClosed(popup);
    popup->SetUseOkButton(useOkButton);
    popup->SetContents(contents);
    popup->SetUseCloseButton(useCloseButton);
    popup->LockNextBackKey = lockBackKey;
    if (rootfront) popup->MoveToFrontRoot();
    return popup;
}

Ref<JPopup> JPopupMgr::MakeCustomPopup(const std::string& res, const std::string& name, bool useOkButton,
                                       const std::optional<std::string>& contents, bool useWorldUI,
                                       bool useWorldFrontUI) {
    const Ref<JPopup> source = Templates::Load<JPopup>(res);
    // The template is loaded by path here rather than taken from the preloader, so a wrong path is
    // reported with its name before anything is opened.
    if (!source) Fail("there is no popup template {0}", res);
    return MakeCustomPopup(source, name, useOkButton, contents, useWorldUI, useWorldFrontUI);
}

Ref<JPopup> JPopupMgr::MakeCustomPopup(const Ref<JPopup>& res, const std::string& name, bool useOkButton,
                                       const std::optional<std::string>& contents, bool useWorldUI,
                                       bool useWorldFrontUI) {
    // The world canvas wins if both flags are set. With neither, or if the chosen root is empty,
    // Open puts the popup under the manager's own object.
    const Ref<JPopup> popup = Open(res, name,
                                   useWorldUI        ? UI_World::Root
                                   : useWorldFrontUI ? UI_WorldFront::Root
                                                     : nullptr);
    ReleaseWhenClosed(popup);
    popup->SetUseOkButton(useOkButton);
    // No value keeps the text of the template, while an empty string replaces it.
    if (contents) popup->SetContents(*contents);
    return popup;
}

Ref<JPopup> JPopupMgr::MakeThreeButtonPopup(const std::string& name, const std::string& title,
                                            const std::string& contents, const std::string& button1,
                                            const std::string& button2, const std::string& button3, bool useButton1Desc,
                                            const std::string& button1Desc, bool useButton2Desc,
                                            const std::string& button2Desc, bool useButton3Desc,
                                            const std::string& button3Desc, bool useCloseButton, bool lockBackKey,
                                            bool rootfront) {
    // Opening by path already arranges the release of the name. Captions 1, 2 and 3 go to the Yes,
    // No and OK buttons in that order, and the template must have a title.
    const Ref<JPopup> popup = Open("UI/Popup/popup_three_button", name);
    popup->TextTitle->SetText(title);
    popup->SetContents(contents);
    popup->SetUseCloseButton(useCloseButton);
    popup->SetTextYesButton(button1);
    popup->SetTextNoButton(button2);
    popup->SetTextOkButton(button3);

    // The text is written even when the slot is hidden, so the template must have slots 0 to 2:
    // writing to a missing slot throws.
    const auto describe = [&](int slot, bool show, const std::string& text) {
        popup->ShowSlot(slot, show);
        popup->SetSlotText(slot, text);
    };
    describe(0, useButton1Desc, button1Desc);
    describe(1, useButton2Desc, button2Desc);
    describe(2, useButton3Desc, button3Desc);

    popup->LockNextBackKey = lockBackKey;
    if (rootfront) popup->MoveToFrontRoot();
    return popup;
}

Ref<JPopup> JPopupMgr::MakeSkipWavePopup(const std::string& name, const std::string& contents, bool anotherLevel) {
    // Slot numbers in this template. The two button slots are shown or hidden together by
    // `anotherLevel`.
    constexpr int FirstLabel = 0, FourthButton = 6, FifthButton = 8;
    const Ref<JPopup> popup = Open(Preloaded("UI/Popup/popup_select_skip_wave"), name);
    popup->SetUseOkButton(false);
    popup->SetContents(contents);
    popup->SetUseCloseButton(false);
    popup->LockNextBackKey = true;
    popup->SetSlotText(FirstLabel, OrvikTrans::Str("{0}층", 1));
    popup->ShowSlot(FourthButton, anotherLevel);
    popup->ShowSlot(FifthButton, anotherLevel);
    return popup;
}

// A developer shortcut: R refreshes the current skill popup, and only when the configuration
// exists and is marked as development.
void JPopupMgr::OnUpdate() {
    if (JConfig::Instance && JConfig::Instance->IsDev && Input::WasKeyPressed(Key::R))
        CurrentSkillPopupRefreshForTest();
}

Ref<JPopup> JPopupMgr::Open(const Ref<JPopup>& res, const std::string& name, const Ref<SceneObject>& parent) {
    // The previous holder must go first, because this also erases the name; done after the
    // registration below, it would close the new popup.
    RemovePopup(name, true);
    // Pages are added to the main canvas as they open, and would cover the manager's popups.
    if (!parent && Object().Parent()) Object().SetAsLastSibling();
    const Ref<JPopup> popup = Instantiate(res, parent ? parent : Ref<SceneObject>(Object()));
    // The name has to be in place before the popup starts, since its back-key layer is held under
    // it, and before ReleaseWhenClosed, which reads it.
    popup->MyName = name;
    Popups[name] = popup;
    return popup;
}

Ref<JPopup> JPopupMgr::Open(std::string_view path, const std::string& name) {
    const Ref<JPopup> popup = Open(Preloaded(path), name);
    ReleaseWhenClosed(popup);
    return popup;
}

void JPopupMgr::ReleaseWhenClosed(const Ref<JPopup>& popup) {
    // The name is copied now because the popup is already destroyed when its closed action runs.
    popup->ClosedAction.Add({this, [this, popup, name = popup->MyName] { Release(popup, name); }});
}

// While a popup fades out, another may take over its name.
void JPopupMgr::Release(const Ref<JPopup>& popup, const std::string& name) {
    // If "shop" is opened again while the first "shop" fades, the entry already holds the second
    // popup, so the first one's release leaves it alone. A name that was removed earlier gives an
    // empty reference and is skipped too.
    if (Popups.GetOr(name) == popup) Popups.erase(name);
}

Ref<JPopup> JPopupMgr::Preloaded(std::string_view path) {
    // The preloader must exist by now, and templates are looked up in its common container only.
    return JPreloader::Instance->Get<JPopup>(path, PreloadContainer::common);
}
