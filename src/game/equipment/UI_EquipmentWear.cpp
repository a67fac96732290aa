// The equipment screen's wearing and presets, its selection and stat panel, and the workshop pages it hosts.
#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "engine/widgets/Widgets.h"
#include "game/equipment/UI_Equipment.h"
#include "game/equipment/UI_Equipment_ItemInfo.h"
#include "game/equipment/workshop/UI_Equipment_ItemList.h"
#include "game/equipment/workshop/UI_PageEquipReset.h"
#include "game/equipment/workshop/UI_PageEquipUpgrade.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/JLog.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_Lobby.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/Quests.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/Parts.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/events/BeginnerQuests.h"

#include <cmath>
#include <limits>

namespace {

using namespace Common;

// SelectItem shows ButtonOptionChange from this grade up, so a grade 4 item hides the button and a
// grade 5 item shows it.
constexpr int LowestRerollGrade = 5;

// Dereferences Instance without a test, so a caller that may run while it is null has to check
// first, as SetEquipped and ShowOffItemInfo do.
JEquipmentData& Items() {
    return *JEquipmentData::Instance;
}

OptionData& Options() {
    return JOption::Instance->Option;
}

using Ui::ClickSound;
using Ui::SetText;
using Ui::Show;

// Takes the slot's first child as its icon and gives an empty Ref for a missing or childless slot,
// so callers can test the result instead of the slot.
Ref<UI_IconEquipment> FirstIcon(const Ref<SceneObject>& slot) {
    if (!slot || slot->ChildCount() == 0) return {};
    return slot->Children().front()->GetComponent<UI_IconEquipment>();
}

// The panel's multiplier for the player's level.
float LevelFactor() {
    const int level = JUser::Instance ? JUser::Instance->Level : 1;
    // Level 1 gives 1.0 and level 51 gives 1.5; without a JUser the level counts as 1.
    return 1 + float(level - 1) * 0.01f;
}

// Converting a float outside int's range is undefined in C++, so NaN, the infinities and
// out-of-range values come back as the lowest int. The upper test uses >= because 2147483648 is
// one past the highest int, while -2147483648 still fits.
int ToIntOrLowest(float value) {
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f)
        return std::numeric_limits<int>::min();
    return int(value);
}

struct StatValues {
    int hp, power, criDamage, def;
    float cri, speed, atkSpeed, evasion;
};

// Reads one set of panel values, either from what is worn or, for a preview, from the temporary
// set that SelectItem prepares through JStat::EquipTemp. Of these values, just hp and power are
// multiplied by the level factor.
StatValues ReadStats(bool preview) {
    const float f = LevelFactor();
    const auto asInt = [&](StatType stat) { return preview ? JStat::GetTempAsInt(stat) : JStat::GetAsInt(stat); };
    const auto asFloat = [&](StatType stat) { return preview ? JStat::GetTempAsFloat(stat) : JStat::GetAsFloat(stat); };
    StatValues values;
    // Hp is rounded down while power goes to the nearest whole number. At level 51 a raw 101
    // becomes 151.5 for both, shown as 151 hp but 152 power.
    values.hp = ToIntOrLowest(std::floor(f * float(asInt(StatType::hp))));
    values.power = ToIntOrLowest(std::nearbyint(f * float(asInt(StatType::power))));
    values.cri = asFloat(StatType::cri);
    values.criDamage = asInt(StatType::cri_damage);
    values.def = asInt(StatType::def);
    values.speed = asFloat(StatType::speed);
    values.atkSpeed = preview ? JStat::GetTempAsFloatForAtkSpeed() : JStat::GetAsFloatForAtkSpeed();
    // Capped before RefreshStat compares old and new, so a preview that goes from the cap to a
    // higher raw evasion counts as no change. EvasionText adds its suffix once the value reaches
    // the cap.
    values.evasion = std::min(asFloat(StatType::evasion), float(JStat::MAX_EVASION));
    return values;
}

std::string EvasionText(float evasion) {
    std::string text = Format("{0:N1}%", evasion);
    if (evasion >= float(JStat::MAX_EVASION)) text += Format(" {0}", OrvikTrans::Str("최대"));
    return text;
}

} // namespace

// ---- Wearing and presets ----

