/*
 * Turns a boss battle's outcome into reward icons, a score with its best or weekly line, and a
 * damage list. `InitDatas` takes the account and score from the boss data, while the rewards and
 * event counts must already be in the fields when `Begin` runs. `Begin` sets the page up, starts
 * the shared reveal, whose `WriteFigures` makes the icons, and then lists the damage and empties
 * the meter. The fight's mode and the running events decide which icons are multiplied and which
 * texts appear.
 */
#include "game/battle/hud/results/UI_BossBattleResult.h"

#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/skills/DpsData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/icons/UI_IconItem.h"
#include "rules/items/CurrencyKeys.h"

#include <algorithm>

COMPONENT(UI_BossBattleResult, ResultScreen, ResItem, ResDamageText, TransItemPos, TransDamageItemPos, ObjBossPoint,
          TextGetReward, TextTransAccDamage, TextTransBossPoint, ButtonBossPoint)

namespace {

// Places among the hot time's values, each a percentage.
enum HotTimeValue { HotExp = 1, HotGold = 2, HotStones = 3 };

constexpr int EventBossFactor = 2;

bool IsWorldFight() {
    return BossBattleData::Instance->CurBossMode == BossMode::world;
}

// The hot time needs both a world fight and its running event. It is also the guard for
// `HotTimeFactor`, which looks up the event's values without checking that they exist.
bool IsHotTime() {
    return IsWorldFight() && LimitedEventData::IsRunning(LimitedEvent::hottime_wboss);
}

float HotTimeFactor(HotTimeValue value) {
    // The event keeps its values as texts in percent: "150" becomes a factor of 1.5.
    return float(ParseInt(At(LimitedEventData::Instance->ValueKeys.at(LimitedEvent::hottime_wboss), value))) * 0.01f;
}

// An event boss counts just while one of the two events runs; a boss id left over without an event
// changes nothing.
bool MetEventBoss() {
    return !BossBattleData::Instance->EventBossId.empty() &&
           (LimitedEventData::IsRunning(LimitedEvent::halloween) || LimitedEventData::IsRunning(LimitedEvent::newyear));
}

// The gold and the five kinds of magic stone; the stones of all kinds are none of these.
void MarkHotTime(UI_IconItem& icon, const std::string& key) {
    icon.IsBonus = key == "gold" ||
                   std::ranges::find(CurrencyKeys::ShownMagicStones, key) != std::end(CurrencyKeys::ShownMagicStones);
    // Gold has a factor of its own, and the five stones share another.
    if (icon.IsBonus) icon.SetValueByMulti(HotTimeFactor(key == "gold" ? HotGold : HotStones), false);
}

// Raises the flag of the mode just fought; with no mode set, none is raised.
void ReopenPageInLobby(BossBattleData& bosses) {
    switch (bosses.CurBossMode) {
    case BossMode::elite: bosses.IsEliteBossUIOpen = true; break;
    case BossMode::double_mode: bosses.IsDoubleBossUIOpen = true; break;
    case BossMode::world: bosses.IsWorldBossUIOpen = true; break;
    case BossMode::miracle: bosses.IsMiracleBossUIOpen = true; break;
    case BossMode::none: break;
    }
}

} // namespace

void UI_BossBattleResult::Begin() {
    // Must come before the reveal, which waits in scaled time unless `UsesRealTime` is set.
    Time::Scale = 1;
    SetUp();
    InitButtonCallback();
    InitItems();
    ShowAccumulateDamage();
}

void UI_BossBattleResult::InitDatas() {
    BossBattleData& bosses = *BossBattleData::Instance;
    ReadAccount(bosses, bosses.OldUserLv, bosses.OldUserExp);
    OldBossPoint = bosses.OldBossPoint;
    // Divided once, here, so that the best check, the score label and the weekly sum all work with
    // the same reduced figure.
    Score = bosses.Score / BossBattleData::SCORE_SEPARATE;
    // An elite boss is looked up under its own id, and each other mode under "double". A world
    // fight gets that id too, but `CelebratesBest` leaves its result unused for the effect.
    BossId = bosses.CurBossMode == BossMode::elite ? At(bosses.RealBossIds, 0) : "double";
    IsBestScore = BossBattleData::IsBestScore(BossId, Score);
    IsRecordable = bosses.IsRecordable;
    ReopenPageInLobby(bosses);
}

void UI_BossBattleResult::InitTrans() {
    ResultScreen::InitTrans();
    TextGetReward->SetText(OrvikTrans::Str("획득 보상"));
    TextTransAccDamage->SetText(OrvikTrans::Str("누적대미지"));
}

void UI_BossBattleResult::InitButtonCallback() {
    // The help popup is created on the first tap if there is none yet, and opens just below the
    // button with the item table's title and description.
    ButtonBossPoint->OnClick.Add({this, [this] {
                                      const TableRow item = Tables::Get("item_desc", "point_b");
                                      UI_PopupHelp::CreateIfAbsent(Object());
                                      UI_PopupHelp::Instance->ShowWithConvertStr(
                                          true, ButtonBossPoint->Object().Position() + Vec3{0, -1}, item["t_title"],
                                          item["t_desc"]);
                                  }});
}

