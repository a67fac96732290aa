#include "game/battle/hud/results/UI_GameResult.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "game/ads/JAdMob.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/loot/ItemBoxBonusStage.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/UI_IconVirtualBox.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

COMPONENT(UI_GameResult, Component, ResEquipment, ResItem, ResPetSimple, ResVirtualBox, Contents, scrollRect,
          TextTransTitle, TextTransGetItem, TextTransButtonOk, TextTransButtonOpen, TextTransAdBonus,
          TextTransBonusRemain, ButtonOK, ButtonOpen, ButtonAdBonus, ObjAdBonus, ObjAdIcon, OPTIONAL(ObjWindow),
          OPTIONAL(TextNothingWon), IsMini)

namespace {

constexpr int AdFactor = 3, PetEventFactor = 2, IconsInOneRow = 7;
// One row of rewards: each takes 160 of its width and the row 80 besides, at most 1280, and it stands 200 high. Around
// it the list's frame, its sides' room in the window, the window's room above and below it, and the screen's margin.
constexpr float RowPitch = 160, RowMargin = 80, RowMaxWidth = 1280, RowHeight = 200;
constexpr float WellPadding = 12, WellSide = 32, AboveList = 92, BelowList = 144, ScreenMargin = 16;
constexpr float ButtonDelay = 1.15f, DelayPerIcon = 0.1f, FanfareVolume = 0.6f;

void PlayFanfare() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->StageClear, FanfareVolume);
}

bool IsEndlessRun() {
    return GameMgr::Instance && (GameMgr::Instance->IsInfiniteMode || GameMgr::Instance->IsDodgeMode);
}

bool SkipsAds() {
    return JPurchase::Instance && JPurchase::Instance->IsSubscribingPremium;
}

template <class Icon>
void Enlist(std::vector<Ref<Icon>>& list, const Ref<Icon>& icon) {
    Hud::Show(icon->ObjGetEffect);
    list.push_back(icon);
}

// What both kinds of result handed over one by one bring: gold, gems, the five stones and the skill stones.
DropItemData GoldGemsAndStones(int gold, int dia, const std::array<int, 5>& stones, int skillStone) {
    return {.Gold = gold,
            .Dia = dia,
            .Stone_1 = stones[0],
            .Stone_2 = stones[1],
            .Stone_3 = stones[2],
            .Stone_4 = stones[3],
            .Stone_5 = stones[4],
            .SkillStone = skillStone};
}

} // namespace

void UI_GameResult::Init(const std::vector<std::string>& items, const OrderedMap<int, int>& puids,
                         const DropItemData& data, int oldLv, int lv, int oldExp, int exp) {
    Items.insert(Items.end(), items.begin(), items.end());
    DicPuids = puids;
    Loot = data;
    OldLv = oldLv;
    Lv = lv;
    OldExp = oldExp;
    Exp = exp;
}

void UI_GameResult::InitAppended(int record, const DropItemData& reward) {
    Record_A = record;
    AppendedLoot = reward;
}

void UI_GameResult::Init(const std::vector<std::string>& items, int gold, int stone_1, int stone_2, int stone_3,
                         int stone_4, int stone_5, int skillStone, int mps, int mts, int eventball, int elixir,
                         int eventpetper, int eventbingo, int oldLv, int lv, int oldExp, int exp, int dia,
                         const OrderedMap<int, int>& puids) {
    // No ornaments or jewels come this way.
    DropItemData loot = GoldGemsAndStones(gold, dia, {stone_1, stone_2, stone_3, stone_4, stone_5}, skillStone);
    loot.MagicPowerStone = mps;
    loot.MythicStone = mts;
    loot.Elixir = elixir;
    loot.EventBall = eventball;
    loot.EventPaper = eventpetper;
    loot.EventBingoCoin = eventbingo;
    Init(items, puids, loot, oldLv, lv, oldExp, exp);
}

void UI_GameResult::InitAppended(int record, int dia, int gold, int stone_1, int stone_2, int stone_3, int stone_4,
                                 int stone_5, int skillStone) {
    InitAppended(record, GoldGemsAndStones(gold, dia, {stone_1, stone_2, stone_3, stone_4, stone_5}, skillStone));
}

// The back key is OK, once OK is there to press, and so is Enter.
void UI_GameResult::OnCreate() {
    UI_BackKey::AttachOk(*this, "ui_gameResult", ButtonOK);
}

void UI_GameResult::OnStart() {
    InitTrans();
    InitButtonCallback();
    _InitItems();
    LayOutButtons();
    PlayFanfare();
}