void UI_Equipment::EquipItem(const std::string& id, int eid, const EquipCallback& callback, int presetIdx) {
    const Ref<SceneObject> slot = GetTargetSlot(eid);
    // Stays empty when the item is refused. The callback runs in both cases, so the caller learns
    // of a refusal from the empty optional.
    std::optional<std::string> result;
    if (IsEnableToEquip(id, slot)) {
        IconToSlot(id, slot);
        // Comes before the saves, the hero's redraw and the stat update, because these work from
        // what Items() holds as worn.
        Items().Equip(id, CurHid);
        // The worn state is saved under the preset's index and again under -1. UnequipItem and
        // EquipItemAll make the same pair of saves, which keeps the two in step.
        Items().SaveEquipmentState(presetIdx);
        Items().SaveEquipmentState(-1);
        Items().UpdatePresetBestLevelToParts();
        result = Items().EquipForRefresh(id, CurHid);
        if (Hero) {
            Hero->UpdateCachedRemappedAttachment(true);
            Hero->EquipAll(Items().FindEquippedAll(CurHid), Items().FindEquippedIdAll());
        }
        // RefreshStat takes its numbers from JStat, so the worn ids have to be handed over before
        // it runs.
        JStat::EquipAll(Items().FindEquippedIdAll(CurHid));
        if (!Contains(ChangedHids, CurHid)) ChangedHids.push_back(CurHid);
        RefreshStat(false);
        // The stored value is raised after the event is sent, and the test for a value below 1
        // then keeps later wearing from sending it again.
        if (JEventData::Instance && JEventData::Instance->GetQuestValue("pge", false) < 1) {
            OrvikLogger::Event("k3tavn", "Event1st_gear", true);
            JEventData::Instance->AddQuestValueForced("pge", 1);
            Lobby_EventViewHandler::RefreshInLobby();
        }
        if (GetEquipType(eid) == int(EquipType::weapon) && JEventData::Instance &&
            JEventData::Instance->GetQuestValue("pgew", false) < 1)
            OrvikLogger::Event("w2hbxl", "Event1st_weapon", true);
        IsEmptyEquipType = false;
    }
    if (callback) callback(result);
}

// An id that is not found counts as allowed, while an item with a non-zero owner is refused.
// EquipItemAll therefore tests for a missing item itself.
bool UI_Equipment::IsEnableToEquip(const std::string& id, const Ref<SceneObject>& slot) const {
    const Shared<EquipData> item = Items().Find(id);
    return !item || item->owner == 0;
}

// Returns false and changes nothing for an unknown id. The slot's icon is not touched here.
bool UI_Equipment::UnequipItem(const std::string& id, int presetIdx) {
    if (!Items().Find(id)) return false;
    Items().Unequip(id);
    // With -1 here, SelectItem treats the next click on an item of the same position as a new
    // selection and not as a request to compare.
    SelectItemPosNum = -1;
    if (Hero) {
        Hero->UpdateCachedRemappedAttachment(true);
        Hero->EquipAll(Items().FindEquippedAll(CurHid), Items().FindEquippedIdAll());
    }
    JStat::EquipAll(Items().FindEquippedIdAll(CurHid));
    if (!Contains(ChangedHids, CurHid)) ChangedHids.push_back(CurHid);
    Items().SaveEquipmentState(presetIdx);
    Items().SaveEquipmentState(-1);
    Items().UpdatePresetBestLevelToParts();
    RefreshStat(false);
    return true;
}

// Puts on the items saved under presetIdx, skipping ids that are not found and items that still
// have an owner. The old set must therefore be off already, which SwitchPreset sees to with
// UnequipItemAll. JStat is not updated here; SwitchPreset does that afterwards.
void UI_Equipment::EquipItemAll(int presetIdx) {
    for (const std::string& id : Items().FindEquippedIdInSlotAll(presetIdx)) {
        const Shared<EquipData> item = Items().Find(id);
        if (!item || !IsEnableToEquip(id)) continue;
        IconToSlot(id, GetTargetSlot(id));
        Items().EquipOnly(id, CurHid);
        UpdateIconEquipStateWithFilter(id, false, {});
        if (!Contains(ChangedHids, CurHid)) ChangedHids.push_back(CurHid);
        IsEmptyEquipType = false;
    }
    if (Hero) Hero->UpdateCachedRemappedAttachment(true);
    RefreshEquippedIconSlot();
    // Saved once after the loop, when the whole set is on, so no half-worn state is written for
    // the preset.
    Items().SaveEquipmentState(presetIdx);
    Items().SaveEquipmentState(-1);
    Items().UpdatePresetBestLevelToParts();
}

