// The pet screen's two deploy slots and its five presets. Deploying is decided here and kept in local files: the
// presets "/pet0" to "/pet4" and the current set "/pet", which the next battle start sends. A preset also holds the
// hero's gear, so choosing one re-equips the hero as the equipment screen's presets do.
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Widgets.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/pets/UI_PetSetting.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/UI_Lobby.h"
#include "game/player/Loadouts.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/Quests.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/JPopupNickname.h"
#include "rules/events/BeginnerQuests.h"

#include <algorithm>

namespace {

constexpr float EquipVolume = 0.6f;

// Changes through this reference stay in memory until JOption::Save is called, so each write to
// equippedPresetIdx is followed by one.
OptionData& Options() {
    return JOption::Instance->Option;
}

void PlayEquip() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->Equip, EquipVolume);
}

} // namespace

Ref<SceneObject> UI_PetSetting::SlotObject(int slot) const {
    // Any number other than 1 or 2 gives an empty reference, which SlotIcon and IconToSlot take as
    // nothing to do.
    return slot == 1 ? Slot1 : slot == 2 ? Slot2 : Ref<SceneObject>();
}

Ref<UI_IconPet> UI_PetSetting::SlotIcon(int slot) const {
    const Ref<SceneObject> holder = SlotObject(slot);
    if (!holder) return nullptr;
    // A holder may have children that are not icons, so the first child that carries the component
    // counts. Null means that the slot is free.
    for (const Ref<SceneObject>& child : holder->Children())
        if (const Ref<UI_IconPet> icon = child->GetComponent<UI_IconPet>(); icon) return icon;
    return nullptr;
}

std::string UI_PetSetting::PresetTitle() const {
    const OptionData& option = JOption::Instance->Option;
    const int idx = option.equippedPresetIdx;
    // An index out of range or an empty name falls through to the numbered title. Index 2 without
    // a name reads "프리셋 3", since players count from 1.
    if (idx >= 0 && idx < int(option.PresetName.size()) && !option.PresetName[idx].empty())
        return option.PresetName[idx];
    return Format("{0} {1}", OrvikTrans::Str("프리셋"), idx + 1);
}

// Brings the files, the chosen preset and the screen into agreement. Missing files are first
// written from what is worn, then the preset index is matched to the current set, and only then
// are the gear and the two slot icons put in place.
void UI_PetSetting::SetEquipped() {
    JEquipmentData& gear = *JEquipmentData::Instance;
    PetData& pets = *PetData::Instance;
    try {
        if (!Loadouts::ReadIds(JEquipmentData::GetSaveFilePath(0))) {
            gear.SaveEquipmentState(0);
            gear.SaveEquipmentState(-1);
        }
        for (int n = 0; n < 5; ++n)
            if (!pets.LoadPresetIdList(n)) {
                // Each missing preset starts as a copy of the pets deployed now; creating the
                // first one also writes the current set, which is index -1.
                pets.SaveEquipmentState(n);
                if (n == 0) pets.SaveEquipmentState(-1);
            }
        const int k = pets.GetCurEquipmentStateWithSaveFileIdx();
        // No preset matches the current set, so preset 0 is chosen and overwritten with what is
        // worn, for pets and gear alike. Otherwise the saved option gives way to the preset that
        // was found.
        if (k == -1) {
            Options().equippedPresetIdx = 0;
            JOption::Instance->Save();
            pets.SaveEquipmentState(0);
            pets.SaveEquipmentState(-1);
            gear.SaveEquipmentState(0);
            gear.SaveEquipmentState(-1);
        } else if (Options().equippedPresetIdx != k) {
            Options().equippedPresetIdx = k;
            JOption::Instance->Save();
        }
    } catch (const std::exception& error) {
        Log::Warning(Format("the presets are unreadable, and start again from what is worn: {0}", error.what()));
        // Everything is deleted before it is written anew, so that no unreadable file is left for
        // the next start. Only preset 0 and the current set are rebuilt here.
        gear.DeleteLocalDataAll();
        pets.DeleteLocalDataAll();
        Options().equippedPresetIdx = 0;
        JOption::Instance->Save();
        pets.SaveEquipmentState(0);
        pets.SaveEquipmentState(-1);
        gear.SaveEquipmentState(0);
        gear.SaveEquipmentState(-1);
    }
    // The index comes from saved options, so it is held within 0 to 4 before it picks a toggle and
    // a preset.
    const int idx = std::clamp(Options().equippedPresetIdx, 0, 4);
    // Set silently, so that showing the current preset doesn't count as the player choosing one.
    if (idx < int(PresetToggles.size())) PresetToggles[idx]->SetIsOnSilently(true);
    UnequipmentItemAll(idx);
    EquipmentItemAll(idx);
    TextPresetTitle->SetText(PresetTitle());
    // Appends, so TempEquippedPet has to be empty when this runs; entries already there would push
    // the pets out of their slot positions.
    for (int id : pets.Equipped)
        TempEquippedPet.push_back(id);
    for (int i = 0; i < int(TempEquippedPet.size()); ++i)
        if (TempEquippedPet[i] != 0) IconToSlot(ToText(TempEquippedPet[i]), GetTargetSlot(i));
    DressHero();
}

