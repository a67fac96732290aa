/*
 * Shows one hound drawn at random with the event's texts, and settles whether a battle can be
 * started and what it costs. OnStart writes the labels and adds the handlers before Init draws the
 * hound, fetches its figure and sets the start button from the starts left, the event's end and
 * the player's stamina. BossKind and IsLastRushHour carry Init's results over to StartBattle,
 * which writes the boss id again and hands over to the lobby.
 */
#include "game/modes/boss/UI_PageBossMiracle.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/ModeScreens.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_PopupHelp.h"

COMPONENT(UI_PageBossMiracle, UI_PageBossBattle, TextTransGettableMaterial, TextTransLeftNumber, TextTransStart,
          TextTransBossName, TextTransEventTitie, TextTransEventDesc, TextTransEventDate, TextUseStamina,
          TextDataUseStaminaAmount, ButtonStart, ObjStemina, EffectStart, ButtonItemDesc1, ButtonItemDesc2,
          ButtonItemDesc3, SlotPreview)

using namespace ModeScreens;

namespace {

constexpr LimitedEvent Dungeon = LimitedEvent::miracle_dungeon;
// Positions in the event's list of value keys: the starts left come first, then the length in days
// of the closing period.
constexpr int StartsKey = 0, RushDaysKey = 1;

// An index outside the event's list, or an event with no keys, gives an empty key instead of a
// read past the end.
std::string DungeonKey(int index) {
    const std::vector<std::string> keys = LimitedEventData::Instance->ValueKeys.GetOr(Dungeon);
    return IsIndexOf(keys, index) ? keys[index] : "";
}

} // namespace

// Counts as no starts while the event data does not exist yet, so the call needs no check first.
int UI_PageBossMiracle::StartsLeft() {
    return LimitedEventData::Instance ? LimitedEventData::Instance->GetValueAsInt(DungeonKey(StartsKey)) : 0;
}

void UI_PageBossMiracle::OnStart() {
    InitTransText();
    InitButtonCallback();
    Init();
}

void UI_PageBossMiracle::OnCreate() {
    // The back key presses the close button, and does nothing while that button is absent or
    // hidden.
    UI_BackKey::Attach(*this, "ui_boss_miracle", {this, [this] {
                                                      if (ButtonClose && ButtonClose->Object().IsActive())
                                                          ButtonClose->OnClick();
                                                  }});
}

void UI_PageBossMiracle::OnHide() {
    RestoreLobby();
}

void UI_PageBossMiracle::InitTransText() {
    if (TextTransTitle) TextTransTitle->SetText(OrvikTrans::Str("케르베로스 던전"));
    TextTransGettableMaterial->SetText(OrvikTrans::Str("획득 가능 보상"));
    TextTransStart->SetText(OrvikTrans::Str("시작"));
    TextTransBossName->SetText(OrvikTrans::Str("케르베로스"));
    TextTransLeftNumber->SetText(OrvikTrans::Str("남은 시작 횟수") + ": " + ToText(StartsLeft()));
    // The first row of this event type supplies both texts. Without a match the two labels are
    // left as they were.
    for (const TableRow& row : Tables::Get("limited_event"))
        if (row.Text("event_type") == EnumName(EventType)) {
            TextTransEventTitie->SetText(OrvikTrans::ConvertStr(row.Text("t_title")));
            TextTransEventDesc->SetText(OrvikTrans::ConvertStr(row.Text("t_desc")));
            break;
        }
    TextTransEventDate->SetText(
        LimitedEventData::Instance->GetEventPeriodTimeStr(Dungeon, OrvikTrans::Str("던전 오픈 기간") + " : "));
}

void UI_PageBossMiracle::InitButtonCallback() {
    UI_PageBossBattle::InitButtonCallback();
    ButtonStart->OnClick.Add({this, [this] { StartBattle(); }});
    const std::pair<Ref<Button>, const char*> items[] = {
        {ButtonItemDesc1, "cerberus_1"}, {ButtonItemDesc2, "cerberus_2"}, {ButtonItemDesc3, "cerberus_3"}};
    // The button and the row name are captured by copy, since the items array is gone when this
    // function returns. The row name points at a string literal, which lives on.
    for (const auto& [button, row] : items)
        button->OnClick.Add(Clicking({this, [button, row] {
                                          UI_PopupHelp::Instance->ShowWithConvertStr(
                                              true, button->Object().Position() + Vec3(0, 1.5f),
                                              Tables::GetAsString("item_desc", row, "t_title"),
                                              Tables::GetAsString("item_desc", row, "t_desc"), false, true);
                                      }}));
}

void UI_PageBossMiracle::Init() {
    EffectStart->Object().SetActive(false);
    BossBattleData& bosses = *BossBattleData::Instance;
    // The upper bound is exclusive, hence the + 1: six kinds give Range(1, 7), a number from 1 to
    // 6.
    const int n = BossKind = Random::Range(1, BossKinds + 1);
    bosses.BossIds = {ToText(n)};
    const std::string eid = BossRules::MiracleBossId(n);
    // Figures are kept by boss id, so a hound drawn before is shown again instead of being built
    // twice.
    CurBoss = DicBossAnims.GetOr(eid);
    if (CurBoss)
        CurBoss->Object().SetActive(true);
    else
        DicBossAnims[eid] = CurBoss = EnemyFactory::MakeEnemySpine(eid, SlotPreview);
    CurBoss->Play("idle", true);
    ObjStemina->SetActive(false);

    const LimitedEventData& events = *LimitedEventData::Instance;
    const int64_t end = events.EndAt.GetOr(Dungeon);
    const int days = TryParseInt(DungeonKey(RushDaysKey)).value_or(0);
    // With 3 days in the data the period opens three days before the event's end. A value that is
    // not a number counts as 0 and moves the opening to the end itself.
    IsLastRushHour = JServerTime::Instance->Now() >= end - JServerTime::ONE_DAY * days;
    // A counted start is available: the button stays usable and the stamina cost stays hidden.
    if (events.IsEnable(Dungeon) && StartsLeft() > 0) return;
    if (IsLastRushHour) {
        ObjStemina->SetActive(true);
        TextUseStamina->SetText(ToText(BossBattleData::ENERGY_PER_ELITE_PLAYING_ONCE));
        // Stamina exactly equal to the cost is enough. The cost is already on show here, so a
        // player who is short of it still sees what is needed.
        if (JUser::Instance->Stamina >= BossBattleData::ENERGY_PER_ELITE_PLAYING_ONCE) return;
    }
    // Reached when no counted start is available and stamina cannot pay either, because the last
    // days have not begun or the player has too little.
    ButtonStart->Interactable = false;
}

void UI_PageBossMiracle::StartBattle() {
    Ui::ClickSound();
    BossBattleData::Instance->BossIds = {ToText(BossKind)};
    // The amount is written before the effect is floated over the button. With starts left, or
    // before the last days, no cost is floated.
    if (IsLastRushHour && StartsLeft() < 1) {
        TextDataUseStaminaAmount->SetText("-" + ToText(BossBattleData::ENERGY_PER_ELITE_PLAYING_ONCE));
        FloatCost(*EffectStart, ButtonStart->Object());
    }
    UI_LobbyMain::Instance->StartMiracleBossGame();
}