// Unlike UnequipItem this saves nothing, so leaving a preset does not overwrite it with a stripped
// set. The result tells whether the preset listed ids, even if none of those items was found.
bool UI_Equipment::UnequipItemAll(int presetIdx) {
    const std::vector<std::string> ids = Items().FindEquippedIdInSlotAll(presetIdx);
    for (const std::string& id : ids) {
        if (!Items().Find(id)) continue;
        Items().Unequip(id);
        UpdateIconEquipStateWithFilter(id, false, {});
        SelectItemPosNum = -1;
        if (!Contains(ChangedHids, CurHid)) ChangedHids.push_back(CurHid);
    }
    DestroyAllSlot();
    return !ids.empty();
}

// The icons go at once because SwitchPreset fills the same slots right after, and IconToSlot would
// reuse an icon it still finds there.
void UI_Equipment::DestroyAllSlot() {
    for (const Ref<SceneObject>& slot : SlotList)
        if (slot && slot->ChildCount() > 0) DestroyNow(slot->Children().front());
}

// Gives the worn items their icons and dresses the hero in them, which also ends a preview. A slot
// with nothing worn is left as it is, so a leftover icon has to be removed elsewhere, as
// CloseItemInfo does.
void UI_Equipment::SetEquipped() {
    if (!JEquipmentData::Instance) return;
    if (Hero) Hero->EquipAll(Items().FindEquippedAll(CurHid), Items().FindEquippedIdAll());
    for (const Shared<EquipData>& item : Items().FindEquippedAll(CurHid))
        IconToSlot(item->_id, GetTargetSlot(item->eid));
}

void UI_Equipment::IconToSlot(const std::string& id, const Ref<SceneObject>& slot) {
    // An icon already in the slot takes the new id and is redrawn. It returns before SetCallback,
    // so reuse does not register the click again. SkipSubImages is set before Refresh on both
    // paths.
    if (const Ref<UI_IconEquipment> icon = FirstIcon(slot)) {
        icon->_id = id;
        icon->SkipSubImages = true;
        icon->Refresh();
        return;
    }
    const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(IconRes, id, slot);
    icon->SkipSubImages = true;
    if (const Shared<EquipData> item = Items().Find(id)) icon->Eid = item->eid;
    icon->Refresh();
    icon->SetCallback({this, [this](Ref<UI_IconEquipment> clicked) { SelectItem(clicked); }});
}

// An unknown id is looked up as eid 0, so the caller still gets the slot for that eid's type and
// not an empty Ref.
Ref<SceneObject> UI_Equipment::GetTargetSlot(const std::string& id) const {
    const Shared<EquipData> item = Items().Find(id);
    return GetTargetSlot(item ? item->eid : 0);
}

Ref<SceneObject> UI_Equipment::GetTargetSlot(int eid) const {
    switch (EquipType(GetEquipType(eid))) {
    case EquipType::armor: return SlotEquip_2;
    case EquipType::weapon: return SlotEquip_3;
    case EquipType::wing: return SlotEquip_4;
    case EquipType::ring: return SlotEquip_5;
    case EquipType::necklace: return SlotEquip_6;
    // Types without a case of their own share SlotEquip_1.
    default: return SlotEquip_1;
    }
}

int UI_Equipment::GetEquipType(int eid) const {
    return int(EquipmentInfo::ToEquipType(Tables::GetAsInt("equipment", eid, "pos_num")));
}

// Puts two zero ids in place of the worn pets and saves nothing, so the stored pet presets stay as
// they were.
void UI_Equipment::UnequipPetItemAll(int presetIdx) {
    if (PetData::Instance) PetData::Instance->SetEquipped({0, 0});
}

