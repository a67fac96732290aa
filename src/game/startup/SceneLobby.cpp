/*
 * Brings the local presets of equipment, pets and costumes into line with the player's records as
 * the lobby is created, then resumes pending purchases on start. Equipment and pets share one
 * preset index in JOption, which is why a preset that cannot be read affects more than its own
 * file. The singletons are tested for null, so the scene also comes up without them.
 */
#include "game/startup/SceneLobby.h"

#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "game/backend/BackendPopups.h"
#include "game/framework/JLog.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/store/IAPPurchase.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopup.h"
#include "services/CrashLogService.h"
#include "services/Services.h"

COMPONENT(SceneLobby, Component)

namespace {

constexpr int FirstPreset = 0, CurrentSet = -1;

// Returns false when a preset could not be read.
template <class Loadout>
bool TryRestore(Loadout& loadout) {
    // A std::exception from either call becomes false and a warning, so a damaged file does not
    // stop the lobby from opening.
    try {
        loadout.CheckEquipmentData();
        loadout.UpdateEquipmentStateWithSaveFile(JOption::Instance->Option.equippedPresetIdx);
        return true;
    } catch (const std::exception& problem) {
        JLog::Warning("discarding the presets: {0}", problem.what());
        return false;
    }
}

// Starts the presets afresh from what the server says is worn.
template <class Loadout>
void RewritePresets(Loadout& loadout) {
    // The old files go first, then the saved index returns to 0, then that preset is written anew.
    // If the index were still 3, the next restore would look for a preset just deleted.
    loadout.DeleteLocalDataAll();
    JOption::Instance->Option.equippedPresetIdx = FirstPreset;
    JOption::Instance->Save();
    loadout.SaveEquipmentState(FirstPreset);
    loadout.SaveEquipmentState(CurrentSet);
}

void RestoreLoadouts() {
    const Ref<JEquipmentData> equipment = JEquipmentData::Instance;
    const Ref<PetData> pets = PetData::Instance;
    if (equipment && !TryRestore(*equipment)) {
        // RewritePresets resets the index that the pets use too, so their old presets are dropped
        // before they are restored below.
        if (pets) pets->DeleteLocalDataAll();
        RewritePresets(*equipment);
    }
    if (pets && !TryRestore(*pets)) RewritePresets(*pets);
    if (CostumeData::Instance) CostumeData::Instance->UpdateEquipmentStateWithSaveFile();
}

} // namespace

void SceneLobby::OnCreate() {
    // Made before RestoreLoadouts, so that a JUser exists by the time the loadouts are restored.
    if (!JUser::Instance) SceneObject::Create("data", Object().Parent())->AddComponent<JUser>();
    RestoreLoadouts();
    if (JDungeonData::Instance) JDungeonData::Instance->InitChapterBonusList();
    UI_BackKey::Attach(*this, "lobby", &AskQuit);
}

void SceneLobby::OnStart() {
    Services::CrashLog().Log("[scene] lobby");
    if (IAPPurchase::Instance) IAPPurchase::Instance->RetryPurchases();
}

void SceneLobby::AskQuit() {
    BackendPopups::Question("ask_quit", OrvikTrans::Str("종료하시겠습니까?"))->AddListenerYesButton(&Application::Quit);
}
