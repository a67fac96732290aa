/*
 * Fills and runs the panel of one selected item: its texts, its lock, and the buttons to enchant,
 * promote and equip. InitItemInfo sets the host, icon and id, SetItemInfo picks the button rows,
 * and ShowItemInfo then looks the item up by SelectedItemId and redraws the sections its flags ask
 * for. Prices and button states are worked out anew from the item's level and the player's gold
 * and stones, so they have to be refreshed whenever one of these changes. Without a hosting
 * equipment screen the panel closes itself and leaves out what needs the host. Closing goes
 * through ShowOffItemInfo, which drops the gold listener, and ClearSelectedItem, which forgets the
 * item.
 */
#include "game/equipment/UI_Equipment_ItemInfo.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/ItemPanel.h"
#include "game/equipment/UI_Equipment.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/Quests.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/RepeatButton.h"
#include "rules/events/BeginnerQuests.h"

// Layouts differ, so the OPTIONAL fields may be absent and are tested or passed to helpers that
// accept an empty reference. Others, such as ToggleLock and TextMainOption, are used without a
// test; making one of them optional means adding tests wherever it is used.
COMPONENT(UI_Equipment_ItemInfo, Component, OPTIONAL(IconRes), ColorEnableSetOption, ColorDisableSetOption,
          OPTIONAL(EquipButtonSprite), OPTIONAL(UnEquipButtonSprite), OPTIONAL(ButtonCloseItemInfo),
          TransformItemInfoImage, TextItemNameInfo, TextTransEquipped, TextItemGradeInfo, OPTIONAL(EffectEnchantIconP),
          OPTIONAL(EffectEnchantMainOptionP), ToggleLock, TextMainOption, OPTIONAL(TextValueMainOption),
          OPTIONAL(TextDescForMainOption), ObjMainSkill, ObjLegendOption, ObjMythicWeaponOption,
          OPTIONAL(ObjBonusSkill), TextMainSkill, TextLegendOption, TextMythicWeaponOption, OPTIONAL(TextBonusSkill),
          ScrollRectOptions, ObjSubOptions, TextSubOptions, OPTIONAL(TextValueSubOptions), ObjMythicOption,
          TextMythicOption, OPTIONAL(TextValueMythicOption), ObjSetOptions, TextSetOptions,
          OPTIONAL(TextSetOptionValues), OPTIONAL(ObjMainButtons), OPTIONAL(ObjButtonsLine_1),
          OPTIONAL(ObjUpgradeButtons), OPTIONAL(ObjResetButtons), OPTIONAL(ObjResetButtons_2), OPTIONAL(ButtonEnchant),
          OPTIONAL(ButtonEnchantMax), OPTIONAL(ObjNeedStoneByEnchant), OPTIONAL(ObjNeedStoneByEnchantMax),
          OPTIONAL(TextEnchantGold), OPTIONAL(TextEnchantStone), OPTIONAL(TextEnchantMaxGold),
          OPTIONAL(TextEnchantMaxStone), OPTIONAL(TextUpgradeGold), OPTIONAL(TextUpgradeStone),
          OPTIONAL(TextTransButtonEnchant), OPTIONAL(TextTransButtonEnchantMax), OPTIONAL(TextTransButtonUpgrade),
          OPTIONAL(TextTransButtonEquip), OPTIONAL(ButtonUpgrade), OPTIONAL(ButtonEquip), OPTIONAL(ImageEquipButton))

namespace {

using namespace Common;

const Color White{1, 1, 1, 1}, Red{1, 0, 0, 1}, Grey{0.5f, 0.5f, 0.5f, 1};

JEquipmentData& Items() {
    return *JEquipmentData::Instance;
}

using Ui::ClickSound;
using Ui::SetText;
using Ui::Show;

// Leaves KeepsColor as it is, so a price that may have been red has to go through TintPrice with
// false before it is tinted grey.
void Tint(const Ref<Text>& text, Color color) {
    if (text) text->Color = color;
}

// A price the player can't pay reads red, and stays red inside a greyed button.
void TintPrice(const Ref<Text>& text, bool shortOf) {
    if (!text) return;
    text->Color = shortOf ? Red : White;
    // Cleared again once the price can be paid; otherwise a text that was red once would go on
    // ignoring the grey of its button.
    text->KeepsColor = shortOf;
}

} // namespace