void UI_BossBattleResult::WriteFigures() {
    // Hot time applies to the rewards but not to what was dropped.
    AddRewardIcons(rewards, IsHotTime());
    AddRewardIcons(dropped, false);
    AddEventIcons();
    TextScore->SetText(OrvikTrans::Str("{0}점", Score));
    WriteBestLine();
    // Shows the points gained, as the difference between the account now and before the fight.
    TextTransBossPoint->SetText(ToText(JUser::Instance->BossPoint - OldBossPoint));
}

void UI_BossBattleResult::AddRewardIcons(const Rewards& list, bool hasHotTime) {
    // A key may carry several amounts, and each gets its own icon: {10, 20} makes two and not one
    // of 30.
    for (const auto& [key, amounts] : list)
        for (const int amount : amounts) {
            const Ref<UI_IconItem> icon = UI_IconItem::CreateRewards(ResItem, TransItemPos, key, amount);
            // No icon may come back for a reward; it is then passed over and the rest still show.
            if (!icon) continue;
            icon->IsBonus = MetEventBoss();
            if (icon->IsBonus) icon->SetValueByMulti(EventBossFactor, false);
            if (hasHotTime) MarkHotTime(*icon, key);
        }
}

void UI_BossBattleResult::AddEventIcons() {
    if (EventPetPaperCount > 0) UI_IconItem::CreateEventPetPaper(ResItem, TransItemPos, EventPetPaperCount);
    if (EventBallCount > 0) UI_IconItem::CreateEventBall(ResItem, TransItemPos, EventBallCount);
    if (EventBingoCoin > 0) UI_IconItem::CreateBingoCoin(ResItem, TransItemPos, EventBingoCoin);
    // `kind` is the place in this list and moves on even when a count is zero. With teeth alone,
    // the icon still gets kind 1.
    for (int kind = 0; const int count : {EventMiracleBlood, EventMiracleTeeth, EventMiracleChain}) {
        if (count > 0) UI_IconItem::CreateMiracleItem(ResItem, TransItemPos, count, kind);
        ++kind;
    }
}

void UI_BossBattleResult::WriteBestLine() {
    const bool isWeekly = IsWorldFight();
    // A first challenge has nothing to compare with, so the line is hidden. Otherwise a world
    // fight shows it even at zero, while the other modes need an old best. The weekly figure adds
    // this fight: 500 before and 120 now read as 620.
    Hud::Show(TextTransBestScore, !IsFirstChallenge && (isWeekly || OldBestScore != 0));
    TextTransBestScore->SetText(Format("{0} {1}", OrvikTrans::Str(isWeekly ? "주간 점수" : "최고 기록"),
                                       OrvikTrans::Str("{0}점", isWeekly ? WeeklyScore + Score : OldBestScore)));
}

void UI_BossBattleResult::ShowAccumulateDamage() {
    DpsData* meter = DpsData::Instance.Get();
    // Without a meter the list stays blank, with no line saying that no damage was dealt.
    if (!meter) return;
    int rows = 0;
    const auto addRow = [&](std::string_view table, const std::string& id) {
        const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString(table, id, "t_name"));
        Instantiate(ResDamageText, TransDamageItemPos)
            ->SetText(Format("{0} : {1:#,###}", name, meter->GetDamageToSid(id)));
        ++rows;
    };
    // Rows run from the main skill through the special skills to the pets; an empty id means no
    // main skill, and so no row.
    if (const std::string sid = meter->GetMainSkillSid(); !sid.empty()) addRow("skill", sid);
    for (const std::string& sid : meter->GetSpecialSkillSid())
        addRow("skill", sid);
    for (const std::string& pid : meter->GetPetPid())
        addRow("pet", pid);
    // An empty list says why it is empty.
    if (rows == 0) Instantiate(ResDamageText, TransDamageItemPos)->SetText(OrvikTrans::Str("입힌 피해가 없습니다"));
    // Cleared last, since the rows above read their damage from the meter.
    meter->ClearData(false);
}

bool UI_BossBattleResult::CelebratesBest() const {
    // A world fight is measured by its weekly score, so a best score is not celebrated there.
    return IsBestScore && !IsWorldFight();
}

// Replaces the base's subscription bonus: a stored 200 reads as X2, and outside the hot time
// nothing follows the experience.
std::string UI_BossBattleResult::ExpSuffix() const {
    return IsHotTime() ? Format(" <color=#DAA80A>X{0}</color>", HotTimeFactor(HotExp)) : "";
}

std::string UI_BossBattleResult::RankingWarning() const {
    return OrvikTrans::Str("랭킹 초기화 시간입니다. 랭킹은 기록되지 않았습니다.");
}
