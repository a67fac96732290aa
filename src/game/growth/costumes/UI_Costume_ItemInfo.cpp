/*
 * Shows the details of one selected thing, either a costume or a piece of equipment used as
 * material, in the same set of widgets. InitItemInfo stores the selection, SetItemInfo chooses
 * between the normal and the upgrade buttons, and then ShowItemInfo draws a costume or
 * ShowItemInfo_Material a piece of equipment. SelectedItemId holds a costume table key in the
 * first case and an equipment id in the second, so the draw call has to match the overload used.
 * ShowOffItemInfo only hides the panel, while ClearSelectedItem forgets the selection and destroys
 * the large icons. Wearing and crafting are passed on to the owning UI_Costume.
 */
#include "game/growth/costumes/UI_Costume_ItemInfo.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/equipment/ItemPanel.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/costumes/UI_Costume.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/RepeatButton.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/EquipmentRules.h"

// The parts marked OPTIONAL may be absent from a layout, which is why many of them are tested for
// null before they are touched below.
COMPONENT(UI_Costume_ItemInfo, Component, IconResCostume, IconRes, ColorEnableSetOption, ColorDisableSetOption,
          OPTIONAL(UnEquipButtonSprite), OPTIONAL(EquipButtonSprite), ButtonCloseItemInfo, TransformItemInfoImage,
          TextItemNameInfo, TextTransEquipped, TextItemGradeInfo, OPTIONAL(EffectEnchantIcon),
          OPTIONAL(EffectEnchantMainOption), TextMainOption, OPTIONAL(TextValueMainOption), ObjMainOption,
          TextMainSkill, ObjMainSkill, TextLegendOption, ObjLegendOption, OPTIONAL(ObjBonusSkill), ScrollRectOptions,
          TextSubOptions, OPTIONAL(TextValueSubOptions), ObjSubOptions, TextSetOptionTitle, TextSetOptions,
          OPTIONAL(TextSetOptionValues), ObjSetOptions, OPTIONAL(ObjMainButtons), OPTIONAL(ObjUpgradeButtons),
          OPTIONAL(ButtonEnchant), OPTIONAL(ObjNeedStoneByEnchant), OPTIONAL(TextEnchantGold),
          OPTIONAL(TextEnchantStone), OPTIONAL(TextTransButtonEnchant), OPTIONAL(ButtonUpgrade),
          OPTIONAL(TextUpgradeGold), OPTIONAL(TextUpgradeStone), OPTIONAL(TextTransButtonUpgrade),
          OPTIONAL(TextTransButtonEquip), OPTIONAL(TextTransButtonUpgradeRun), OPTIONAL(ButtonEquip),
          OPTIONAL(ButtonUpgradeRun), OPTIONAL(ImageEquipButton), OPTIONAL(ObjMaterial), OPTIONAL(MaterialList),
          OPTIONAL(MaterialAmoutList), OPTIONAL(ObjNeedBeforeCostumeGroup), OPTIONAL(TransNeedBeforeIconSlot),
          OPTIONAL(TextTransNeedBeforeInfo), OPTIONAL(TextTransWarningEquipmentInfo))

namespace {

constexpr float PulseScale = 1.2f, PulseUp = 0.15f, PulseWait = 0.12f, PulseDown = 0.08f;
const ::Color Grey{0.5f, 0.5f, 0.5f, 1}, White{1, 1, 1, 1}, Red{1, 0, 0, 1};

using Ui::Show;

// The methods below treat "normal" and "special" apart; a costume of another kind is crafted
// through the special crafting button.
std::string KindOfCostume(const std::string& cid) {
    return Tables::GetAsString("costume", cid, "type");
}

Routine Pulse(Ref<SceneObject> target) {
    return UI_TopBar::ScaleUpDown(std::move(target), PulseScale, PulseUp, PulseWait, PulseDown);
}

} // namespace