// Wires the handlers that serve whatever item is selected, so they are added once and read
// SelectedItemId when they fire. The equip button is the exception: ShowEquipButton wires it anew
// for each item.
void UI_Equipment_ItemInfo::OnStart() {
    Show(EffectEnchantIconP, false);
    Show(EffectEnchantMainOptionP, false);
    TextTransEquipped->SetText(OrvikTrans::Str("착용중"));
    if (const Ref<Canvas> canvas = Object().GetComponent<Canvas>()) canvas->Layer = SortingLayer::UI;
    if (ButtonEnchant) {
        // Each repeat takes a level locally, and the end of the repeat sends them all in one
        // request; the two handlers need each other.
        ButtonEnchant->OnRepeat().Add({this, [this] { EnchantStep(); }});
        ButtonEnchant->OnRepeatEnd().Add({this, [this] { SendEnchantHold(); }});
    }
    if (ButtonEnchantMax) ButtonEnchantMax->OnClick.Add({this, [this] { EnchantMax(); }});
    ToggleLock->OnValueChanged.Add({this, [this](bool on) { ChangeLock(on); }});
    // Equipment is looked at only now, so a host has to be set before the panel starts, or the
    // panel also wires its own closing.
    if (!Equipment && ButtonCloseItemInfo)
        ButtonCloseItemInfo->OnClick.Add({this, [this] {
                                              ClickSound();
                                              ShowOffItemInfo();
                                              ClearSelectedItem(true);
                                          }});
}

void UI_Equipment_ItemInfo::OnShow() {
    Show(EffectEnchantIconP, false);
    Show(EffectEnchantMainOptionP, false);
    // The effects were just hidden, so plays counted during an earlier showing must not keep the
    // next one lit.
    IconEffectCount = OptionEffectCount = 0;
}

// Comes before SetItemInfo and ShowItemInfo, which work on the icon and id stored here. Without an
// icon the id is empty. The back key is attached only if the object has none yet, since this may
// run again for each item picked.
void UI_Equipment_ItemInfo::InitItemInfo(const Ref<UI_Equipment>& equip, const Ref<UI_IconEquipment>& icon) {
    Equipment = equip;
    SelectedIcon = icon;
    SelectedItemId = icon ? icon->_id : "";
    // Standing alone on a page, the panel closes before the page does; the screen that hosts one decides for it.
    if (!equip && ButtonCloseItemInfo && !Object().GetComponent<UI_BackKey>())
        UI_BackKey::Attach(Object(), "equip_item_info", ButtonCloseItemInfo);
}

// Grades above 4 use ObjResetButtons, the others ObjResetButtons_2, and the row not in use is
// hidden first because the previous item may have shown it. A grade 5 item at level 3 gets
// ObjResetButtons outside upgrade mode; at level 0 there is nothing to reset and both rows stay
// hidden.
void UI_Equipment_ItemInfo::ApplyResetRows(bool isUpgrade) {
    if (!SelectedIcon) return;
    const bool high = SelectedIcon->Grade > 4;
    const Ref<SceneObject> row = high ? ObjResetButtons : ObjResetButtons_2;
    Show(high ? ObjResetButtons_2 : ObjResetButtons, false);
    const Shared<EquipData> item = Items().Find(SelectedItemId);
    // The item's own level is preferred because EnchantStep raises it directly; the icon's is used
    // only when the item is not found.
    const int lv = item ? item->lv : SelectedIcon->Lv;
    Show(row, !isUpgrade && lv >= 1);
}

