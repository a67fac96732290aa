// The gacha popups with sample results, to look at them: `gacha pets`, `gacha pet`, `gacha items`, `gacha item`,
// `gacha chest`, `gacha rates_pets`, `gacha rates_items`, `gacha rates_lucky`, `gacha welcome`, `gacha pet_info`.
// Run it in the lobby of an account.

#include "base/text/Format.h"
#include "drive/Command.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/pets/UI_PopupPetInfo.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/pets/PetData.h"
#include "game/shop/gacha/JPopup_Prob.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"

namespace {

// What the result already holds when the popup opens: the reply has been applied.
void Hold(int puid, int exp) {
    // The assignment replaces whatever PetData had under this puid, so a pet that the account
    // really holds gives way to this grade 1, level 3 sample.
    PetData::Instance->Pets[puid] = MakeShared<Pet>(Pet{.puid = puid, .grade = 1, .lv = 3, .exp = exp});
}

// Makes an equipment, puts it into JEquipmentData and returns its id, because the result popup is
// given ids and not the items themselves. The number n keeps the ids of one draw apart: sample0,
// sample1 and so on. A second run uses the same ids again.
std::string Item(int eid, int grade, int n) {
    const Shared<EquipData> item = EquipData::Create(eid, grade);
    item->_id = Format("sample{0}", n);
    JEquipmentData::Instance->OverwriteData(item);
    return item->_id;
}

// The start that the pet, item and chest samples share. The box type is set before the caller
// fills in any results or buttons.
Ref<JPopup_GachaResult> Result(GachaBoxType box) {
    const Ref<JPopup_GachaResult> popup = JPopup_GachaResult::Create(UI_RootFront::Root);
    popup->SetUseOkButton(true);
    popup->BoxType = box;
    return popup;
}

// The count indexes the table below directly, so it may be at most 11, its number of rows.
void Pets(int count) {
    const Ref<JPopup_GachaResult> popup = Result(GachaBoxType::pet);
    const int drawn[][2] = {{63001, 3},  {64002, 1}, {63005, 2}, {65001, 1}, {63001, 5}, {64004, 2},
                            {63008, 10}, {63003, 1}, {64001, 4}, {63010, 2}, {65003, 1}};
    for (int i = 0; i < count; ++i) {
        popup->petItems.push_back({drawn[i][0], drawn[i][1]});
        // A pet drawn twice keeps two entries in petItems but one total here: 63001 comes with 3
        // and later with 5, which makes 8.
        popup->DicPetData[drawn[i][0]] += drawn[i][1];
    }
    // This waits until the totals are complete. Each pet is then held with its whole total and 2
    // more, as if it had owned 2 before the draw: 63001 ends with 8 + 2 = 10.
    for (const auto& [puid, total] : popup->DicPetData)
        Hold(puid, total + 2);
    popup->MagicPowerStone = 1234;
    popup->SetAddTenMoreButton(3000, true, {});
}

void Items(int count) {
    const Ref<JPopup_GachaResult> popup = Result(count == 1 ? GachaBoxType::normal : GachaBoxType::special);
    const int eids[] = {40101, 40201, 40301, 40401, 40501, 40601, 40102, 40202, 40302, 40402, 40502};
    // Index 9 is tested first, as it is a multiple of 3 too. A draw of ten thus has grade 4 at 0,
    // 3 and 6, grade 5 at 9 and grade 3 elsewhere; a single draw shows grade 4.
    for (int i = 0; i < count; ++i)
        popup->EquipmentIds.push_back(Item(eids[i], i == 9 ? 5 : i % 3 == 0 ? 4 : 3, i));
    popup->SetAddOneMoreButton(count == 1 ? 60 : 0, {});
    popup->SetAddTenMoreButton(600, false, {});
}

void Chest() {
    const Ref<JPopup_GachaResult> popup = Result(GachaBoxType::lucky);
    popup->AddItemList = {{2, 120}, {5, 40}};
    popup->MagicPowerStone = 1234;
    popup->ChoiceEquipGrade = 402;
    // The flag and the price label are set directly here, where Items goes through
    // SetAddOneMoreButton.
    popup->NeedAddOneButton = true;
    popup->TextValueAddOnePrice->SetText("300");
    popup->SetAddTenMoreButton(3000, false, {});
}

void Rates(int pid) {
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeCustomPopup("UI/Popup/popup_flexible_Probability", "probability", false, std::nullopt);
    // MakeCustomPopup hands back the base type, and SetProb belongs to JPopup_Prob, so the
    // template has to carry that component.
    const Ref<JPopup_Prob> rates = popup.As<JPopup_Prob>();
    rates->TextProbTitle->SetText(OrvikTrans::Str("확률 상세"));
    rates->SetProb(pid);
}

void PetInfo() {
    const Ref<UI_PopupPetInfo> popup =
        Instantiate(Templates::Load<UI_PopupPetInfo>("UI/Pet/popup_pet_info"), UI_RootFront::Root);
    // The icon becomes a child of the popup and is switched off at once, so it is there as the
    // selected icon without being drawn. It is in place before ShowItemInfo runs, and both name
    // the same pet.
    popup->SelectedIcon = UI_IconPet::Create(Templates::Load<UI_IconPet>("UI/Icon/icon_pet_gauge"), "64003",
                                             Ref<SceneObject>(popup->Object()), 0, 0);
    popup->SelectedIcon->Object().SetActive(false);
    popup->ShowItemInfo("64003", true, true, true, true);
}

void OpenGacha(Driver& driver, const ScriptLine& line) {
    const std::string kind = line.Text(0);
    if (kind == "pets")
        Pets(11);
    else if (kind == "pet")
        Pets(1);
    else if (kind == "items")
        Items(10);
    else if (kind == "item")
        Items(1);
    else if (kind == "chest")
        Chest();
    else if (kind == "rates_pets")
        Rates(1602);
    else if (kind == "rates_items")
        Rates(1201);
    else if (kind == "rates_lucky")
        Rates(1501);
    else if (kind == "welcome")
        Instantiate(Templates::Load("UI/Popup/popup_welcome_gacha"), UI_Root::Root);
    else if (kind == "pet_info")
        PetInfo();
    else
        Fail("there is no gacha sample {0}", kind);
    // Lets the new popup have its first update before the next line of the script.
    driver.RunFrames();
}

} // namespace

DRIVER_COMMAND("gacha", "KIND", 1, 1, OpenGacha);