void UI_Costume_ItemInfo::OnCreate() {
    // Both effects stay hidden until a draw call with playAni turns them on.
    Show(EffectEnchantIcon, false);
    Show(EffectEnchantMainOption, false);
    TextTransEquipped->SetText(OrvikTrans::Str("착용중"));
    TextSetOptionTitle->SetText(OrvikTrans::Str("패시브 효과 (착용하지 않아도 적용)"));
    if (TextTransWarningEquipmentInfo)
        TextTransWarningEquipmentInfo->SetText(OrvikTrans::Str("재료로 사용된 장비는 소멸됩니다."));
}

// Stores the selection without drawing anything. The level comes from the icon and may differ from
// the level the player owns, which ShowButtons and the passive rows take into account.
void UI_Costume_ItemInfo::InitItemInfo(const Ref<UI_Costume>& costume, const Ref<UI_IconCostume>& icon) {
    Costume = costume;
    SelectedIconCostume = icon;
    SelectedItemId = ToText(icon->Cid);
    SelectedItemLv = icon->Lv;
}

// The same for a piece of equipment, whose id is that of the single piece and not a table key. The
// costume icon chosen before is not dropped here; ClearSelectedItem does that for both.
void UI_Costume_ItemInfo::InitItemInfo(const Ref<UI_Costume>& costume, const Ref<UI_IconEquipment>& icon) {
    Costume = costume;
    SelectedIcon = icon;
    SelectedItemId = icon->_id;
    SelectedItemLv = icon->Lv;
}

// Has to run before ShowItemInfo, which reads IsUpgrade to decide how the icon is built and
// whether the notice about the level below is needed. mainUpgrade only changes the label, between
// choosing a crafting target and choosing a material that is used up.
void UI_Costume_ItemInfo::SetItemInfo(bool isUpgrade, bool mainUpgrade) {
    Show(ObjMainButtons, !isUpgrade);
    Show(ObjUpgradeButtons, isUpgrade);
    if (isUpgrade && TextTransButtonUpgrade)
        TextTransButtonUpgrade->SetText(OrvikTrans::Str(mainUpgrade ? "제조 목표로 선택" : "보조 재료로 선택\n(소멸)"));
    IsUpgrade = isUpgrade;
}

void UI_Costume_ItemInfo::ShowItemInfo(bool updateBaseInfo, bool, bool, bool updateSetOption, bool playAni) {
    // An id without a row in the costume table changes nothing, so the panel stays as it was.
    if (!Tables::Get("costume", SelectedItemId)) return;
    const int level = SelectedItemLv;
    if (updateBaseInfo) {
        const std::string type = KindOfCostume(SelectedItemId);
        ShowCostumeIcon(level);
        ShowCostumeTitle(type, level, playAni);
        // These rows belong to equipment. A piece shown earlier in the same panel may have left
        // them on.
        for (const Ref<SceneObject>& hidden : {ObjMainSkill, ObjLegendOption, ObjBonusSkill, ObjMainOption})
            Show(hidden, false);
        for (const Ref<SceneObject>& row : ObjSubOptions)
            row->SetActive(false);
        ShowCostumeMaterials(type, level);
    }
    if (updateSetOption) ShowPassives();
    ShowButtons();
    // Only the upgrade view asks whether the level below has been made.
    if (IsUpgrade) SetActiveNeedBeforeGroup(SelectedItemId, level);
    Object().SetActive(true);
}