void UI_Equipment_ItemInfo::SetItemInfo(bool isUpgrade, bool mainUpgrade,
                                        const std::optional<std::string>& mainUpgradeText,
                                        const std::optional<std::string>& subUpgradeText) {
    // Kept because EnchantStep and EnchantResult apply the reset rows again later and must do so
    // for the same mode.
    upgradeMode = isUpgrade;
    Show(ObjMainButtons, !isUpgrade);
    Show(ObjButtonsLine_1, !isUpgrade);
    Show(ObjUpgradeButtons, isUpgrade);
    ApplyResetRows(isUpgrade);
    if (isUpgrade) {
        // A caller's label wins only when it has text; an absent or empty one falls back to the
        // default.
        const std::string main = mainUpgradeText && !mainUpgradeText->empty()
                                     ? *mainUpgradeText
                                     : OrvikTrans::Str("주 재료로 선택\n(옵션 보존)");
        const std::string sub =
            subUpgradeText && !subUpgradeText->empty() ? *subUpgradeText : OrvikTrans::Str("보조 재료로 선택\n(소멸)");
        SetText(TextTransButtonUpgrade, mainUpgrade ? main : sub);
    }
    // SetItemInfo may run many times while the panel is open. The stored listener keeps it from
    // being added twice and lets ShowOffItemInfo remove the very same one.
    if (UI_TopBar::Instance && !buyGoldListener) {
        buyGoldListener = Action<>{this, [this] { RefreshTopbarBuyGold(); }};
        UI_TopBar::Instance->MakeBuyGoldAction.Add(buyGoldListener);
    }
}

// Draws only the sections asked for, which lets enchanting pulse the base info first and the main
// option a moment later. An id with no item leaves the panel as it is, hidden or shown.
// notChangeButton is handed on to SetItemEnchantButtonColor and keeps the enchant and awaken
// buttons from trading places.
void UI_Equipment_ItemInfo::ShowItemInfo(bool updateBaseInfo, bool updateMainOption, bool updateSubOption,
                                         bool updateSetOption, bool playAni, bool notChangeButton) {
    const Shared<EquipData> data = Items().Find(SelectedItemId);
    if (!data) return;
    // Done whatever the flags say, because any spent gold, stones or gained level changes how many
    // levels can be afforded.
    SetItemEnchantMaxButtonColor(data);
    if (updateBaseInfo) ShowBaseInfo(data, playAni, notChangeButton);
    if (updateMainOption) {
        ShowMainOption(data);
        if (playAni) {
            PlayTextAni(TextMainOption->Object());
            if (TextValueMainOption) PlayTextAni(TextValueMainOption->Object());
            PlayEffect(EffectEnchantMainOptionP, false);
        }
    }
    if (updateSubOption) {
        RefreshSubOptionText(data);
        if (playAni) {
            // The option list and the rows may differ in length, and the shortest decides: five
            // options over four rows pulse four, and a missing value column is passed over.
            for (int i = 0; i < int(data->ops.size()) && i < int(ObjSubOptions.size()); ++i) {
                if (i < int(TextSubOptions.size())) PlayTextAni(TextSubOptions[i]->Object());
                if (i < int(TextValueSubOptions.size())) PlayTextAni(TextValueSubOptions[i]->Object());
            }
            // Asked after RefreshSubOptionText, which has just updated this row for the current
            // item; before it, the answer would be about the previous one.
            if (ObjMythicOption->IsActive()) {
                StartRoutine(ScaleUpDown(TextMythicOption->Object(), 1.2f, 0.15f, 0.12f, 0.08f));
                if (TextValueMythicOption) PlayTextAni(TextValueMythicOption->Object());
            }
        }
    }
    if (updateSetOption) ShowSetOptions(*data);
    if (Equipment && ButtonEquip) ShowEquipButton(*data);
    Object().SetActive(true);
}