void UI_Equipment::EquipPetItemAll(int presetIdx) {
    if (!PetData::Instance) return;
    PetData& pets = *PetData::Instance;
    const std::vector<int> ids = pets.FindEquippedIdInSlotAll(presetIdx);
    // One id missing from Pets voids the whole pet preset: its save file is deleted and nothing is
    // put on, so after SwitchPreset the pets stay as UnequipPetItemAll left them.
    for (int id : ids)
        if (!pets.Pets.contains(id)) return JData::DeleteFile(PetData::GetSaveFilePath(presetIdx));
    pets.SetEquipped(ids);
    pets.SaveEquipmentState(presetIdx);
    pets.SaveEquipmentState(-1);
}

void UI_Equipment::RestorePresets() {
    Items().UpdatePresetBestLevelToParts();
    // Presets 0 to 4 whose pet list does not load are given the present pet state. Preset 0 is
    // also written under -1, the pairing used for gear.
    if (PetData::Instance)
        for (int n = 0; n < 5; ++n)
            if (!PetData::Instance->LoadPresetIdList(n)) {
                PetData::Instance->SaveEquipmentState(n);
                if (n == 0) PetData::Instance->SaveEquipmentState(-1);
            }
    // The index is worked out from the saved gear, with -1 for no match. The stored option follows
    // it, and is saved just when it differs.
    const int p = Items().GetCurEquipmentStateWithSaveFileIdx();
    if (p == -1) {
        StartOnFirstPreset();
    } else if (p != Options().equippedPresetIdx) {
        Options().equippedPresetIdx = p;
        JOption::Instance->Save();
    }
}

// Makes preset 0 the current one and writes the present gear and pets into it, replacing what was
// saved there.
void UI_Equipment::StartOnFirstPreset() {
    Options().equippedPresetIdx = 0;
    JOption::Instance->Save();
    Items().SaveEquipmentState(0);
    Items().SaveEquipmentState(-1);
    if (PetData::Instance) {
        PetData::Instance->SaveEquipmentState(0);
        PetData::Instance->SaveEquipmentState(-1);
    }
}

void UI_Equipment::SetPresetTitle() {
    // An index outside PresetName or an empty name falls back to a numbered title counted from 1:
    // index 2 gives number 3, and -1 is raised to 0 and gives number 1.
    const int i = Options().equippedPresetIdx;
    const std::string name = i >= 0 && i < int(Options().PresetName.size()) ? Options().PresetName[i] : "";
    SetText(TextTransPresetTitle,
            name.empty() ? Format("{0} {1}", OrvikTrans::Str("프리셋"), std::max(i, 0) + 1) : name);
}

void UI_Equipment::SwitchPreset(int i) {
    if (ItemInfo_right->Object().IsActive()) ButtonCloseItemInfo_right->OnClick();
    UnequipPetItemAll(i);
    // Has to run while equippedPresetIdx still names the old preset, because the ids to take off
    // are looked up by that index.
    UnequipItemAll(Options().equippedPresetIdx);
    Options().equippedPresetIdx = i;
    SetPresetTitle();
    JOption::Instance->Save();
    if (UI_Lobby::Instance) UI_Lobby::Instance->RefreshPresetName();
    EquipItemAll(i);
    // Read after EquipItemAll, which has just saved the preset again, so the hero and the stats
    // get the list as it now stands.
    const std::vector<std::string> ids = Items().FindEquippedIdInSlotAll(i);
    if (Hero) Hero->EquipAll(Items().FindEquippedAll(CurHid), ids);
    JStat::EquipAll(ids);
    RefreshStat(false);
    EquipPetItemAll(i);
}

// ---- Selection and the stat panel ----