// Each button has its own place from the first frame, OK in the middle and the ad's offer beside it, so that neither
// moves when the other appears or goes. Both stay hidden until the reveal.
void UI_GameResult::LayOutButtons() {
    Hud::Show(ButtonOK, false);
    Hud::Show(ObjAdBonus, false);
}

void UI_GameResult::InitTrans() {
    TextTransGetItem->SetText(OrvikTrans::Str("획득 보상"));
    TextTransButtonOk->SetText(OrvikTrans::Str("확인"));
    TextTransButtonOpen->SetText(OrvikTrans::Str("확인"));
    TextTransAdBonus->SetText(OrvikTrans::Str("보상 3배 받기"));
    const std::string title = OrvikTrans::Str(BaseTitle());
    if (JGamePlay::Instance->IsFirstGame || JGamePlay::SkipsStageSelect())
        SetTitle(title);
    else
        TextTransTitle->SetText(title);
}

std::string UI_GameResult::BaseTitle() const {
    if (!GameMgr::Instance) return "소탕 클리어";
    if (GameMgr::Instance->IsAbyssMode) return IsClear ? "도전 완료" : IsTimeOver ? "시간 초과" : "도전 실패";
    return IsEndlessRun() ? "도전 완료" : "스테이지 클리어";
}

void UI_GameResult::SetTitle(const std::string& title) {
    Text& label = *TextTransTitle;
    switch (std::exchange(JGamePlay::Instance->resultTitleType, TypeOfResultTitle::NONE)) {
    case TypeOfResultTitle::NONE: return label.SetText(title);
    case TypeOfResultTitle::DIE: return label.SetText(OrvikTrans::Str(IsEndlessRun() ? "도전 완료" : "도전 실패"));
    case TypeOfResultTitle::GIVEUP: return label.SetText(OrvikTrans::Str("챕터 포기"));
    case TypeOfResultTitle::CLEAR:
        return label.SetText(OrvikTrans::Str("보통 {0}챕터 클리어", JDungeonData::Instance->CurChapter()));
    case TypeOfResultTitle::BONUS_BOX: return label.SetText(OrvikTrans::Str("특별 보상"));
    }
}

void UI_GameResult::InitButtonCallback() {
    // In a battle OK leads on to the next screen; the treasure box's form and a sweep's result in the lobby, which
    // stand over a screen that stays, close themselves.
    if (IsMini || !GameMgr::Instance) ButtonOK->OnClick.Add({this, [this] { Destroy(Object()); }});
    ButtonOpen->OnClick.Add({this, [this] { OpenBoxes(); }});
}

void UI_GameResult::_InitItems() {
    const std::vector<Ref<UI_IconItem>> appended = AddAmountIcons(AppendedLoot);
    for (const Ref<UI_IconItem>& icon : appended) {
        icon->IsBonus = true;
        icon->SetValueText(OrvikTrans::Str("{0}층", Record_A));
    }
    for (const std::string& id : Items) {
        Enlist(IconEquipments, Instantiate(ResEquipment, Contents));
        IconEquipments.back()->_id = id;
    }
    AddPetIcons();
    IconDrops = AddAmountIcons(Loot);
    if (Exp > 0 && (!GameMgr::Instance || GameMgr::Instance->IsAbyssMode))
        Enlist(IconDrops, UI_IconItem::CreateExp(ResItem, Contents, Exp));
    AddBoxIcons();

    const int count = int(appended.size() + Items.size() + DicPuids.size() + IconDrops.size() + boxItems.size());
    // An empty well says why it is empty, under the heading that names the rewards.
    if (TextNothingWon) {
        TextNothingWon->SetText(OrvikTrans::Str("이번에는 얻은 보상이 없습니다"));
        Hud::Show(TextNothingWon, count == 0);
    }
    if (count <= IconsInOneRow && !IsMini) {
        // One row, which has nothing to scroll and needs no room for a second.
        scrollRect->SetEnabled(false);
        Hud::Show(scrollRect->Bar, false);
        FitToOneRow(count);
    }
    StartRoutine(ShowButtons(count));
}