// A position in the list maps to its slot, 0 to 1 and 1 to 2. The special index -1 asks for the
// first free slot, and with both filled the answer is 0, on which Deploy lets the player choose.
int UI_PetSetting::GetTargetSlot(int idx) const {
    if (idx == 0) return 1;
    if (idx == 1) return 2;
    if (idx != -1) return 0;
    if (!SlotIcon(1)) return 1;
    if (!SlotIcon(2)) return 2;
    return 0;
}

int UI_PetSetting::GetTargetSlotByPetId(int id) const {
    for (int slot : {1, 2}) {
        int icons = 0;
        Ref<UI_IconPet> only;
        for (const Ref<SceneObject>& child : SlotObject(slot)->Children())
            if (const Ref<UI_IconPet> icon = child->GetComponent<UI_IconPet>(); icon) {
                ++icons;
                only = icon;
            }
        // A slot counts only if it holds exactly one icon, and that icon carries the id.
        if (icons == 1 && only->_id == ToText(id)) return slot;
    }
    return 0;
}

bool UI_PetSetting::IsEnableToEquip(const std::string& id, int slot) const {
    if (id.empty()) return false;
    const int puid = ParseInt(id);
    // A pet already deployed is refused for either slot, so the same pet can't stand on both sides
    // of the hero.
    if (PetData::Instance->Get(puid) && PetData::Instance->IsEquipped(puid)) return false;
    const Ref<UI_IconPet> icon = SlotIcon(slot);
    if (!icon) return true;
    return icon->_id != id;
}

void UI_PetSetting::IconToSlot(const std::string& id, int slot) {
    const Ref<SceneObject> holder = SlotObject(slot);
    if (!holder) return;
    // An occupied slot keeps its icon and only changes its pet, so the click callback set at
    // creation stays in place.
    if (const Ref<UI_IconPet> icon = SlotIcon(slot)) {
        icon->_id = id;
        // The id and the flag are set before Refresh, so that the redraw can use them.
        icon->Object().Name = id;
        icon->SkipSubImages = true;
        icon->Refresh();
        return;
    }
    const Ref<UI_IconPet> icon = Instantiate(ResIcon, holder);
    icon->Object().Name = id;
    icon->_id = id;
    icon->SkipSubImages = true;
    icon->SetActiveGauage(false);
    icon->SetCallback({this, [this](Ref<UI_IconPet> clicked) { SelectItem(clicked); }});
    icon->Refresh();
}

