/*
 * Applies a reply's equipment to the player's data, then shows the ids of the same Value in a
 * gacha result popup.
 */
#include "game/lobby/attendance/AttendanceChest.h"

#include "base/data/Value.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"

namespace AttendanceChest {
namespace {

// The template that JPopup_GachaResult::Create makes the chest of.
constexpr const char* Path = "UI/Popup/popup_gacha_result";

} // namespace

void Preload() {
    JPreloader::Instance->PreloadTemp(Path);
}

void Open(const Value& equipments, const Completion<>& closed) {
    // Goes first, so that the player's data holds the equipment before the popup is made and given
    // its ids.
    JEquipmentData::Instance->ApplyData(equipments, true);
    const Ref<JPopup_GachaResult> chest = JPopup_GachaResult::Create();
    chest->SetUseOkButton(true);
    chest->BoxType = GachaBoxType::special;
    chest->EquipmentIds = equipments.Keys();
    chest->ClosedAction.Add(closed);
    // The lobby may be absent here.
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
}

} // namespace AttendanceChest