void UI_Equipment::SelectItem(const Ref<UI_IconEquipment>& icon) {
    // A click has three outcomes: the icon already selected closes the panel, another icon of the
    // shown position presses the compare button, and an icon of another position becomes the new
    // selection.
    if (!icon) return;
    const int p = Tables::GetAsInt("equipment", icon->Eid, "pos_num");
    if (SelectedIcon && icon == SelectedIcon) {
        ButtonCloseItemInfo_right->OnClick();
        ClearSelectedItem();
        return;
    }
    if (p == SelectItemPosNum) {
        if (p >= 0 && p < int(ButtonCompare.size()) && ButtonCompare[p]) ButtonCompare[p]->OnClick();
        return;
    }
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    if (icon->ImageSelected) icon->ImageSelected->SetActive(true);
    icon->RemoveNewState();
    SelectedItemId = icon->_id;
    SelectedIcon = icon;
    // The temporary set must hold the new item before the hero is dressed from GetEquipTempIds and
    // before RefreshStat reads the preview values.
    JStat::EquipTemp(SelectedItemId);
    const Shared<EquipData> item = Items().Find(SelectedItemId);
    ShowItemInfo(item && item->owner > 0);
    if (Hero) Hero->EquipAll(JStat::GetEquipTempIds(), Items().FindEquippedIdAll());
    RefreshStat(true);
    UI_TopBar::SetStoneObj(true, p);
    Show(ButtonOptionChange, icon->Grade > LowestRerollGrade - 1);
}

void UI_Equipment::ShowItemInfo(bool equipped) {
    ItemInfo_right->Object().SetParent(OrginRightTransform, Keep::LocalPlacement);
    ItemInfo_right->InitItemInfo(this, SelectedIcon);
    ItemInfo_right->SetItemInfo(false, false);
    // Remembering the position is what lets SelectItem recognise a second item of the same kind
    // while the panel is open.
    SelectItemPosNum = Tables::GetAsInt("equipment", SelectedIcon->Eid, "pos_num");
    for (const Ref<Button>& button : ButtonCompare)
        Show(button, false);
    // The compare button appears just when the selected item is not worn and the item worn in its
    // slot can be found in the inventory list.
    if (!equipped && GetEquippedIconByEquipType() && SelectItemPosNum < int(ButtonCompare.size()))
        Show(ButtonCompare[SelectItemPosNum], true);
    SetTutorialEffect(2, equipped);
    ItemInfo_right->ShowItemInfo(true, true, true, true, false, false);
}

void UI_Equipment::CloseItemInfo() {
    // Must come before ClearSelectedItem, since the slot to empty is found through SelectedIcon.
    // The icon is destroyed before SetEquipped, which gives the slot a new one if something is
    // really worn there.
    if (IsEmptyEquipType && SelectedIcon) {
        if (const Ref<UI_IconEquipment> icon = FirstIcon(GetTargetSlot(SelectedIcon->Eid))) DestroyNow(icon->Object());
        IsEmptyEquipType = false;
    }
    SetEquipped();
    ItemInfo_right->ShowOffItemInfo(true);
    RefreshStat(false);
    ItemInfo_right->ClearSelectedItem(true);
    if (ItemInfo->Object().IsActive()) ButtonCloseItemInfo->OnClick();
    for (const Ref<Button>& button : ButtonCompare)
        Show(button, false);
    SelectItemPosNum = -1;
    ClearSelectedItem();
    // During these two beginner quests the finger goes back to the first inventory place, so the
    // player is led to pick an item again.
    const int quest = Quests::GetCurrentNewbieQid(false);
    if ((quest == BeginnerQuests::WearItem || quest == BeginnerQuests::Enchant) && HelpMgr::Instance)
        HelpMgr::Instance->SetTutorialFinger(TransformFirstInven, 0.8f);
}

// Drops the id, the highlight and the icon but leaves SelectItemPosNum alone; CloseItemInfo resets
// that itself.
void UI_Equipment::ClearSelectedItem() {
    SelectedItemId.clear();
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    SelectedIcon = {};
    UI_TopBar::SetStoneObj(false, -1);
}

void UI_Equipment::ShowOffItemInfo(bool updateHero) {
    if (!JEquipmentData::Instance) return;
    ItemInfo->Object().SetActive(false);
    SetTutorialEffect(1, false);
    if (Hero && updateHero) Hero->EquipAll(Items().FindEquippedAll(CurHid), Items().FindEquippedIdAll());
}

// Reads the id from the icon in the slot, not from the item data. It is empty with no selection or
// with a bare slot.
std::string UI_Equipment::GetEquippedIDByEquipType() const {
    if (!SelectedIcon) return "";
    const Ref<UI_IconEquipment> icon = FirstIcon(GetTargetSlot(SelectedIcon->Eid));
    return icon ? icon->_id : "";
}

