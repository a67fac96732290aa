/*
 * Collects rewards as icons in slots and then reveals them one by one. The AddResult functions
 * each build a slot with a holder inside, put an icon there, and record the slot in ItemSlots if
 * it was filled. PlayRewardPanel comes last: it sizes the panel by the number recorded and starts
 * two routines, one showing the items and one the button, whose delays are matched to each other.
 */
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/RewardCodes.h"

COMPONENT(UI_PopupRewardPanel, JPopup, OPTIONAL(TextTransTitle), OPTIONAL(TextTransOk), SlotReward, OPTIONAL(ObjWell),
          ResSlot, ResItem)

namespace {

constexpr int KindsOfStone = 5;
constexpr int DoublePointSeason = 9;
constexpr float FirstItemDelay = 0.5f, ItemInterval = 0.1f, ButtonDelay = 1.15f;
// The grid's slots and the gap between them, the panel's inner margin, the grid's own above and below, the scroll
// bar and its gap (which the grid matches on its left), the popup's sides, the most columns and rows shown at once, and
// the narrowest popup that holds its title and button.
constexpr float SlotWidth = 104, SlotHeight = 116, SlotGap = 8, WellPadding = 8, GridPadding = 8, BarRoom = 12;
constexpr float PopupSides = 64;
// How far the ribbon's tails stay inside the window's edges.
constexpr float RibbonMargin = 24;
constexpr float MinPopupWidth = 480, MaxPopupWidth = 776, ScrollingWellHeight = 288;
constexpr int MostColumns = 6, MostRows = 2;

// Across n slots, and the gaps between them.
float Span(int n, float slot) {
    // One slot has no gap, and three slots of 104 take 312 + 16 = 328.
    return float(n) * slot + float(n - 1) * SlotGap;
}

// The room that the title's ribbon takes across the window, tails and margins included.
float RibbonRoom(const Ref<Text>& title) {
    // A missing title, parent or layout gives 0, which leaves the popup's width to the slots.
    if (!title) return 0;
    const Ref<SceneObject> ribbon = title->Object().Parent();
    const Ref<LayoutElement> layout = ribbon ? ribbon->GetComponent<LayoutElement>() : nullptr;
    return layout ? layout->MeasureWidth() + 2 * RibbonMargin : 0;
}

// Without boss battle data there is no doubling.
bool AreBossPointsDoubled() {
    return BossBattleData::Instance && BossBattleData::Instance->CurSeason == DoublePointSeason;
}

} // namespace

// Amounts of 0 or less add nothing. The two collective keys unfold into five rewards, with _1 to
// _5 appended to the key, and each of them gets the full amount rather than a share.
void UI_PopupRewardPanel::AddResult_RewardItem(const std::string& rtype, int delta) {
    if (delta <= 0) return;
    if (rtype != CurrencyKeys::EachEssence && rtype != CurrencyKeys::SharedStones) return AddItem(rtype, delta);
    for (int kind = 1; kind <= KindsOfStone; ++kind)
        AddItem(Format("{0}_{1}", rtype, kind), delta);
}

void UI_PopupRewardPanel::AddResult_Equipment(const std::string& data) {
    const Ref<SceneObject> holder = NewHolder();
    CountSlot(holder, UI_IconEquipment::Create(ResEquip, data, holder) != nullptr);
}

void UI_PopupRewardPanel::AddResult_Costume(const std::string& data) {
    const Ref<SceneObject> holder = NewHolder();
    UI_IconCostume::Create(ResCostume, data, holder);
    CountSlot(holder, true);
}

void UI_PopupRewardPanel::AddResult_Costume(const std::vector<std::string>& data) {
    for (const std::string& id : data)
        AddResult_Costume(id);
}

void UI_PopupRewardPanel::AddResult_Costume(const std::vector<int>& data, int lv) {
    for (int cid : data) {
        const Ref<SceneObject> holder = NewHolder();
        UI_IconCostume::Create(ResCostume, cid, lv, holder);
        CountSlot(holder, true);
    }
}

// Every entry takes its slot; one that names no pet, as one below 1, leaves it empty and uncounted.
void UI_PopupRewardPanel::AddResult_PetPiece(const std::vector<int>& data) {
    for (int packed : data) {
        const Ref<SceneObject> holder = NewHolder();
        CountSlot(holder, packed >= 1 && MakePetIcon(holder, packed, false));
    }
}

void UI_PopupRewardPanel::AddResult_PetPiece(int data, bool withName) {
    // Unlike the list above, a single value below 1 doesn't even take a slot.
    if (data < 1) return;
    const Ref<SceneObject> holder = NewHolder();
    CountSlot(holder, MakePetIcon(holder, data, withName));
}