// Creates the large icon on first use and reuses it until ClearSelectedItem destroys it. In the
// upgrade view it is fed virtual data for the chosen id and level, as the player need not own that
// costume; otherwise it goes by the id.
void UI_Costume_ItemInfo::ShowCostumeIcon(int level) {
    if (!ItemInfoEquipCostumeIcon) {
        ItemInfoEquipCostumeIcon =
            IsUpgrade ? UI_IconCostume::Create(IconResCostume, ParseInt(SelectedItemId), level, TransformItemInfoImage)
                      : UI_IconCostume::Create(IconResCostume, SelectedItemId, TransformItemInfoImage);
    } else if (IsUpgrade) {
        // A reused icon may still carry the id of an owned costume. It is emptied so that the
        // virtual data stands alone.
        ItemInfoEquipCostumeIcon->_id.clear();
        ItemInfoEquipCostumeIcon->VirtualData = CostumeEquipData::Create(ParseInt(SelectedItemId), level);
    } else {
        ItemInfoEquipCostumeIcon->_id = SelectedItemId;
    }
    if (!ItemInfoEquipCostumeIcon) return;
    ItemInfoEquipCostumeIcon->Cid = ParseInt(SelectedItemId);
    ItemInfoEquipCostumeIcon->Lv = level;
    ItemInfoEquipCostumeIcon->Object().SetActive(true);
    ItemInfoEquipCostumeIcon->IsUpgrade = IsUpgrade;
    ItemInfoEquipCostumeIcon->SkipSubImages = true;
    // The picture of what the panel shows takes no tap, but keeps its colours.
    ItemInfoEquipCostumeIcon->ButtonClick->Interactable = false;
    ItemInfoEquipCostumeIcon->ButtonClick->GreysOut = false;
    // Refresh comes last because it has to draw from the fields set above.
    ItemInfoEquipCostumeIcon->Refresh();
}

void UI_Costume_ItemInfo::ShowCostumeTitle(const std::string& type, int level, bool playAni) {
    // This is null for a costume the player does not own, so the worn mark tests it first.
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(SelectedItemId);
    TextItemNameInfo->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("costume", SelectedItemId, "t_name")));
    Show(TextTransEquipped, owned && owned->owner > 0);
    if (playAni) {
        PlayTextAni(TextItemNameInfo->Object());
        if (ItemInfoEquipCostumeIcon) PlayTextAni(ItemInfoEquipCostumeIcon->Object());
        if (EffectEnchantIcon) {
            EffectEnchantIcon->Object().SetActive(true);
            // As the last sibling the effect is placed after the icon, which may have been created
            // only a moment ago.
            EffectEnchantIcon->Object().SetAsLastSibling();
            EffectEnchantIcon->Play("idle", false);
        }
    }
    // A normal costume at level 3 reads as the basic costume label followed by "Lv.3"; other kinds
    // get a label without a level. The colour follows the level in both cases.
    TextItemGradeInfo->SetText(type == "normal" ? OrvikTrans::Str("기본 코스튬 {0}{1}", OrvikTrans::Str("Lv."), level)
                                                : OrvikTrans::Str("특수 코스튬"));
    TextItemGradeInfo->Color = Common::EquipmentInfo::GradeColor(CostumeData::GetTargetEquipGrade(level, true));
}

void UI_Costume_ItemInfo::ShowCostumeMaterials(const std::string& type, int level) {
    if (!ObjMaterial) return;
    // A costume that is not made, as the special ones of events and packages, has no materials to show.
    const std::string recipe = Tables::GetAsString("costume", SelectedItemId, "material_list");
    // Normal costumes up to level 3 show no materials even with a recipe in the table; from level
    // 4 on they do. Other kinds show them at each level, provided the cell is neither empty nor
    // "x".
    const bool materials = (type != "normal" || level > 3) && !recipe.empty() && recipe != "x";
    ObjMaterial->SetActive(materials);
    if (materials && Costume) Costume->SetMaterialListIcon(MaterialList, MaterialAmoutList, SelectedItemId, level);
}

