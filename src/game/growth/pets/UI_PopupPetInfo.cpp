/*
 * Fills a popup with one pet's base data, skill line, option rows and animated preview, read from
 * the pet table and the player's pet data. The opener must set the icon before asking for a pet,
 * because the fill writes the id into that icon and takes level and rarity from it. Previews are
 * cached by numeric pet id, and the last one shown is hidden before the next appears.
 */
#include "game/growth/pets/UI_PopupPetInfo.h"

#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/factories/PetFactory.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/pets/PetPanel.h"
#include "game/player/pets/PetData.h"
#include "game/player/pets/PetTexts.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(UI_PopupPetInfo, JPopup, ButtonSelect, TextSelect, TextName, TextLevel, ImageElement, ImageRarity, GaugePiece,
          TextSkillValue, OptionsScroll, MainOptionRows, PassiveRows, OPTIONAL(PassiveValueTexts), PreviewSlot,
          TextTransDeployEffectsTitle, TextTransPassiveTitle, ColorActive, ColorInactive)

void UI_PopupPetInfo::ShowItemInfo(const std::string& pid, bool updateBaseInfo, bool updateMainOption,
                                   bool updateSubOption, bool updateSetOption) {
    // An id missing from the table, or a popup without its icon, leaves the whole display as it
    // was.
    if (!Tables::Get("pet", pid) || !SelectedIcon) return;
    UI_IconPet& icon = *SelectedIcon;
    icon._id = pid;
    const int puid = ParseInt(pid);
    const Shared<Pet> pet = PetData::Instance->Get(puid);
    const TableRow row = Tables::Get("pet", puid);
    if (updateBaseInfo) {
        PetPanel::ShowBase(icon, pet, row, *TextName, *TextLevel, *GaugePiece, *ImageRarity, *ImageElement);
        // The gauge takes the look of the icon's own gauge, and keeps its sprite when either one
        // has no body.
        if (icon.gaugePiece && icon.gaugePiece->Body && GaugePiece->Body)
            GaugePiece->Body->GetComponent<Image>()->SetSprite(
                icon.gaugePiece->Body->GetComponent<Image>()->GetSprite());
    }
    if (updateMainOption) TextSkillValue->SetText(PetTexts::SkillLine(puid, icon.Lv, icon.Rare));
    // Rows count from 0 and options from 1, so row 0 shows option 1 and row 4 option 5; a template
    // with fewer rows ends the loop early.
    if (updateSubOption)
        for (int i = 0; i < 5 && i < int(MainOptionRows.size()); ++i) {
            MainOptionRows[i]->SetText(PetTexts::OptionLine(puid, true, i + 1, true));
            MainOptionRows[i]->Color = ColorActive;
        }
    if (updateSetOption) {
        OptionsScroll->SetNormalizedY(1);
        for (int i = 0; i < 5 && i < int(PassiveRows.size()); ++i) {
            PassiveRows[i]->SetText(PetTexts::OptionLine(puid, false, i + 1, true));
            PassiveRows[i]->Color = ColorActive;
            if (i < int(PassiveValueTexts.size())) PassiveValueTexts[i]->Color = ColorActive;
        }
    }
    if (SelectedPet) SelectedPet->Object().SetActive(false);
    // Testing contains first keeps the lookup from inserting an empty entry; an entry that holds
    // null is built anew.
    if (DicPetAnims.contains(puid) && DicPetAnims[puid]) {
        SelectedPet = DicPetAnims[puid];
        SelectedPet->Object().SetActive(true);
    } else {
        SelectedPet = PetFactory::MakePetSpine(pid, PreviewSlot);
        DicPetAnims[puid] = SelectedPet;
    }
}

void UI_PopupPetInfo::InitTransText() {
    TextSelect->SetText(OrvikTrans::Str("선택"));
    TextTransDeployEffectsTitle->SetText(OrvikTrans::Str("출전효과"));
    TextTransPassiveTitle->SetText(OrvikTrans::Str("레벨 패시브 효과 (출전하지 않아도 적용)"));
}

void UI_PopupPetInfo::SetButtonsCallback() {
    AddListenerCloseButton({this,
                            [this] {
                                if (SelectedIcon) Destroy(SelectedIcon->Object());
                                // With the reference cleared, a later ShowItemInfo returns at its
                                // first check.
                                SelectedIcon = nullptr;
                                TryDestroy();
                            }},
                           true);
}

void UI_PopupPetInfo::OnPopupStart() {
    InitTransText();
    SetButtonsCallback();
}

void UI_PopupPetInfo::OnCreate() {
    JPopup::OnCreate();
    HoldOwnBackKey("popup_eventPetInfo", {this, [this] {
                                              if (ButtonClose) ButtonClose->OnClick();
                                          }});
}
