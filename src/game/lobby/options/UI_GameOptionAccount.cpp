/*
 * Makes the player type the nickname before Yes can be pressed, then shows a second popup that
 * depends on the sign-in state. AskToDeleteAccount opens the first popup and passes control to
 * ConfirmDeletion, which asks once more and calls JAuth, or leads a player without a platform to
 * the sign-in instead. Both steps read the current platform afresh, so a sign-in finished between
 * them counts.
 */
#include "game/lobby/options/UI_GameOption.h"

#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/JAuth.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/profile/JUser.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

// Deleting the account, which asks for the nickname first and, unless the player is signed in, a sign-in.

std::string UI_GameOption::DeleteText() const {
    return "<size=24>" + OrvikTrans::Str("계정 삭제") + "</size>\n\n" + JUser::Instance->Nickname + "\n\n" +
           OrvikTrans::Str("이 계정을 삭제하시겠습니까?") + "\n\n<color=#ff0000>" +
           OrvikTrans::Str("삭제한 계정은 다시 복구할 수 없습니다.") + "</color>";
}

void UI_GameOption::AskToDeleteAccount() {
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeCustomPopup("UI/Popup/popup_flexible_account_delete",
                                                                   "account_delete", false, std::nullopt);
    JAuth& auth = *JAuth::Instance;
    if (auth.CurPlatform == AuthPlatform::none) {
        // Set before StartLogin, so that the flag is already in force when the login begins.
        auth.BlockCreate = true;
        auth.StartLogin(false, AuthPlatform::none);
    }
    popup->SetContents(DeleteText());
    popup->ButtonsYesNo->SetActive(true);
    // Yes starts disabled, and each edit compares the whole text again. For the nickname Ann,
    // neither "ann" nor "An" enables it, and deleting a letter afterwards disables it once more.
    popup->ButtonYes->Interactable = false;
    const Ref<InputField> input = popup->Slot(0)->FindInChildren<InputField>(Search::All);
    input->Placeholder->SetText(OrvikTrans::Str("닉네임을 정확히 입력해 주세요."));
    const Ref<Button> yes = popup->ButtonYes;
    input->OnValueChanged.Add(
        {popup.Get(), [yes](const std::string& text) { yes->Interactable = text == JUser::Instance->Nickname; }});
    popup->AddListenerYesButton({this, [this] { ConfirmDeletion(); }}, true);
}

void UI_GameOption::ConfirmDeletion() {
    const std::string warning =
        "\n\n<color=#ff0000>" + OrvikTrans::Str("삭제한 계정은 다시 복구할 수 없습니다.") + "</color>";
    // Tested here and not carried over from the first popup, because the login started there may
    // have changed it.
    if (JAuth::Instance->CurPlatform != AuthPlatform::none) {
        const Ref<JPopup> ensure = JPopupMgr::Instance->MakePopup(
            "delete_ensure", false, "\n" + OrvikTrans::Str("정말 이 계정을 삭제하시겠습니까?") + warning + "\n\n\n\n");
        ensure->AddListenerYesButton([] { JAuth::Instance->DeleteAccount(); });
        return;
    }
    const std::string text = "\n" + OrvikTrans::Str("로그인을 하지 않으면 진행할수 없습니다.") + "\n\n" +
                             OrvikTrans::Str("로그인을 진행해주세요") + "\n\n";
    JPopupMgr::Instance->MakePopup("please_login", true, text)->AddListenerOkButton([] {
        JAuth::Instance->StartLogin(false, AuthPlatform::none);
    });
}