// Keeps one icon in the frame and refills it, taking the first child as that icon, so anything
// else placed there has to come after it. When there is none it is created from the panel's own
// IconRes or else the host's; a panel without a host therefore needs its own.
void UI_Equipment_ItemInfo::ShowBaseInfo(const Shared<EquipData>& data, bool playAni, bool notChangeButton) {
    Ref<UI_IconEquipment> icon;
    if (TransformItemInfoImage->ChildCount() > 0)
        icon = TransformItemInfoImage->Children().front()->GetComponent<UI_IconEquipment>();
    if (!icon) icon = Instantiate(IconRes ? IconRes : Equipment->IconRes, TransformItemInfoImage);
    icon->_id = SelectedItemId;
    icon->SkipSubImages = true;
    icon->Refresh(data);
    ItemPanel::ShowNameAndGrade(*data, *TextItemNameInfo, *TextItemGradeInfo);
    Show(TextTransEquipped, data->owner > 0);
    if (playAni) {
        StartRoutine(ScaleUpDown(icon->Object(), 1.2f, 0.15f, 0.12f, 0.08f));
        PlayTextAni(TextItemNameInfo->Object());
        PlayEffect(EffectEnchantIconP, true);
    }
    // Without a host the enchant and promotion buttons are not repainted here.
    if (Equipment) {
        if (ButtonEnchant) SetItemEnchantButtonColor(data, notChangeButton);
        if (ButtonUpgrade) SetItemUpgradeButtonColor(data);
    }
    // Set silently because ChangeLock listens to this toggle: a plain change would click and write
    // the lock state merely for showing an item.
    ToggleLock->SetIsOnSilently(Items().IsLocked(data->_id));
    ItemPanel::LogOptions(*data);
    ShowSkills(*data);
}

// Shows an item that exists only as the icon's VirtualData. It cannot be looked up by id, so the
// data goes straight to the drawing methods, nothing pulses, the lock reads off and the action
// rows are hidden.
void UI_Equipment_ItemInfo::ShowEmptyItemInfo() {
    if (!SelectedIcon || !SelectedIcon->VirtualData) return;
    const Shared<EquipData> data = SelectedIcon->VirtualData;
    Ref<UI_IconEquipment> icon;
    if (TransformItemInfoImage->ChildCount() > 0)
        icon = TransformItemInfoImage->Children().front()->GetComponent<UI_IconEquipment>();
    if (!icon) icon = Instantiate(IconRes ? IconRes : Equipment->IconRes, TransformItemInfoImage);
    // The icon may be reused from a real item, whose id would otherwise stay on it.
    icon->_id.clear();
    icon->VirtualData = data;
    icon->SkipSubImages = true;
    icon->Refresh(data);
    ItemPanel::ShowNameAndGrade(*data, *TextItemNameInfo, *TextItemGradeInfo);
    Show(TextTransEquipped, false);
    if (Equipment) {
        Show(ButtonEnchant, false);
        Show(ButtonUpgrade, false);
    }
    ToggleLock->SetIsOnSilently(false);
    ItemPanel::LogOptions(*data);
    ShowSkills(*data);
    ShowMainOption(data);
    RefreshSubOptionText(data);
    ShowSetOptions(*data);
    for (const Ref<SceneObject>& row :
         {ObjMainButtons, ObjUpgradeButtons, ObjButtonsLine_1, ObjResetButtons, ObjResetButtons_2})
        Show(row, false);
    Object().SetActive(true);
}

// The plain text is used without a host, on the upgrade tab and for a virtual item, whose empty id
// has no preset to look up. Otherwise the preset's level counts when it is higher: a level 10 item
// with a preset level of 30 is described at 30, while one at level 30 or above keeps its own text.
void UI_Equipment_ItemInfo::ShowMainOption(const Shared<EquipData>& data) {
    std::string text;
    if (!Equipment || Equipment->CurTab == UI_Equipment::TabType::upgrade || data->_id.empty()) {
        text = ItemPanel::MainOptionText(*data);
    } else {
        // Beside the equipment screen's comparison an item reads at the level that its preset would give it.
        const int effective = Items().GetPresetBestLevelToCompare(data->_id);
        text = data->lv < effective ? EquipmentInfo::GetAdderMainOptionDesc(*data, effective)
                                    : ItemPanel::MainOptionText(*data);
    }
    TextMainOption->SetText(text);
}

void UI_Equipment_ItemInfo::RefreshSubOptionText(const Shared<EquipData>& data) {
    ItemPanel::ShowSubOptions(*data, {ObjSubOptions, TextSubOptions, TextValueSubOptions});
    ItemPanel::ShowMythicOption(*data, *ObjMythicOption, *TextMythicOption, TextValueMythicOption);
}

void UI_Equipment_ItemInfo::ShowSkills(const EquipData& data) {
    ItemPanel::ShowSkills(data, {{ObjMainSkill, TextMainSkill},
                                 {ObjLegendOption, TextLegendOption},
                                 {ObjMythicWeaponOption, TextMythicWeaponOption},
                                 ObjBonusSkill});
}