void UI_PopupRewardPanel::AddResult_BossPoint(int data, bool withName) {
    if (data < 1) return;
    const Ref<SceneObject> holder = NewHolder();
    CountSlot(holder, MakePetIcon(holder->Parent(), data, withName));
}

void UI_PopupRewardPanel::AddResult_EquipmentSelect(int grade, int value) {
    const Ref<SceneObject> holder = NewHolder();
    CountSlot(holder, UI_IconItem::CreateChoiceEquip(ResItem, holder, value, grade) != nullptr);
}

// Call this after all rewards are added: the size and both routines use the count of this moment.
void UI_PopupRewardPanel::PlayRewardPanel() {
    FitToRewards();
    StartRoutine(ShowItems(Count(ItemSlots)));
    StartRoutine(ShowButtons(Count(ItemSlots)));
}

// A few rewards get a panel of their own size rather than one of two full rows.
void UI_PopupRewardPanel::FitToRewards() {
    // A panel without a well keeps the size it was laid out with.
    if (!ObjWell) return;
    const int count = Count(ItemSlots);
    // Rows are rounded up: 8 rewards make 6 columns and (8 + 5) / 6 = 2 rows. No rewards still
    // count as one slot, so the size never falls to nothing.
    const int columns = Clamp(count, 1, MostColumns), rows = Max(1, (count + MostColumns - 1) / MostColumns);
    // Six columns take 664 + 40 = 704, and the popup 768 with its sides. Three columns come to
    // 432, which the minimum raises to 480.
    const float wellWidth = Span(columns, SlotWidth) + 2 * (WellPadding + BarRoom);
    Object().GetComponent<LayoutElement>()->SetPreferredWidth(
        Clamp(Max(wellWidth + PopupSides, RibbonRoom(TextTransTitle ? TextTransTitle : TextTitle)), MinPopupWidth,
              MaxPopupWidth));
    // One row is 116 + 32 = 148 high and two are 272. From the third row on the height stays fixed
    // and the rest is scrolled to.
    ObjWell->GetComponent<LayoutElement>()->SetPreferredHeight(
        rows > MostRows ? ScrollingWellHeight : Span(rows, SlotHeight) + 2 * (GridPadding + WellPadding));
}

// Returns the slot's first child, not the slot. Callers reach the slot itself through the holder's
// parent.
Ref<SceneObject> UI_PopupRewardPanel::NewHolder() {
    return Instantiate(ResSlot, SlotReward)->Child(0);
}

// Records the slot rather than the holder, since ShowItems later activates the slot's first child.
// Unfilled slots are neither revealed nor counted for the size.
void UI_PopupRewardPanel::CountSlot(const Ref<SceneObject>& holder, bool isFilled) {
    if (isFilled) ItemSlots.push_back(holder->Parent());
}

void UI_PopupRewardPanel::AddItem(const std::string& key, int amount) {
    const Ref<SceneObject> holder = NewHolder();
    const Ref<UI_IconItem> icon = UI_IconItem::CreateRewards(ResItem, holder, key, amount);
    if (!icon) {
        Log::Warning(Format("there is no icon for the reward {0}", key));
        // Removes the whole slot, not just the holder, so that no gap stays in the grid.
        return Destroy(holder->Parent());
    }
    icon->IsGacha = true;
    if (key == "point_b" && AreBossPointsDoubled()) {
        icon->IsBonus = true;
        icon->SetValueByMulti(2, false);
    }
    CountSlot(holder, true);
}

// One number carries both the pet's id and a detail, which RewardCodes takes apart. The result
// tells CountSlot whether an icon was made.
bool UI_PopupRewardPanel::MakePetIcon(const Ref<SceneObject>& parent, int packed, bool withName) {
    return UI_IconPet::CreateSingleDropped(ResPetIcon, ToText(RewardCodes::IdOf(packed)), parent, true,
                                           RewardCodes::DetailOf(packed), withName) != nullptr;
}

// Item i appears 0.5 + 0.1 × i seconds after the start, each with its sound.
Routine UI_PopupRewardPanel::ShowItems(int cnt) {
    for (int i = 0; i < cnt; ++i) {
        co_await RealSeconds(i == 0 ? FirstItemDelay : ItemInterval);
        JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->ShowGotItem);
        ItemSlots[i]->Child(0).SetActive(true);
    }
}

Routine UI_PopupRewardPanel::ShowButtons(int cnt) {
    // Grows with the number of items so that the button comes 0.75 seconds after the last one:
    // with 5 items, that one shows at 0.9 and the button at 1.65.
    co_await RealSeconds(ButtonDelay + ItemInterval * cnt);
    ButtonOk->Object().SetActive(true);
}
