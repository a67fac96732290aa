/*
 * Turns two items into a new one for gems and shows how many conversions the player has left.
 * RunAction brings that count up to date, asks for confirmation and sends the main item with the
 * first source item; ConvertResult merges the reply, removes both inputs and shows what came back.
 * The count text is rebuilt on each OnUpdate, so the refill timer runs while the page updates.
 */
#include "game/equipment/workshop/UI_PageEquipConvert.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/workshop/UI_Equipment_ItemList.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/framework/JServerTime.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PageEquipConvert, UI_PageEquipment, OPTIONAL(TextTransConvertCount))

void UI_PageEquipConvert::InitTransText() {
    EquipmentList->ChangeItemInfoButtonText(OrvikTrans::Str("선택"), OrvikTrans::Str("선택"));
}

UI_PageEquipment::EquipList UI_PageEquipConvert::GetTargetMainList() {
    return JEquipmentData::Instance->GetEnableToConvertList(SortType(), 2, 5);
}

void UI_PageEquipConvert::_SetAllUpgradeIconsForEquipData(bool enable, const Shared<EquipData>& data,
                                                          const std::vector<std::string>* noChangeIds) {
    // The eid is passed as 0 and the grade and part come from `data`, so the exception is
    // described by grade and part and not by one particular item. `data` must be set, as it is
    // read without a test.
    EquipmentList->_SetAllUpgradeIcons(enable, 0, data->grade, Workshop::PosNum(data->eid), noChangeIds);
}

UI_PageEquipment::CostList UI_PageEquipConvert::GetNeedCurrencyList() {
    const Shared<EquipData> target = JEquipmentData::Instance->Find(SelectedTargetMainItemId);
    if (!target) return std::nullopt;
    return std::vector<Common::EquipCurrency>{{"dia", Common::EquipmentInfo::ConvertDia(target->grade)}};
}

void UI_PageEquipConvert::UpdateEquipConvertText() {
    if (!TextTransConvertCount) return;
    JUser& user = *JUser::Instance;
    // The count refills with time, so it is recalculated before it is read.
    user.CalcEquipConvertCount();
    std::string text = OrvikTrans::Str("남은 변환 횟수") + " : " + ToText(user.EquipConvertCount);
    if (user.EquipConvertCount < JUser::MaxEquipConvertCountCharged) {
        // The remainder keeps only the part of the wait that is shorter than one refill period.
        // With a period of 3600 and 9000 remaining, 9000 % 3600 leaves 1800 for the display.
        const int64_t left = user.GetRemainEquipConverRefillTime() % JUser::EquipConverCountRefillTime;
        text += " (" + JServerTime::GetTimeHoursMinutesSeconds(left) + ")";
    }
    TextTransConvertCount->SetText(text);
}

void UI_PageEquipConvert::RunAction() {
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
    // Recalculating on the press as well lets a conversion that has just refilled count for the
    // test below.
    JUser::Instance->CalcEquipConvertCount();
    if (JUser::Instance->EquipConvertCount < 1) {
        JPopupMgr::Instance->MakePopup("ask_disassemble", true, OrvikTrans::Str("변환 횟수가 부족합니다."));
        return;
    }
    const Ref<JPopup> ask =
        JPopupMgr::Instance->MakePopup("ask_disassemble", false, OrvikTrans::Str("변환 하시겠습니까?"));
    ask->AddListenerYesButton({this, [this] {
                                   Common::JNet::ItemConvert(
                                       SelectedTargetMainItemId, SrcId(0),
                                       {this, [this](const Value& data) { ConvertResult(data); }},
                                       [] { JEquipmentData::Instance->UpdatePresetBestLevelToParts(); });
                               }});
}

void UI_PageEquipConvert::ConvertResult(const Value& data) {
    JEquipmentData& equipment = *JEquipmentData::Instance;
    // This has to come before ApplyCommon, or the popup would have no earlier values to compare
    // with.
    const std::vector<int64_t> before = RememberCounters();
    Workshop::ApplyCommon(data);
    equipment.AddNewEquipmentState(SelectedTargetMainItemId);
    equipment.ApplyData(data["equipments"], true);
    // The new item's id is known only from the reply. Anything but an object gives an empty list,
    // which is handled below.
    const std::vector<std::string> keys =
        data["equipments"].IsObject() ? data["equipments"].Keys() : std::vector<std::string>{};
    // Unlike an awakening, a conversion uses up the main item too, so it is removed along with the
    // source items.
    equipment.Remove(SelectedTargetMainItemId);
    if (SelectedSrcIcon)
        for (const Ref<UI_IconEquipment>& entry : *SelectedSrcIcon)
            if (entry) equipment.Remove(entry->_id);
    // The last key is taken as the result. With no keys the popup is left out, but the currency
    // and lobby refreshes below still run.
    if (!keys.empty()) {
        const Ref<JPopup_UpgradeResult> popup = MakeResultPopup(keys.back(), before);
        popup->Init(equipment.Find(keys.back()), OrvikTrans::Str("변환 결과"), true);
        popup->AddListenerOkButton({this,
                                    [this] {
                                        // Target and source are reset before the list is rebuilt,
                                        // since the items they pointed to have been removed.
                                        InitTargetOrg();
                                        InitTargetSrc();
                                        InitTargetEquipList();
                                    }},
                                   false, false, false);
    }
    equipment.HasUpdate = true;
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType::Stone})
        UI_TopBar::UpdateWithAniForced(type);
    Lobby_EventViewHandler::RefreshInLobby();
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
}

void UI_PageEquipConvert::OnHide() {
    // A page hidden before it has started skips the closing step.
    if (HasStarted()) ClosePageInfo();
}