void UI_Equipment_ItemInfo::ShowSetOptions(const EquipData& data) {
    ItemPanel::ShowSetOptions(data, *ScrollRectOptions, {ObjSetOptions, TextSetOptions, TextSetOptionValues},
                              ColorEnableSetOption, ColorDisableSetOption);
}

// Wires the button for this one item. Earlier handlers are removed first, or a click would also
// equip or take off the items shown before.
void UI_Equipment_ItemInfo::ShowEquipButton(const EquipData& data) {
    ButtonEquip->OnClick.RemoveAll();
    // Copied, because the click comes long after this call and the reference to the item need not
    // last that long.
    const std::string id = data._id;
    const int eid = data.eid;
    if (data.owner < 1) {
        SetText(TextTransButtonEquip, OrvikTrans::Str("착용"));
        if (ImageEquipButton && EquipButtonSprite) ImageEquipButton->SetSprite(EquipButtonSprite);
        ButtonEquip->OnClick.Add({this, [this, id, eid] {
                                      // Held in a local so that the reply works on the screen that
                                      // sent the request, even if Equipment has been changed
                                      // since.
                                      const Ref<UI_Equipment> host = Equipment;
                                      host->EquipItem(id, eid,
                                                      {this,
                                                       [this, id, host](const std::optional<std::string>& result) {
                                                           // Runs only once the equip call reports back. The
                                                           // icon is updated before ClearSelectedItem drops the
                                                           // selection, and the close button's handlers go last
                                                           // so that whoever listens there finds the panel
                                                           // already cleared.
                                                           host->UpdateIconEquipStateWithFilter(id, false, result);
                                                           ShowOffItemInfo();
                                                           ClearSelectedItem(true);
                                                           if (const Ref<JSoundMgr> sound = JSoundMgr::Instance())
                                                               sound->PlayEffect(sound->Equip, 0.6f);
                                                           host->RemoveCurNewbieQid(BeginnerQuests::WearItem);
                                                           host->RemoveCurNewbieQid(BeginnerQuests::Enchant);
                                                           if (ButtonCloseItemInfo) ButtonCloseItemInfo->OnClick();
                                                       }},
                                                      JOption::Instance->Option.equippedPresetIdx);
                                  }});
    } else {
        SetText(TextTransButtonEquip, OrvikTrans::Str("해제"));
        if (ImageEquipButton && UnEquipButtonSprite) ImageEquipButton->SetSprite(UnEquipButtonSprite);
        ButtonEquip->OnClick.Add({this, [this, id] {
                                      const Ref<UI_Equipment> host = Equipment;
                                      // Taking off passes no callback, so the icon, panel and slot
                                      // are updated at once.
                                      host->UnequipItem(id, JOption::Instance->Option.equippedPresetIdx);
                                      host->UpdateIconEquipStateWithFilter(id, false, std::nullopt);
                                      ShowOffItemInfo();
                                      const Ref<SceneObject> slot = host->GetTargetSlot(id);
                                      if (slot && slot->ChildCount() > 0) DestroyNow(slot->Children().front());
                                      if (ButtonCloseItemInfo) ButtonCloseItemInfo->OnClick();
                                  }});
    }
}