// Returns the inventory's icon for the worn item, not the one in the slot, and an empty Ref when
// the inventory list has no icon with that id.
Ref<UI_IconEquipment> UI_Equipment::GetEquippedIconByEquipType() const {
    const std::string id = GetEquippedIDByEquipType();
    if (id.empty()) return {};
    for (const Ref<SceneObject>& child : ContentsInven->Children())
        if (const Ref<UI_IconEquipment> icon = child->GetComponent<UI_IconEquipment>(); icon && icon->_id == id)
            return icon;
    return {};
}

void UI_Equipment::SetButtonCompare() {
    // Handlers are added without clearing earlier ones, so a second call would make one click run
    // this twice.
    for (const Ref<Button>& button : ButtonCompare)
        if (button)
            button->OnClick.Add({this, [this] {
                                     ClickSound();
                                     if (const Ref<UI_IconEquipment> icon = GetEquippedIconByEquipType())
                                         ItemInfo->InitItemInfo(this, icon);
                                     ItemInfo->ShowItemInfo(true, true, true, true, false, false);
                                 }});
}

// The worn values are the base of the comparison and the preview values are what is shown. Without
// a preview both are the same, which turns the texts to the normal colour. JStat must already hold
// the right set.
void UI_Equipment::RefreshStat(bool isPreview) {
    const StatValues cur = ReadStats(false);
    const StatValues shown = isPreview ? ReadStats(true) : cur;
    TextValueHp->SetText(Format("{0:N0}", shown.hp));
    TextValuePower->SetText(Format("{0:N0}", shown.power));
    TextValueCri->SetText(Format("{0:N1}%", shown.cri));
    TextValueCriDamage->SetText(Format("{0:N0}%", shown.criDamage));
    TextValueDef->SetText(Format("{0:N0}", shown.def));
    TextValueSpeed->SetText(Format("{0:N1}", shown.speed));
    TextValueAtkSpeed->SetText(Format("{0:N1}", shown.atkSpeed));
    TextValueEvasion->SetText(EvasionText(shown.evasion));
    SetStatValueColor(float(cur.power), float(shown.power), TextValuePower, ImagePowerUp, ImagePowerDown,
                      ImagePowerEmpty, ImagePowerFocused, PowerEmptyFocused);
    SetStatValueColor(float(cur.hp), float(shown.hp), TextValueHp, ImageHpUp, ImageHpDown, ImageHpEmpty, ImageHpFocused,
                      HpEmptyFocused);
    SetStatValueColor(cur.cri, shown.cri, TextValueCri, ImageCriUp, ImageCriDown, ImageCriEmpty, ImageCriFocused,
                      CriEmptyFocused);
    SetStatValueColor(float(cur.criDamage), float(shown.criDamage), TextValueCriDamage, ImageCriDamageUp,
                      ImageCriDamageDown, ImageCriDamageEmpty, ImageCriDamageFocused, CriDamageEmptyFocused);
    SetStatValueColor(cur.speed, shown.speed, TextValueSpeed, ImageSpeedUp, ImageSpeedDown, ImageSpeedEmpty,
                      ImageSpeedFocused, SpeedEmptyFocused);
    SetStatValueColor(float(cur.def), float(shown.def), TextValueDef, ImageDefUp, ImageDefDown, ImageDefEmpty,
                      ImageDefFocused, DefEmptyFocused);
    SetStatValueColor(cur.atkSpeed, shown.atkSpeed, TextValueAtkSpeed, ImageAtkSpeedUp, ImageAtkSpeedDown,
                      ImageAtkSpeedEmpty, ImageAtkSpeedFocused, AtkSpeedEmptyFocused);
    SetStatValueColor(cur.evasion, shown.evasion, TextValueEvasion, ImageEvasionUp, ImageEvasionDown, ImageEvasionEmpty,
                      ImageEvasionFocused, EvasionEmptyFocused);
}

void UI_Equipment::SetStatValueColor(float old, float cur, const Ref<Text>& text, const Ref<SceneObject>& up,
                                     const Ref<SceneObject>& down, const Ref<SceneObject>& empty,
                                     const Ref<SceneObject>& focus, const Ref<SceneObject>& emptyFocus) {
    // Decided by exact comparison, not by the printed text. A worn power of 120 against a
    // previewed 135 gives the up colour, the up mark and the focus frame; equal values show the
    // two empty objects.
    text->Color = old < cur ? ColorUp : old > cur ? ColorDown : ColorNormal;
    Show(up, old < cur);
    Show(down, old > cur);
    Show(empty, old == cur);
    Show(focus, old != cur);
    Show(emptyFocus, old == cur);
}

