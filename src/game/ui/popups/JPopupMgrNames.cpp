// The popups that ask for a name, and the one that asks how to sign in.
#include "base/math/Numeric.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "game/backend/requests/ProfileRequests.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/JPopupNickname.h"
#include "game/ui/topbar/UI_TopBar.h"

// Opens the popups that take typed names and decides what happens to an accepted one. Both name
// makers start from OpenNamePopup and then hook WhenAccepted. A nickname goes to the server, and
// the reply refreshes the player's data before the caller's callback runs; a preset name is
// written to the local options and saved. The sign-in popup is separate and leaves its buttons to
// the caller.
Ref<JPopupNickname> JPopupMgr::MakeNickNamePopup(const std::string& name, const Completion<>& callback) {
    const Ref<JPopupNickname> popup = OpenNamePopup("UI/Popup/popup_nickname", name);
    popup->AddListenerCloseButton([] { NicknamePopupClosed(); });
    popup->WhenAccepted({this, [this, callback](const std::string& text) { ChangeNicknameCallback(text, callback); }});
    return popup;
}

Ref<JPopupNickname> JPopupMgr::MakePresetNamePopup(const std::string& name, const Completion<>& callback) {
    const Ref<JPopupNickname> popup = OpenNamePopup("UI/Popup/popup_presetname", name);
    const auto store = [callback](const std::string& text) {
        // Without the options nothing is stored, and callback does not run either.
        if (!JOption::Instance) return;
        OptionData& option = JOption::Instance->Option;
        // The equipped preset is looked up when the name is accepted, not when the popup opens.
        At(option.PresetName, option.equippedPresetIdx) = text;
        JOption::Instance->Save();
        callback();
    };
    popup->WhenAccepted({nullptr, store});
    return popup;
}

Ref<JPopup> JPopupMgr::MakeIOSLoginSelectPopup() {
    const Ref<JPopup> popup = Instantiate(Templates::Load<JPopup>("UI/Popup/popup_login_ios"), UI_Root::Root);
    popup->TextTitle->SetText(OrvikTrans::Str("로그인 방법을 선택해 주세요."));
    return popup;
}

void JPopupMgr::ChangeNicknameCallback(const std::string& nickname, const Completion<>& callback) {
    const auto apply = [callback](const Value& reply) {
        // All three parts of the reply are applied before the top bar and callback, so both work
        // from the new data.
        JUser::Instance->ApplyData(reply["user"]);
        JEventData::Instance->ApplyData(reply["events"]);
        LumenPassData::Instance->ApplyData(reply["lumen_data"]);
        if (UI_TopBar::Instance) UI_TopBar::Instance->UpdateValues();
        callback();
    };
    Common::JNet::ChangeNickname(nickname, {nullptr, apply}, nullptr);
}

Ref<JPopupNickname> JPopupMgr::OpenNamePopup(std::string_view path, const std::string& name) {
    // Clears a popup already open under this name before the new one takes it over.
    RemovePopup(name, true);
    const Ref<JPopupNickname> popup = Instantiate(Preloaded(path), UI_RootFront::Root).As<JPopupNickname>();
    popup->MyName = name;
    popup->SetUseCloseButton(true);
    popup->SetUseOkButton(true);
    popup->InitText();
    return popup;
}