// Row i describes the passive effect of level i + 1. The effects come from the table even for a
// costume that is not owned, and the colour tells which ones the selected level reaches.
void UI_Costume_ItemInfo::ShowPassives() {
    ScrollRectOptions->SetNormalizedY(1);
    TextSetOptionTitle->Object().SetActive(true);
    const bool normal = KindOfCostume(SelectedItemId) == "normal";
    for (int i = 0; i < Count(ObjSetOptions); ++i) {
        // Costumes of other kinds have three passive levels, so the fourth row is hidden and the
        // loop ends.
        if (!normal && i >= 3) {
            ObjSetOptions[i]->SetActive(false);
            break;
        }
        ObjSetOptions[i]->SetActive(true);
        const std::string cell = Tables::GetAsString("costume", SelectedItemId, Format("passive_op_{0}", i + 1));
        if (cell.empty() || cell == "x") break;
        const int option = TryParseInt(cell).value_or(0);
        if (option == 0) continue;
        // The value column moves in steps of two with the row: rows 0, 1, 2 and 3 read value_1,
        // value_3, value_5 and value_7.
        const float value = Tables::GetAsFloat("option", option, Format("value_{0}", 2 * (i + 1) - 1));
        const int fixed = Tables::GetAsInt("option", option, "static_value");
        TextSetOptions[i]->SetText(OrvikTrans::Str("Lv.") + ToText(i + 1) + " " +
                                   OrvikTrans::Str(Tables::GetAsString("option", option, "t_desc"), value, fixed));
        // At selected level 2 the first two rows get the enabled colour and the rest the disabled
        // one.
        const ::Color color = SelectedItemLv >= i + 1 ? ColorEnableSetOption : ColorDisableSetOption;
        TextSetOptions[i]->Color = color;
        if (i < Count(TextSetOptionValues) && TextSetOptionValues[i]) TextSetOptionValues[i]->Color = color;
    }
}

// Chooses between wearing and crafting by comparing the owned level with the selected one. It runs
// on each ShowItemInfo, so listeners are removed before new ones are added.
void UI_Costume_ItemInfo::ShowButtons() {
    if (!ButtonEquip) return;
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(SelectedItemId);
    const int level = SelectedItemLv;
    const std::string type = KindOfCostume(SelectedItemId);
    if (owned && owned->lv >= level) {
        ButtonEquip->Object().SetActive(true);
        Show(ButtonUpgradeRun, false);
    } else {
        ButtonEquip->Object().SetActive(false);
        if (ButtonUpgradeRun) {
            // A "special" costume cannot be crafted from here, so it gets neither button while it
            // is not owned at this level.
            ButtonUpgradeRun->Object().SetActive(type != "special");
            if (TextTransButtonUpgradeRun)
                TextTransButtonUpgradeRun->SetText(OrvikTrans::Str(type == "normal" ? "기본 제조" : "특별 제조"));
            ButtonUpgradeRun->OnClick.RemoveAll();
            ButtonUpgradeRun->OnClick.Add(
                {this, [this, type] {
                     // Crafting is not done here: the tap is forwarded to the matching button of
                     // the owning screen, so both ways run the same listeners.
                     if (!Costume) return;
                     (type == "normal" ? Costume->ButtonAllUpgrade : Costume->ButtonAllMaterialUpgrade)->OnClick();
                 }});
        }
        // The lines below read the owned costume. One owned at a lower level still passes and gets
        // its wear button wired while hidden, because RefreshButtonEquip can show that button
        // later without wiring it.
        if (!owned) return;
    }
    ButtonEquip->OnClick.RemoveAll();
    // The listeners keep their own copy of the id, as ClearSelectedItem empties SelectedItemId.
    const std::string id = SelectedItemId;
    // The level worn is kept in step, apart from the level owned. With level 3 owned and step 2
    // worn, the panel offers taking off at level 2 and wearing at levels 1 and 3.
    const bool worn = owned->owner >= 1 && owned->step == level;
    if (TextTransButtonEquip) TextTransButtonEquip->SetText(OrvikTrans::Str(worn ? "해제" : "착용"));
    if (ImageEquipButton) ImageEquipButton->SetSprite(worn ? UnEquipButtonSprite : EquipButtonSprite);
    if (worn) {
        ButtonEquip->OnClick.Add({this, [this, id] {
                                      if (!Costume) return;
                                      Costume->UnequipItem(id);
                                      Costume->UpdateIconEquipStateWithFilter(id, false);
                                      ShowOffItemInfo(true);
                                      const Ref<SceneObject> slot = Costume->GetTargetSlot(id);
                                      // The slot may already be empty, so the child is looked for
                                      // before it is destroyed.
                                      if (slot->ChildCount() > 0) Destroy(*slot->Children().front());
                                      ButtonCloseItemInfo->OnClick();
                                  }});
    } else {
        ButtonEquip->OnClick.Add({this, [this, id] {
                                      if (!Costume) return;
                                      Costume->EquipItem(id, ParseInt(id),
                                                         {this, [this, id] {
                                                              // Wearing is confirmed through this callback, so the
                                                              // icons, the sound and the closing wait for it;
                                                              // taking off above goes straight on.
                                                              Costume->UpdateIconEquipStateWithFilter(id, false);
                                                              ShowOffItemInfo(true);
                                                              ClearSelectedItem();
                                                              JSoundMgr::Instance()->PlayEffect(
                                                                  JSoundMgr::Instance()->Equip, 0.6f);
                                                              Costume->RemoveCurNewbieQid(BeginnerQuests::WearItem);
                                                              ButtonCloseItemInfo->OnClick();
                                                          }});
                                  }});
    }
}

