/*
 * Shows the progress of the welcome draws and lets the player take the next ten once the wait is
 * over. OnUpdate reads the remaining time from FlowTimeDataMgr and opens or locks the OK button by
 * it. That button sends the request, and OnGacha spreads the reply over the player's data, shows
 * the rewards and starts the wait again. The count shown is read from JEventData, so it changes
 * only after the reply has been applied.
 */
#include "game/shop/gacha/UI_PopupWelcomeGacha.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GachaRequests.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/profile/JUser.h"
#include "game/shop/FlowTimeDataMgr.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_PopupWelcomeGacha, JPopup, TextRemainCount, TextRemainTime)

namespace {

constexpr int WelcomeDraws = 100;

// Counts as 0 while there is no event data.
int DrawsTaken() {
    return JEventData::Instance ? JEventData::Instance->WelcomeGachaCount : 0;
}

} // namespace

void UI_PopupWelcomeGacha::OnPopupStart() {
    TextTitle->SetText(OrvikTrans::Str("웰컴 100회 뽑기"));
    TextContents->SetText(OrvikTrans::Str("15분 동안 접속을 유지하면, 무료뽑기가 10회 제공됩니다."));
    // The reply's callback has no owner and tests `self` on its own, so the rewards are applied
    // even if the popup has gone by then; only its text is skipped.
    const Ref<UI_PopupWelcomeGacha> self = this;
    AddListenerOkButton({this, [self] {
                             Common::JNet::WelcomeGacha({nullptr,
                                                         [self](const Value& reply) {
                                                             // Has to come before the text is set, since it
                                                             // updates the count that DrawsTaken reads.
                                                             OnGacha(reply);
                                                             if (self)
                                                                 self->TextRemainCount->SetText(
                                                                     Format("{0}/{1}", DrawsTaken(), WelcomeDraws));
                                                         }},
                                                        {});
                         }});
    TextRemainCount->SetText(Format("{0}/{1}", DrawsTaken(), WelcomeDraws));
}

void UI_PopupWelcomeGacha::OnUpdate() {
    // Without the manager the wait counts as over and the button is open.
    const int64_t remain = FlowTimeDataMgr::Instance ? FlowTimeDataMgr::Instance->RemainAt : 0;
    if (remain < 1) {
        TextRemainTime->SetText(OrvikTrans::Str("10회 뽑기"));
        ButtonOk->Interactable = true;
    } else {
        TextRemainTime->SetText(
            Format("{0} : {1}", OrvikTrans::Str("남은 시간"), JServerTime::GetTimeMinutesSeconds(remain)));
        ButtonOk->Interactable = false;
    }
}

// Static, because it needs no popup. Each part of the player's data is applied only if the reply
// carries it, and all of it before the popups and the lobby are refreshed from it.
void UI_PopupWelcomeGacha::OnGacha(const Value& reply) {
    if (reply.Has("user")) JUser::Instance->ApplyData(reply["user"]);
    if (reply.Has("events")) JEventData::Instance->ApplyData(reply["events"]);
    if (reply.Has("lumen_data") && LumenPassData::Instance) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    if (reply.Has("equipments")) JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    // The reply carries its rewards as a list, empty or not.
    const Value rewards = reply["rewards"];
    if (!rewards.ArrayItems().empty()) JPopupMgr::Instance->MakeGetRewardPoopup(rewards, 0, true);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
    if (FlowTimeDataMgr::Instance) {
        FlowTimeDataMgr::Instance->InitRemainTime();
        FlowTimeDataMgr::Instance->StartFlowTime();
    }
    Lobby_EventViewHandler::RefreshInLobby();
}