// The row is 160 wide a reward and 80 besides (at most 1280), and 200 high, its icons spread over it; the window widens
// to hold it, keeping a margin of the screen, and the well's sides give way first.
void UI_GameResult::FitToOneRow(int count) {
    const float row = std::min(RowPitch * float(count) + RowMargin, RowMaxWidth);
    auto& grid = *Contents->GetComponent<GridLayout>();
    const float icon = grid.CellSize().X, gap = RowPitch - icon;
    const float side = (row - float(count) * icon - float(std::max(count - 1, 0)) * gap) / 2;
    grid.SetGap({gap, grid.Gap().Y});
    grid.SetPadding({side, (RowHeight - grid.CellSize().Y) / 2, side, (RowHeight - grid.CellSize().Y) / 2});
    RectTransform& contents = Contents->Rect();
    contents.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {row, RowHeight});
    Contents->GetComponent<LayoutElement>()->SetPreferredWidth(row);
    Contents->GetComponent<LayoutElement>()->SetPreferredHeight(RowHeight);
    if (!ObjWindow) return;

    RectTransform& window = ObjWindow->Rect();
    const float widest = RowMaxWidth - 2 * ScreenMargin;
    const float width = std::clamp(row + 2 * (WellSide + WellPadding), window.Width(), widest);
    const float wellSide = std::min(WellSide, (width - row) / 2 - WellPadding);
    RectTransform& well = scrollRect->Object().Parent()->Rect();
    well.SetOffsets({wellSide, well.OffsetMin().Y}, {-wellSide, well.OffsetMax().Y});
    auto& element = *ObjWindow->GetComponent<LayoutElement>();
    element.SetPreferredWidth(width);
    element.SetPreferredHeight(AboveList + RowHeight + 2 * WellPadding + BelowList);
}

std::vector<Ref<UI_IconItem>> UI_GameResult::AddAmountIcons(const DropItemData& loot) {
    std::vector<Ref<UI_IconItem>> icons;
    const auto add = [&](auto create, int amount, auto... kind) {
        if (amount > 0) Enlist(icons, create(ResItem, Contents, amount, kind...));
    };
    const auto addKinds = [&](auto create, std::initializer_list<int> amounts) {
        for (int kind = 0; const int amount : amounts)
            add(create, amount, kind++);
    };
    add(UI_IconItem::CreateDia, loot.Dia);
    add(UI_IconItem::CreateGold, loot.Gold);
    add(UI_IconItem::CreateSkillStone, loot.SkillStone);
    addKinds(UI_IconItem::CreateStone, {loot.Stone_1, loot.Stone_2, loot.Stone_3, loot.Stone_4, loot.Stone_5});
    add(UI_IconItem::CreateMagicPowerStone, loot.MagicPowerStone);
    add(UI_IconItem::CreateMythicStone, loot.MythicStone);
    add(UI_IconItem::CreateEventBall, loot.EventBall);
    add(UI_IconItem::CreateElixir, loot.Elixir);
    add(UI_IconItem::CreateEventPetPaper, loot.EventPaper);
    addKinds(UI_IconItem::CreateXmasOrnament, {loot.EventXmasBall, loot.EventXmasSock, loot.EventXmasStar});
    addKinds(UI_IconItem::CreateJewelOrnament, {loot.EventJewelSapphire, loot.EventJewelEmerald, loot.EventJewelRuby});
    add(UI_IconItem::CreateBingoCoin, loot.EventBingoCoin);
    return icons;
}

void UI_GameResult::AddPetIcons() {
    const bool isDimension = GameMgr::Instance && GameMgr::Instance->IsDodgeMode;
    const bool isDoubled =
        IsInfiniteMode || (LimitedEventData::IsRunning(LimitedEvent::pet2x) && !IsAbyssMode && !isDimension);
    for (const auto& [pet, pieces] : DicPuids) {
        const Ref<UI_IconPet> icon =
            UI_IconPet::CreateSingleDropped(ResPetSimple, ToText(pet), Contents, true, pieces, false);
        if (!icon) continue;
        icon->IsBonus = isDoubled;
        if (isDoubled) icon->SetValueByMulti(PetEventFactor);
        Enlist(IconDropsPet, icon);
    }
}

void UI_GameResult::AddBoxIcons() {
    for (const VirtualItemBoxData& box : boxItems) {
        Enlist(IconVirtualBoxs, UI_IconVirtualBox::Create(ResVirtualBox, Contents, box.itemType));
        IconVirtualBoxs.back()->currentData = box;
    }
}