// The piece reads as on the equipment's own panel, through the same steps.
void UI_Costume_ItemInfo::ShowItemInfo_Material(bool updateBaseInfo, bool updateMainOption, bool updateSubOption,
                                                bool updateSetOption, bool playAni) {
    const Shared<EquipData> item = JEquipmentData::Instance->Find(SelectedItemId);
    // A piece no longer among the player's equipment leaves the panel untouched.
    if (!item) return;
    if (updateBaseInfo) ShowMaterialBase(item, playAni);
    if (updateMainOption) ShowMaterialMainOption(*item, playAni);
    if (updateSubOption) {
        ItemPanel::ShowSubOptions(*item, {ObjSubOptions, TextSubOptions, TextValueSubOptions});
        if (playAni)
            for (int i = 0; i < int(item->ops.size()) && i < Count(ObjSubOptions); ++i) {
                PlayTextAni(TextSubOptions[i]->Object());
                if (i < Count(TextValueSubOptions) && TextValueSubOptions[i])
                    PlayTextAni(TextValueSubOptions[i]->Object());
            }
    }
    if (updateSetOption) {
        // The heading speaks of costume passives, so it is hidden here; ShowPassives turns it on
        // again.
        TextSetOptionTitle->Object().SetActive(false);
        ItemPanel::ShowSetOptions(*item, *ScrollRectOptions, {ObjSetOptions, TextSetOptions, TextSetOptionValues},
                                  ColorEnableSetOption, ColorDisableSetOption);
    }
    // The warning that material is used up belongs to this view only, and ShowOffItemInfo takes it
    // away again.
    Show(TextTransWarningEquipmentInfo, true);
    Object().SetActive(true);
}

// The piece's icon, name, grade and skill.
void UI_Costume_ItemInfo::ShowMaterialBase(const Shared<EquipData>& item, bool playAni) {
    // The icon is created once and then pointed at each new piece through its id, followed by a
    // Refresh.
    if (!ItemInfoEquipIcon) ItemInfoEquipIcon = UI_IconEquipment::Create(IconRes, item->_id, TransformItemInfoImage);
    ItemInfoEquipIcon->_id = item->_id;
    ItemInfoEquipIcon->Object().SetActive(true);
    ItemInfoEquipIcon->ButtonClick->Interactable = false;
    ItemInfoEquipIcon->Refresh();
    ItemPanel::ShowNameAndGrade(*item, *TextItemNameInfo, *TextItemGradeInfo);
    Show(TextTransEquipped, item->owner > 0);
    if (playAni) {
        PlayTextAni(TextItemNameInfo->Object());
        PlayTextAni(ItemInfoEquipIcon->Object());
        if (EffectEnchantIcon) {
            EffectEnchantIcon->Object().SetActive(true);
            EffectEnchantIcon->Object().SetAsLastSibling();
            EffectEnchantIcon->Play("idle", false);
        }
    }
    // SetItemEnchantButtonColor uses ButtonEnchant without testing it, so this check is its
    // precondition.
    if (ButtonEnchant) SetItemEnchantButtonColor(item);
    // A piece of equipment takes no costume materials: the row left by a costume shown before goes.
    Show(ObjMaterial, false);
    ItemPanel::LogOptions(*item);
    // The panel has no row for a mythic weapon's effect.
    ItemPanel::ShowSkills(*item,
                          {{ObjMainSkill, TextMainSkill}, {ObjLegendOption, TextLegendOption}, {}, ObjBonusSkill},
                          ItemPanel::SkillValues::OwnAtFirstLevel);
}