// ---- The workshop pages ----

void UI_Equipment::HostPages() {
    // Null entries are skipped because OpenResetPage may lengthen the list and leave gaps. A page
    // needs its Equipment pointer to reach back to this screen.
    for (const Ref<UI_PageEquipment>& page : EquipPages) {
        if (!page) continue;
        page->Equipment = this;
        // The auto-upgrade resource is lent to the upgrade page just when it has none of its own.
        if (const Ref<UI_PageEquipUpgrade> upgrade = page->Object().GetComponent<UI_PageEquipUpgrade>())
            if (!upgrade->ResAutoUpgrade) upgrade->ResAutoUpgrade = ResAutoUpgrade;
    }
}

void UI_Equipment::ShowEquipPage(TabType tab, const std::string& title) {
    ShowEquipPage(GetPage(int(tab)), tab, title);
}

void UI_Equipment::ShowEquipPage(const Ref<UI_PageEquipment>& page, TabType tab, const std::string& title) {
    if (!page) return;
    // An empty title keeps the menu name as it is, which the auto-upgrade popup uses when it
    // reopens the upgrade page.
    if (!title.empty()) SetText(TextTransMenuName, OrvikTrans::Str(title));
    page->InitTargetOrg();
    page->InitTargetSrc();
    // Ends a running preview before the page shows: the hero wears the real gear again, the stats
    // drop the comparison and the selection is cleared.
    ShowOffItemInfo(true);
    RefreshStat(false);
    ClearSelectedItem();
    // Building the item list is timed, and the log gets the milliseconds.
    const double start = Clock::MonotonicSeconds();
    page->InitTargetEquipList();
    JLog::Simple(Format("tick1 = {0}", (Clock::MonotonicSeconds() - start) * 1000.0));
    SwitchTab(tab);
    if (page->ButtonRun) page->ButtonRun->Interactable = false;
}

Ref<UI_PageEquipment> UI_Equipment::GetPage(int index) const {
    return index >= 0 && index < int(EquipPages.size()) ? EquipPages[index] : Ref<UI_PageEquipment>();
}

void UI_Equipment::OpenUpgradePage() {
    ShowEquipPage(TabType::upgrade, "승급");
    const Ref<UI_PageEquipment> page = GetPage(int(TabType::upgrade));
    if (!page) return;
    // Main and support materials are described apart. The rule of three like pieces is the one
    // ProgressUpgrade follows when it packs trios for the automatic run.
    const std::vector<std::string> descs{OrvikTrans::Str("주 재료"), OrvikTrans::Str("보조 재료")};
    const std::vector<std::string> samples{OrvikTrans::Str("같은 장비 3개"), OrvikTrans::Str("상위 등급")};
    page->InitLeftPage(
        OrvikTrans::Str("등급과 이름이 같은 장비 3개를 합쳐서 한 등급 높은 장비를 제조할 수 있습니다. 주 재료의 "
                        "옵션은 그대로 유지됩니다. 강화도는 0으로 초기화되지만, 강화에 사용했던 모든 골드와 "
                        "마법석은 그대로 반환됩니다."),
        OrvikTrans::Str("승급"), OrvikTrans::Str("승급에 사용할 장비를 오른쪽에서 선택해 주세요."), &descs, &samples);
}

// Carries the same title and left-hand text as the reset page, though it opens the disassemble
// tab.
void UI_Equipment::OpenDisassemblePage() {
    ShowEquipPage(TabType::disassemble, "초기화");
    if (const Ref<UI_PageEquipment> page = GetPage(int(TabType::disassemble))) InitResetLeftPage(page);
}