void UI_PetSetting::EquipItem(const std::string& id, int slot, int slotNum) {
    if (IsEnableToEquip(id, slot)) {
        IconToSlot(id, slot);
        if (Hero)
            if (const Ref<SpineRenderer> renderer = Hero->GetComponent<SpineRenderer>())
                renderer->UpdateCachedRemappedAttachment(false);
        // Both entries must exist before one is written by index; choosing slot 2 on an empty list
        // would otherwise write past its end.
        while (TempEquippedPet.size() < 2)
            TempEquippedPet.push_back(0);
        // Overwrites the previous pet of that slot, which is thereby no longer deployed.
        TempEquippedPet[slot == 1 ? 0 : 1] = ParseInt(id);
        PetData::Instance->SetEquipped(TempEquippedPet);
    }
    RefreshSummary();
    // Saved even if the pet was refused, which then writes the unchanged state again.
    PetData::Instance->SaveEquipmentState(slotNum);
    PetData::Instance->SaveEquipmentState(-1);
}

// Places a pet without saving or redrawing the summary, so that EquipItemAll can place two and
// save once.
void UI_PetSetting::EquipItemToSimple(const std::string& id, int slot) {
    if (!IsEnableToEquip(id, slot)) return;
    IconToSlot(id, slot);
    while (TempEquippedPet.size() < 2)
        TempEquippedPet.push_back(0);
    TempEquippedPet[slot == 1 ? 0 : 1] = ParseInt(id);
    PetData::Instance->SetEquipped(TempEquippedPet);
}

void UI_PetSetting::EquipItemAll(int slotNum) {
    // Read before anything is placed or saved, since the saves below write to this same preset.
    const std::vector<int> ids = PetData::Instance->FindEquippedIdInSlotAll(slotNum);
    if (ids.size() == 2) {
        EquipItemToSimple(ToText(ids[0]), 1);
        EquipItemToSimple(ToText(ids[1]), 2);
    } else if (ids.size() == 1) {
        EquipItemToSimple(ToText(ids[0]), 1);
    }
    // Also reached with an empty preset, so that the current set becomes empty along with it.
    PetData::Instance->SaveEquipmentState(slotNum);
    PetData::Instance->SaveEquipmentState(-1);
}

void UI_PetSetting::UnequipItem(const std::string& id, int slotNum) {
    const auto found = std::find(TempEquippedPet.begin(), TempEquippedPet.end(), ParseInt(id));
    // Zeroing keeps the other pet at its position. The icon stays in the slot; Release removes it
    // afterwards.
    if (found != TempEquippedPet.end()) *found = 0;
    PetData::Instance->SetEquipped(TempEquippedPet);
    PetData::Instance->SaveEquipmentState(slotNum);
    PetData::Instance->SaveEquipmentState(-1);
    RefreshSummary();
}

void UI_PetSetting::UnequipItemAll(int) {
    // Nothing is saved here, because SelectPreset is about to load the new preset and saving the
    // emptied list would wipe it.
    for (int& entry : TempEquippedPet) {
        if (entry != 0)
            if (const int slot = GetTargetSlotByPetId(entry))
                if (const Ref<UI_IconPet> icon = SlotIcon(slot)) DestroyNow(icon->Object());
        entry = 0;
    }
    // PetData has to learn of the empty slots before the next preset is placed, or IsEnableToEquip
    // would refuse a pet that both presets share.
    PetData::Instance->SetEquipped(TempEquippedPet);
}

void UI_PetSetting::SelectSlot() {
    // Closes the panel without calling ClearSelectedItem, because ChooseSlot still needs the
    // selected id.
    ShowOffItemInfo(false);
    SlotChooser->SetActive(true);
}

void UI_PetSetting::Deploy() {
    if (Quests::GetCurrentNewbieQid(true) == BeginnerQuests::Pet && TutorialStep == 1 && HelpMgr::Instance)
        HelpMgr::Instance->SetTutorialFinger(Ref<SceneObject>(ButtonClose->Object()), 0.8f);
    if (!SelectedItemId) return;
    const int target = GetTargetSlot(-1);
    // Both slots are taken, so the rest is left to ChooseSlot, which replaces the pet of the
    // chosen slot.
    if (target == 0) return SelectSlot();
    EquipItem(*SelectedItemId, target, Options().equippedPresetIdx);
    ShowOffItemInfo(false);
    ClearSelectedItem();
    PlayEquip();
}