// The icons that stand in the well before it scrolls: the columns that the list has at the window's width, as many as
// stand level with its first icon, times the rows that the well's height shows whole.
int UI_GameResult::IconsInSight() const {
    LayoutElement::UpdateAll();
    int columns = 0;
    std::optional<float> firstRow;
    for (const Ref<SceneObject>& icon : Contents->Children()) {
        if (!icon->IsActive()) continue;
        const float y = icon->Rect().AnchoredPosition().Y;
        if (!firstRow) firstRow = y;
        if (std::abs(y - *firstRow) > 0.5f) break;
        ++columns;
    }
    const auto& grid = *Contents->GetComponent<GridLayout>();
    const float pitch = grid.CellSize().Y + grid.Gap().Y;
    const float room = scrollRect->Rect().Height() - grid.Padding().Top + grid.Gap().Y;
    return columns * std::max(1, FloorToInt(room / pitch + 0.01f));
}

// The buttons wait for the eye to take in the icons in sight; the rest come into sight by scrolling, which OK does not
// wait for, so a list of thousands waits no longer than the well's first rows.
Routine UI_GameResult::ShowButtons(int cnt) {
    co_await RealSeconds(float(Min(cnt, IconsInSight())) * DelayPerIcon + ButtonDelay);
    if (IsActiveAds) SetAdBonus();
    Hud::Show(ButtonOK);
}

void UI_GameResult::OpenBoxes() {
    for (const Ref<UI_IconVirtualBox>& box : IconVirtualBoxs)
        StartRoutine(box->SetEquipIcon());
    Hud::Show(ButtonOpen, false);
    Hud::Show(ButtonOK);
}

void UI_GameResult::SetAdBonus() {
    IsActiveAds = true;
    Hud::Show(ObjAdBonus);
    Hud::Show(ObjAdIcon, !SkipsAds());
    ButtonAdBonus->OnClick.Add({this, [this] { AskForBonus(); }});
    TextTransBonusRemain->SetText(Format("{0} : {1}", OrvikTrans::Str("오늘 남은 횟수"),
                                         JUser::MaxStaminaGameAdBonus - JUser::Instance->AdGameBonusStamina));
}

void UI_GameResult::AskForBonus() {
    // Once a popup: OK keeps its own place.
    Hud::Show(ObjAdBonus, false);
    const bool skipsStages = JGamePlay::SkipsStageSelect();
    if (SkipsAds()) return RequestBonus(skipsStages, 1);
    JAdMob::Instance->SetCallback({this, [this, skipsStages](int passAd) { RequestBonus(skipsStages, passAd); }});
    JAdMob::Instance->Show();
}

void UI_GameResult::RequestBonus(bool skipsStages, int passAd) {
    const Common::JNet::FinishBonus bonus{.onlyCount = skipsStages,
                                          .gold = Loot.Gold,
                                          .ss = Loot.SkillStone,
                                          .mps = Loot.MagicPowerStone,
                                          .mts = Loot.MythicStone,
                                          .ms_1 = Loot.Stone_1,
                                          .ms_2 = Loot.Stone_2,
                                          .ms_3 = Loot.Stone_3,
                                          .ms_4 = Loot.Stone_4,
                                          .ms_5 = Loot.Stone_5,
                                          .gball = Loot.EventBall,
                                          .elixir = Loot.Elixir,
                                          .petpaper = Loot.EventPaper,
                                          .bingo = Loot.EventBingoCoin,
                                          .passAd = passAd};
    Common::JNet::GameFinishBonus(
        bonus,
        {this,
         [this, skipsStages](const Value& reply) { skipsStages ? BonusResult(reply) : BonusResult(reply, Loot.Gold); }},
        // A claim whose reply was lost is sent again, which the server pays once; a refusal would only come again.
        {this, [this, skipsStages, passAd] {
             if (JCloudFunction::Instance->IsLastFailureUnanswered) RequestBonus(skipsStages, passAd);
         }});
}

void UI_GameResult::BonusResult(const Value& data) {
    JUser::Instance->ApplyData(data["user"]);
    JEventData::Instance->ApplyData(data["events"]);
    TripleDrops();
    if (ItemBoxBonusStage) ItemBoxBonusStage->IsShowAds = true;
}

void UI_GameResult::BonusResult(const Value& data, int gold) {
    JUser::Instance->ApplyData(data["user"]);
    JEventData::Instance->ApplyData(data["events"]);
    LumenPassData::Instance->ApplyData(data["lumen_data"]);
    JEquipmentData::Instance->ApplyData(data["equipments"]);
    LimitedEventData::Instance->ApplyValues(data["limited_event_value"]);
    JDungeonData::Instance->TotalGold += gold;
    TripleDrops();
    PlayFanfare();
}

void UI_GameResult::TripleDrops() {
    for (const Ref<UI_IconItem>& icon : IconDrops)
        if (icon) icon->SetValueByMulti(AdFactor, true);
}