void UI_Costume_ItemInfo::ShowMaterialMainOption(const EquipData& item, bool playAni) {
    TextMainOption->SetText(Common::EquipmentInfo::GetMainOptionDesc(item));
    ObjMainOption->SetActive(true);
    // Without the animation the effect is left as it is, neither shown nor hidden.
    if (!playAni) return;
    PlayTextAni(TextMainOption->Object());
    if (TextValueMainOption) PlayTextAni(TextValueMainOption->Object());
    if (EffectEnchantMainOption) {
        EffectEnchantMainOption->Object().SetActive(true);
        EffectEnchantMainOption->Play("idle", false);
    }
}

// Hides both large icons, since they share one place and the next selection may be of the other
// sort. The selection and the icons themselves are kept. The argument is not used.
void UI_Costume_ItemInfo::ShowOffItemInfo(bool) {
    Show(ItemInfoEquipIcon, false);
    Show(ItemInfoEquipCostumeIcon, false);
    Object().SetActive(false);
    Show(TextTransWarningEquipmentInfo, false);
}

void UI_Costume_ItemInfo::ClearSelectedItem() {
    SelectedItemId.clear();
    // The highlight has to be switched off while the reference to the icon still exists; after the
    // two resets below there is no way back to it.
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    if (SelectedIconCostume && SelectedIconCostume->ImageSelected) SelectedIconCostume->ImageSelected->SetActive(false);
    SelectedIcon = {};
    SelectedIconCostume = {};
    if (ItemInfoEquipIcon) Destroy(ItemInfoEquipIcon->Object());
    if (ItemInfoEquipCostumeIcon) Destroy(ItemInfoEquipCostumeIcon->Object());
    // The references are emptied along with the objects, because an empty one is what makes the
    // next draw create a new icon.
    ItemInfoEquipIcon = {};
    ItemInfoEquipCostumeIcon = {};
    UI_TopBar::SetStoneObj(false, -1);
}

// Costumes are made one level at a time. Level 1 needs nothing before it, and a higher level needs
// the costume owned at exactly one level less. With level 2 owned, level 3 shows the upgrade
// button, while level 4 hides it and names level 3 as the one to make first.
void UI_Costume_ItemInfo::SetActiveNeedBeforeGroup(const std::string& cid, int level) {
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(cid);
    if (level == 1 || (owned && owned->lv == level - 1)) {
        Show(ObjNeedBeforeCostumeGroup, false);
        Show(ButtonUpgrade, true);
        return;
    }
    Show(ObjNeedBeforeCostumeGroup, true);
    Show(ButtonUpgrade, false);
    const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("costume", cid, "t_name"));
    // Name and level are joined first and put into the sentence as one part, so a translation can
    // place them freely.
    if (TextTransNeedBeforeInfo)
        TextTransNeedBeforeInfo->SetText(
            OrvikTrans::Str("{0}을 먼저 제조해야 합니다.", Format("{0} Lv.{1}", name, level - 1)));
    if (!TransNeedBeforeIconSlot) return;
    if (!NeedBeforeCostumeIcon) {
        NeedBeforeCostumeIcon =
            UI_IconCostume::Create(IconResCostume, ParseInt(cid), level - 1, TransNeedBeforeIconSlot);
        if (NeedBeforeCostumeIcon) NeedBeforeCostumeIcon->ButtonClick->Interactable = false;
    } else {
        // The reused icon needs the id, the level and the virtual data changed together, or it
        // would mix two costumes.
        NeedBeforeCostumeIcon->Cid = ParseInt(cid);
        NeedBeforeCostumeIcon->Lv = level - 1;
        NeedBeforeCostumeIcon->VirtualData = CostumeEquipData::Create(ParseInt(cid), level - 1);
    }
    if (NeedBeforeCostumeIcon) NeedBeforeCostumeIcon->Refresh();
}

