/*
 * Spreads an event reply over the player's data and refreshes the views that depend on it. The
 * functions keep no state and work through singletons, so the caller decides which to call and in
 * what order; data belongs before the views that read it. The lobby, the hub and the help popup
 * may be absent and are tested, while the data singletons and JPopupMgr must exist.
 */
#include "game/events/limited/EventReplies.h"

#include "base/data/Value.h"
#include "engine/widgets/Widgets.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/framework/data/Tables.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/popups/JPopupMgr.h"

namespace EventReplies {

// The order comes from `keys`, not from the reply. A key without a branch below is passed over
// even when the reply has it, so a new kind of data needs its branch here as well as its name in
// the caller's list.
void Apply(const Value& reply, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (!reply.Has(key)) continue;
        const Value data = reply[key];
        if (key == "user")
            JUser::Instance->ApplyData(data);
        else if (key == "events")
            JEventData::Instance->ApplyData(data);
        else if (key == "lumen_data")
            LumenPassData::Instance->ApplyData(data);
        else if (key == "equipments")
            JEquipmentData::Instance->ApplyData(data, true);
        else if (key == "pets")
            PetData::Instance->ApplyData(data);
        else if (key == "costumes")
            CostumeData::Instance->ApplyData(data, true);
        else if (key == "limited_event_value")
            LimitedEventData::Instance->ApplyValues(data);
        else if (key == "mails")
            JMailData::Instance->ApplyData(data, false);
    }
}

void RefreshLobbyStart() {
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
}

void RefreshDots() {
    if (UI_LimitedEvent::Instance)
        UI_LimitedEvent::Instance->RefreshCheckMark();
    else
        Lobby_EventViewHandler::RefreshInLobby();
}

void ShowRewards(const Value& reply) {
    if (reply.Has("rewards")) JPopupMgr::Instance->MakeGetRewardPoopup(reply["rewards"], 0, false);
}

void ShowDescription(const std::string& key, const Ref<Button>& button, float drop) {
    const TableRow row = Tables::Get("item_desc", key);
    // A missing row, an empty title, no button or no help popup ends the call quietly before any
    // of them is used.
    if (!row || row["t_title"].empty() || !button || !UI_PopupHelp::Instance) return;
    UI_PopupHelp::Instance->ShowWithConvertStr(true, button->Object().Position() - Vec3{0, drop, 0}, row["t_title"],
                                               row["t_desc"]);
}

} // namespace EventReplies