// Paints price, label and state of the single-level button for the item's current level. Only
// stones can shut it below the level limit: with 500 gold against a price of 800 the price turns
// red but the button stays live, and the press reaches the gold check in EnchantStep.
void UI_Equipment_ItemInfo::SetItemEnchantButtonColor(const Shared<EquipData>& data, bool notChangeButton) {
    if (!ButtonEnchant || !data) return;
    const int pos = data->PosNum();
    int gold = EquipmentInfo::EnchantGold(data->lv, data->grade);
    int stone = EquipmentInfo::EnchantStone(data->lv, data->grade);
    const int owned = EquipmentInfo::MagicStonesOfPart(pos);
    TintPrice(TextEnchantStone, owned < stone);
    if (data->lv < EquipmentInfo::GetMaxLevel(data->grade, data->ac)) {
        TintPrice(TextEnchantGold, JUser::Instance->Gold < gold);
        // The beginner quest's step takes no stones, so short stones do not shut it.
        const bool isFree = Quests::GetCurrentNewbieQid(false) == BeginnerQuests::Enchant;
        ButtonEnchant->Interactable = owned >= stone || isFree;
        SetText(TextTransButtonEnchant, OrvikTrans::Str("강화"));
    } else {
        // Clears KeepsColor from an earlier red price before the grey goes on.
        TintPrice(TextEnchantGold, false);
        TintPrice(TextEnchantStone, false);
        Tint(TextEnchantGold, Grey);
        Tint(TextEnchantStone, Grey);
        ButtonEnchant->Interactable = false;
        // Full level below the top grade asks for a promotion; at the top grade enchanting is
        // complete. Both prices then read 0.
        SetText(TextTransButtonEnchant,
                OrvikTrans::Str(data->grade < EquipmentInfo::MaxGrade ? "승급 필요" : "강화 완료"));
        gold = stone = 0;
    }
    if (!notChangeButton && Equipment) {
        // Awakening takes the button's place only for a mythic item at the limit of its present
        // stage with stages left. A held press passes notChangeButton so that the button does not
        // vanish under the finger.
        const bool awakens = Items().IsMythic(data->_id) &&
                             data->lv >= EquipmentInfo::GetMaxLevel(data->grade, data->ac) &&
                             data->ac < EquipmentInfo::MaxAwaken;
        Show(ButtonEnchant, !awakens);
        Show(Equipment->ButtonAwaken, awakens);
    }
    // The part number doubles as the index of its stone picture, so the list has to be in part
    // order.
    for (int i = 0; i < int(ObjNeedStoneByEnchant.size()); ++i)
        Show(ObjNeedStoneByEnchant[i], i == pos);
    SetText(TextEnchantGold, Format("{0:n0}", gold));
    SetText(TextEnchantStone, Format("{0:n0}", stone));
}

// Counts the levels the player can pay for in a row, each at its own price, and leaves their total
// in EnchantMaxGold and EnchantMaxStone. With 1000 gold, ample stones and prices of 300, 400 and
// 500, it leaves 700, then 300, then -200 and stops: count 2, total 700. At the level limit the
// loop does not run and all three are 0. It also switches the stone pictures, so it is more than a
// calculation.
int UI_Equipment_ItemInfo::CalcEnchantMaxCount(const Shared<EquipData>& data) {
    const int pos = data->PosNum();
    for (int i = 0; i < int(ObjNeedStoneByEnchantMax.size()); ++i)
        Show(ObjNeedStoneByEnchantMax[i], i == pos);
    int64_t stones = EquipmentInfo::MagicStonesOfPart(pos), gold = JUser::Instance->Gold;
    EnchantMaxStone = EnchantMaxGold = 0;
    int count = 0;
    for (int level = data->lv; level < EquipmentInfo::GetMaxLevel(data->grade, data->ac); ++level) {
        stones -= EquipmentInfo::EnchantStone(level, data->grade);
        gold -= EquipmentInfo::EnchantGold(level, data->grade);
        // Tested before the totals grow, so the level that could not be paid is not in the price
        // shown.
        if (stones < 0 || gold < 0) break;
        EnchantMaxStone += EquipmentInfo::EnchantStone(level, data->grade);
        EnchantMaxGold += EquipmentInfo::EnchantGold(level, data->grade);
        ++count;
    }
    return count;
}

void UI_Equipment_ItemInfo::SetItemEnchantMaxButtonColor(const Shared<EquipData>& data) {
    if (!ButtonEnchantMax || !data) return;
    // Stored because EnchantMax sends this very number; what the label promises and what is
    // requested stay the same.
    EnchantMaxCount = CalcEnchantMaxCount(data);
    SetText(TextTransButtonEnchantMax, OrvikTrans::Str("+{0} 강화", EnchantMaxCount));
    SetText(TextEnchantMaxGold, Format("{0:N0}", EnchantMaxGold));
    SetText(TextEnchantMaxStone, Format("{0:N0}", EnchantMaxStone));
    const Color color = EnchantMaxGold > 0 ? White : Grey;
    Tint(TextEnchantMaxGold, color);
    Tint(TextEnchantMaxStone, color);
    // With one affordable level the button would do no more than the ordinary one, so it appears
    // from two on.
    Show(ButtonEnchantMax, EnchantMaxCount > 1);
}