void UI_PetSetting::ChooseSlot(int slot) {
    if (SelectedItemId) EquipItem(*SelectedItemId, slot, Options().equippedPresetIdx);
    SlotChooser->SetActive(false);
    ClearSelectedItem();
    PlayEquip();
}

void UI_PetSetting::Release() {
    if (!SelectedItemId) return;
    // Copied, so the id stays usable whatever the calls below do to the selection.
    const std::string id = *SelectedItemId;
    UnequipItem(id, Options().equippedPresetIdx);
    ShowOffItemInfo(false);
    // UnequipItem has already zeroed the list entry, so the slot is found through its icon.
    if (const int slot = GetTargetSlotByPetId(ParseInt(id)))
        if (const Ref<UI_IconPet> icon = SlotIcon(slot)) {
            // If the icon in the slot is the selected one, the selection is dropped first, so that
            // it doesn't point to a destroyed object.
            if (SelectedIcon == icon) ClearSelectedItem();
            DestroyNow(icon->Object());
        }
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->ButtonClick);
}

void UI_PetSetting::UnequipmentItemAll(int slotNum) {
    JEquipmentData& gear = *JEquipmentData::Instance;
    const std::optional<std::vector<std::string>> ids = gear.LoadPresetIdList(slotNum);
    if (!ids) return;
    for (const std::string& id : *ids)
        if (gear.Find(id)) gear.Unequip(id);
}

void UI_PetSetting::EquipmentItemAll(int slotNum) {
    JEquipmentData& gear = *JEquipmentData::Instance;
    // The hero is stripped before the preset goes on, so nothing worn earlier mixes with it.
    gear.UnEquipAll(CurHid);
    const std::optional<std::vector<std::string>> ids = gear.LoadPresetIdList(slotNum);
    if (ids)
        for (const std::string& id : *ids)
            gear.Equip(id, CurHid);
    if (Hero)
        if (const Ref<SpineRenderer> renderer = Hero->GetComponent<SpineRenderer>())
            renderer->UpdateCachedRemappedAttachment(true);
    DressHero();
    // Saved after the gear is on, so the preset and the current set both record what the hero
    // really wears.
    gear.SaveEquipmentState(slotNum);
    gear.SaveEquipmentState(-1);
    gear.UpdatePresetBestLevelToParts();
}

// The order matters. The old pets leave first, and the old gear is taken off while
// equippedPresetIdx still names the old preset. After the index changes, the title and the lobby
// can show the new name. The pets are placed before the summary is refreshed, and the gear goes on
// last.
void UI_PetSetting::SelectPreset(int idx) {
    UnequipItemAll(idx);
    UnequipmentItemAll(Options().equippedPresetIdx);
    Options().equippedPresetIdx = idx;
    TextPresetTitle->SetText(PresetTitle());
    JOption::Instance->Save();
    if (UI_Lobby::Instance) UI_Lobby::Instance->RefreshPresetName();
    EquipItemAll(idx);
    ShowOffItemInfo(false);
    ClearSelectedItem();
    RefreshSummary();
    EquipmentItemAll(idx);
}

void UI_PetSetting::EditPresetName() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->ButtonClick);
    JPopupMgr::Instance->MakePresetNamePopup("pet_presetname", {this, [this] {
                                                                    // The popup may finish after the screen is gone, so
                                                                    // its own title is guarded, while the lobby's name
                                                                    // is refreshed either way.
                                                                    if (IsAlive())
                                                                        TextPresetTitle->SetText(PresetTitle());
                                                                    if (UI_Lobby::Instance)
                                                                        UI_Lobby::Instance->RefreshPresetName();
                                                                }});
}