void UI_Equipment::OpenAwakenPage() {
    ShowEquipPage(TabType::awaken, "각성");
    const Ref<UI_PageEquipment> page = GetPage(int(TabType::awaken));
    if (!page) return;
    const std::vector<std::string> descs{OrvikTrans::Str("주 재료"), OrvikTrans::Str("보조 재료")};
    const std::vector<std::string> samples{OrvikTrans::Str("주 재료"), OrvikTrans::Str("보조 재료"),
                                           OrvikTrans::Str("주 재료") + "\n" + OrvikTrans::Str("각성 단계 상승")};
    // The limit comes from MaxAwaken, but the stage ranges 1 to 4 and 5 to 20 are written here as
    // literals and do not follow a change of that constant.
    page->InitLeftPage(
        Format(OrvikTrans::Str("신화장비를 각성하면, 최대 강화 제한이 +5 상승합니다. 각성은 최대 {0}단계까지 할 "
                               "수 있습니다. 각성을 위해 신화석 및 정수가 필요하며, 보조재료로 {1}~{2}단계에서는 "
                               "동일한 고대전설 장비 1개, {3}~{4}단계에서는 동일한 신화 장비 1개가 필요합니다."),
               Common::EquipmentInfo::MaxAwaken, 1, 4, 5, 20),
        OrvikTrans::Str("각성"), OrvikTrans::Str("각성에 사용할 장비를 오른쪽에서 선택해 주세요."), &descs, &samples);
}

void UI_Equipment::InitResetLeftPage(const Ref<UI_PageEquipment>& page) {
    // The text already on the page is read first and passed back in the place where the other
    // pages give their prompt to choose an item.
    const std::string explain = page->TextTransExplain ? page->TextTransExplain->GetText() : std::string();
    page->InitLeftPage(
        OrvikTrans::Str("장비를 초기화하여, 강화에 들어간 재료를 반환합니다. 장비 인벤토리에서 초기화할 장비를 "
                        "선택해 주세요."),
        OrvikTrans::Str("초기화"), explain, nullptr, nullptr);
}

void UI_Equipment::OpenResetPage() {
    // The page is made on the first opening and reused afterwards; with no prefab to make it from,
    // the method does nothing.
    if (!ItemResetInfo) {
        if (!ItemResetObj) return;
        // Made over both halves, where the other pages lie.
        const Ref<SceneObject> regions = RegionsLeft[0]->Parent();
        ItemResetInfo = Instantiate(ItemResetObj, regions ? regions->Parent() : Ref<SceneObject>(&Object()));
    }
    ItemResetInfo->Equipment = this;
    // Lengthens the list so that the reset index exists. Places added in between hold empty Refs,
    // which HostPages and the users of GetPage test for.
    if (EquipPages.size() <= size_t(TabType::reset)) EquipPages.resize(size_t(TabType::reset) + 1);
    EquipPages[int(TabType::reset)] = ItemResetInfo;
    // Copied because CloseItemInfo clears SelectedItemId, and the item is still needed to find its
    // icon in the new list.
    const std::string id = SelectedItemId;
    CloseItemInfo();
    ShowEquipPage(ItemResetInfo, TabType::reset, "초기화");
    InitResetLeftPage(ItemResetInfo);
    if (!ItemResetInfo->EquipmentList) return;
    // The chosen item becomes the target, and the other visible icons are locked and marked so
    // that the target cannot be swapped here.
    for (const Ref<SceneObject>& child : ItemResetInfo->EquipmentList->ContentsInven->Children()) {
        const Ref<UI_IconEquipment> icon = child->GetComponent<UI_IconEquipment>();
        if (!icon || !child->IsActive()) continue;
        if (icon->_id == id) {
            ItemResetInfo->SelectTargetMainItem(icon);
            continue;
        }
        if (icon->ButtonClick) icon->ButtonClick->Interactable = false;
        if (icon->ImageSelectedDisassemble) icon->ImageSelectedDisassemble->SetActive(true);
    }
}

void UI_Equipment::ShowPage(int index, bool shown, bool toFront) {
    const Ref<UI_PageEquipment> page = GetPage(index);
    if (!page) return;
    page->Object().SetActive(shown);
    if (toFront) page->Object().SetAsLastSibling();
}

void UI_Equipment::ClosePage() {
    // With a page open, this closes that page's info and returns, so the inventory stays open
    // until a call that finds no page.
    if (const Ref<UI_PageEquipment> page = GetCurPage()) return page->ClosePageInfo();
    ShowInventory(false);
}
