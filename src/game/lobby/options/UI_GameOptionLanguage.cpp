// The reload that a language chosen on the options page asks for, offered at each save of the options until it is
// accepted, in the lobby or in a battle.
#include "base/Hooks.h"
#include "game/battle/flow/GameMgr.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

void ReloadInChosenLanguage() {
    OrvikTrans::Init(JOption::Instance->Option.lang, true);
    // A battle is left as its own ways out leave it, or its hero and pets would live on in the lobby.
    if (GameMgr::Instance) return GameMgr::Instance->LeaveTo("Lobby");
    JScene::Instance->NextScene("Lobby");
}

void OfferLanguageReload() {
    const std::string message = OrvikTrans::Str("새로운 언어를 적용하려면 앱을 재시작하여야 합니다.");
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup("ask_restart", true, message, false, false);
    popup->SetTextOkButton(OrvikTrans::Str("확인"));
    popup->AddListenerOkButton(ReloadInChosenLanguage);
}

} // namespace

FILL_HOOK(JOption::OfferLanguageReload, OfferLanguageReload)