// Shows the price of the next enchant and whether it can be paid. A lack of gold only turns the
// number red, while a lack of stones also disables the button.
void UI_Costume_ItemInfo::SetItemEnchantButtonColor(const Shared<EquipData>& item) {
    const int gold = EquipmentRules::EnchantGold(item->lv, item->grade);
    const int stones = EquipmentRules::EnchantStone(item->lv, item->grade);
    const int part = Tables::GetAsInt("equipment", item->eid, "pos_num");
    // Stones are counted for the part of the body the piece belongs to, not as one common stock.
    const bool enoughStones = Common::EquipmentInfo::MagicStonesOfPart(part) >= stones;
    if (TextEnchantStone) TextEnchantStone->Color = enoughStones ? White : Red;
    const bool below = item->lv < EquipmentRules::GetMaxLevel(item->grade, item->ac);
    if (below) {
        if (TextEnchantGold) TextEnchantGold->Color = JUser::Instance->Gold >= gold ? White : Red;
        ButtonEnchant->Interactable = enoughStones;
        if (TextTransButtonEnchant) TextTransButtonEnchant->SetText(OrvikTrans::Str("강화"));
    } else {
        // At the highest level there is no price: both numbers turn grey, replacing the stone
        // colour set above, and read 0. The label asks for a higher grade, or reports completion
        // when the grade is at its maximum too.
        if (TextEnchantGold) TextEnchantGold->Color = Grey;
        if (TextEnchantStone) TextEnchantStone->Color = Grey;
        ButtonEnchant->Interactable = false;
        if (TextTransButtonEnchant)
            TextTransButtonEnchant->SetText(
                OrvikTrans::Str(item->grade < EquipmentRules::MaxGrade ? "승급 필요" : "강화 완료"));
    }
    for (int i = 0; i < Count(ObjNeedStoneByEnchant); ++i)
        ObjNeedStoneByEnchant[i]->SetActive(i == part);
    if (TextEnchantGold) TextEnchantGold->SetText(Format("{0:n0}", below ? gold : 0));
    if (TextEnchantStone) TextEnchantStone->SetText(Format("{0:n0}", below ? stones : 0));
}

void UI_Costume_ItemInfo::PlayTextAni(const Ref<SceneObject>& target) {
    // A target that is missing or not active is skipped, so a text that has just been hidden
    // starts no routine.
    if (target && target->IsActive()) StartRoutine(Pulse(target));
}

// Moves the panel to another level and shows or hides the wear button for it. The label and the
// listener stay as the last ShowButtons left them, and owned may be null.
void UI_Costume_ItemInfo::RefreshButtonEquip(const Shared<CostumeEquipData>& owned, int level) {
    SelectedItemLv = level;
    if (ButtonEquip) ButtonEquip->Object().SetActive(owned && owned->lv >= level);
}

// Shows the price of raising the grade, worked out from the level of the piece and the "rare"
// value of its table row. At the highest grade both prices are 0 and grey. Too little gold or
// stone only turns a number red; the button depends on the grade alone.
void UI_Costume_ItemInfo::SetItemUpgradeButtonColor(const Shared<EquipData>& item) {
    if (!ButtonUpgrade) return;
    const bool below = item->grade < EquipmentRules::MaxGrade;
    const int rare = Tables::GetAsInt("equipment", item->eid, "rare");
    const int gold = below ? EquipmentRules::UpgradeGold(item->lv, rare) : 0;
    const int stones = below ? EquipmentRules::UpgradeStone(item->lv, rare) : 0;
    if (TextUpgradeGold) {
        TextUpgradeGold->Color = !below ? Grey : JUser::Instance->Gold >= gold ? White : Red;
        TextUpgradeGold->SetText(Format("{0:n0}", gold));
    }
    if (TextUpgradeStone) {
        // Here the player's common stock of stones is compared, unlike the count by part used for
        // enchanting.
        TextUpgradeStone->Color = !below ? Grey : JUser::Instance->MagicStone >= stones ? White : Red;
        TextUpgradeStone->SetText(Format("{0:n0}", stones));
    }
    ButtonUpgrade->Interactable = below;
}