// Below the top grade an item can be promoted at any level. At the top grade the button stands for
// awakening, which needs full level and a stage left, and both prices then read 0. Anything else
// greys the button.
void UI_Equipment_ItemInfo::SetItemUpgradeButtonColor(const Shared<EquipData>& data) {
    if (!ButtonUpgrade || !data) return;
    const int maxLevel = EquipmentInfo::GetMaxLevel(data->grade, data->ac);
    const bool possible =
        data->grade < EquipmentInfo::MaxGrade ||
        (data->grade == EquipmentInfo::MaxGrade && data->lv >= maxLevel && data->ac < EquipmentInfo::MaxAwaken);
    const bool belowMax = data->grade < EquipmentInfo::MaxGrade;
    const int gold = belowMax ? EquipmentInfo::UpgradeGold(data->lv, data->Rare()) : 0;
    const int stone = belowMax ? EquipmentInfo::UpgradeStone(data->lv, data->Rare()) : 0;
    if (possible) {
        // Being short only turns the price red; the button stays usable. The stones are compared
        // with the player's MagicStone, not with the stones of the item's part as in enchanting.
        Tint(TextUpgradeGold, JUser::Instance->Gold < gold ? Red : White);
        Tint(TextUpgradeStone, JUser::Instance->MagicStone < stone ? Red : White);
        ButtonUpgrade->Interactable = true;
        SetText(TextUpgradeGold, Format("{0:N0}", gold));
        SetText(TextUpgradeStone, Format("{0:N0}", stone));
    } else {
        Tint(TextUpgradeGold, Grey);
        Tint(TextUpgradeStone, Grey);
        ButtonUpgrade->Interactable = false;
        SetText(TextUpgradeGold, "0");
        SetText(TextUpgradeStone, "0");
    }
}

// Runs on the top bar's gold purchase action while the panel is listening. Gold enters all three
// prices, so all three buttons are repainted; with no item selected there is nothing to do.
void UI_Equipment_ItemInfo::RefreshTopbarBuyGold() {
    const Shared<EquipData> data = Items().Find(SelectedItemId);
    if (!data) return;
    SetItemEnchantButtonColor(data, false);
    SetItemUpgradeButtonColor(data);
    SetItemEnchantMaxButtonColor(data);
}

void UI_Equipment_ItemInfo::ShowOffItemInfo(bool updateHero) {
    // Comes before the early return, so the listener is gone even when the panel is not hidden.
    // Emptying it afterwards lets the next SetItemInfo register again.
    if (UI_TopBar::Instance && buyGoldListener) UI_TopBar::Instance->MakeBuyGoldAction.Remove(buyGoldListener);
    buyGoldListener = {};
    if (!JEquipmentData::Instance) return;
    Object().SetActive(false);
}

// The selection mark is switched off while the icon is still known; once SelectedIcon is emptied,
// the mark could no longer be reached from here.
void UI_Equipment_ItemInfo::ClearSelectedItem(bool disableStone) {
    SelectedItemId.clear();
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    SelectedIcon = {};
    if (disableStone) UI_TopBar::SetStoneObj(false, -1);
}

// Follows the player's own toggling, as ShowBaseInfo sets the toggle silently. The lock is stored
// by item id, with or without an icon to update.
void UI_Equipment_ItemInfo::ChangeLock(bool on) {
    ClickSound();
    if (on) {
        Items().AddLockEquipmentState(SelectedItemId);
        if (SelectedIcon) {
            const Shared<EquipData> item = Items().Find(SelectedItemId);
            // A worn item gets no lock picture on its icon, although its lock is stored all the
            // same. Unlocking hides the picture without asking who wears the item.
            if (item && item->owner == 0) Show(SelectedIcon->ImageLock, true);
            Show(SelectedIcon->ImageNew, false);
        }
    } else {
        Items().RemoveLockEquipmentState(SelectedItemId);
        if (SelectedIcon) Show(SelectedIcon->ImageLock, false);
    }
}
