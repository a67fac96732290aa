/*
 * Presents the week's shared boss, the player's standing and the entries left, and starts the
 * battle. OnStart writes the labels, adds the handlers, shows the figure, and fills in the options
 * and the boss's health. OnShow and Refresh repeat only the options, the boss data and the entries
 * flag; score and rank are written by InitTransText. OnUpdate drives the three timers each frame,
 * while the figure's animation runs in a routine of its own. BossBattleData supplies the boss, its
 * wounds and the ranks.
 */
#include "game/modes/boss/UI_PageBossWorld.h"

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"

#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/framework/util/OrvikMath.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/UI_NotAvailable.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/BossPages.h"
#include "game/modes/infinite/UI_Infinite.h"
#include "game/player/profile/JUser.h"
#include "game/social/ranking/UI_PopupWorldBossRanking.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include <cmath>

COMPONENT(UI_PageBossWorld, UI_PageBossBattle, OPTIONAL(ResRanking), PopupBonusRes, TextButtonBonusChangeOption,
          TextChangeOptionValue, TextOptionTitle, TextOptionChangeInfo, TextOptionNames, TextOptionRemainTimes,
          TextDesc, TextBossName, TextBosHp, TextRankTitle, TextRemainRank, TextCurScoreTitle, TextCurScore,
          TextCurRank, TextButtonRank, TextButtonStart, OPTIONAL(TextRemainChargeTime), TextRemainCount,
          ImageBossAttrObjs, ButtonAttr, ButtonRank, ButtonBonusChangeOption, ButtonStart, ListButtonOption,
          ImageBossHP, SlotPreview, OptionLockList, METHOD(Refresh))

using namespace ModeScreens;
using BossPages::Bosses;

// Grows by a fifth per level and is rounded to whole hundreds, which is why it is divided by 100
// before rounding and multiplied after. A base of 1010 at level 2 gives 1010 * 15 * 1.2 * 0.01 =
// 181.8, rounded to 182, so 18200. Level 1 leaves the factor at 1.
int64_t UI_PageBossWorld::BossMaxHp(int baseHp, int level) {
    const float hp = float(baseHp) * 15.f * std::pow(1.2f, float(level - 1)) * 0.01f;
    return OrvikUtils::OrvikMath::RoundToLong(hp) * 100;
}

void UI_PageBossWorld::OnStart() {
    InitTransText();
    InitButtonCallback();
    Init();
    SetBonusOptionForFixed();
    SetBossInfo();
    RemainEneryTime = true;
    // Stays last, because it may press the ranking button, whose handler InitButtonCallback has to
    // add first.
    OpenRankingGetRewrad();
}

void UI_PageBossWorld::OnCreate() {
    UI_BackKey::Attach(*this, "ui_boss_world", {this, [this] { PressClose(); }});
}

void UI_PageBossWorld::OnShow() {
    SetBonusOptionForFixed();
    SetBossInfo();
    RemainEneryTime = true;
    // OnHide switches this off again, so the two must stay paired.
    UI_TopBar::SetAnotherPiece(true);
}

void UI_PageBossWorld::OnHide() {
    UI_TopBar::SetAnotherPiece(false);
    RestoreLobby();
}

void UI_PageBossWorld::OnUpdate() {
    UpdateRemainTime();
    GetRemainSeasonTime();
    UpdateRemainOptionTime();
}

void UI_PageBossWorld::Refresh() {
    SetBonusOptionForFixed();
    SetBossInfo();
    RemainEneryTime = true;
}

void UI_PageBossWorld::Init() {
    const std::string id = Bosses().GetCurWorldBossId();
    CurBoss = DicBossAnims.GetOr(id);
    // Every figure but the current one is hidden, so a changed boss id never leaves two on show. A
    // figure not built yet is made afterwards and kept under its id.
    for (const auto& [other, figure] : DicBossAnims)
        if (figure) figure->Object().SetActive(other == id);
    if (!CurBoss) DicBossAnims[id] = CurBoss = EnemyFactory::MakeEnemySpine(id, SlotPreview);
    OnBossAnimation();
}

void UI_PageBossWorld::OnBossAnimation() {
    StartRoutine(AnimateBoss());
}

Routine UI_PageBossWorld::AnimateBoss() {
    // The routine holds its own reference, so it goes on with the figure it began with even if
    // CurBoss changes.
    const Ref<Skeleton> figure = CurBoss;
    figure->Play("idle", true);
    float countdown = IdleTime;
    // The reference is not reassigned, so the loop ends only when it no longer tests as a live
    // figure.
    while (figure) {
        countdown -= Time::Delta;
        if (countdown <= 0) {
            const bool wasIdle = figure->CurrentAnimation() == "idle";
            // Five seconds of idle are followed by three of attack1, then idle again. A figure
            // without attack1 just restarts idle every five seconds.
            const std::string next = wasIdle && figure->HasAnimation("attack1") ? "attack1" : "idle";
            figure->Play(next, true);
            countdown = next == "idle" ? IdleTime : AttackTime;
        }
        // Gives the frame back on every turn; without it the loop would never let the game go on.
        co_await NextFrame();
    }
}

void UI_PageBossWorld::InitTransText() {
    const BossBattleData& bosses = Bosses();
    TextCurScore->SetText(ToText(bosses.WorldBossScore, "#,0"));
    // Rank 0 means no rank and is shown as a dash.
    if (bosses.WorldRank != 0) {
        // Rank 5 of 200 gives 0.025, shown as a percentage with two decimals. A total of 0 gives a
        // share of 0 instead of a division by zero.
        const float share = bosses.WorldTotal > 0 ? float(bosses.WorldRank) / float(bosses.WorldTotal) : 0.f;
        TextCurRank->SetText(Format("{0} (~{1})", OrvikTrans::Str("{0}위", bosses.WorldRank), ToText(share, "P2")));
    } else {
        TextCurRank->SetText(OrvikTrans::Str("{0}위", "-"));
    }
    TextButtonBonusChangeOption->SetText(OrvikTrans::Str("보너스 효과 변경"));
    TextOptionTitle->SetText(OrvikTrans::Str("보너스 효과"));
    TextOptionChangeInfo->SetText(
        OrvikTrans::Str("매일 {0}시에 랜덤 변경", JServerTime::Instance->GetWorldBossOptionResetHour()));
    TextButtonStart->SetText(OrvikTrans::Str("시작"));
    TextButtonRank->SetText(OrvikTrans::Str("상세 랭킹"));
    TextRankTitle->SetText(OrvikTrans::Str("랭킹"));
    TextCurScoreTitle->SetText(OrvikTrans::Str("현재 점수"));
    TextDesc->SetText(OrvikTrans::Str("현재의 성역 전투는 일주일동안 진행됩니다.\n보너스 효과는 1일차에서 7일차까지 "
                                      "진행되면서 점점 수치가 상승합니다."));
    if (TextTransTitle) TextTransTitle->SetText(OrvikTrans::Str("성역"));
    const int price = GetBonusOptionPrice();
    // Gold equal to the price is enough; only a smaller amount turns the price red.
    TextChangeOptionValue->SetText(JUser::Instance->Gold < price ? Format(Red, price) : ToText(price, "N0"));
}

void UI_PageBossWorld::InitButtonCallback() {
    UI_PageBossBattle::InitButtonCallback();
    ButtonRank->OnClick.Add({this, [this] { OpenRanking(); }});
    ButtonStart->OnClick.Add({this, [] {
                                  BossBattleData& bosses = Bosses();
                                  // The boss id is set before the lobby starts the game, so a
                                  // choice left by another boss page does not carry over.
                                  bosses.BossIds = {bosses.GetCurWorldBossId()};
                                  UI_LobbyMain::Instance->StartWorldBossGameForTest();
                              }});
    ButtonBonusChangeOption->OnClick.Add({this, [this] { AskReroll(); }});
    for (int i = 0; i < Count(ListButtonOption); ++i) {
        ListButtonOption[i]->Object().Name = ToText(i);
        // The slot number is captured by value, so each button keeps its own after the loop has
        // moved on.
        ListButtonOption[i]->OnClick.Add({this, [this, i] { AskOpenSlot(i); }});
    }
    ButtonAttr->OnClick.Add([] { OpenAttributeInfo(); });
    if (ButtonHelp) {
        // The base page's help handlers are removed, so that a tap opens only the world boss
        // entry.
        ButtonHelp->OnClick.RemoveAll();
        ButtonHelp->OnClick.Add([] { OpenLobbyInfo(InfoIndex::WORLD_BOSS, UI_Root::Root); });
    }
}

void UI_PageBossWorld::OpenRanking() {
    // The ranking popup is optional in the template. Without it the player gets the not-available
    // notice.
    if (!ResRanking) return UI_NotAvailable::Open("rankings");
    ShowOrCreate(ResRanking)->Init(false, false);
}

void UI_PageBossWorld::SetBossInfo() {
    const BossBattleData& bosses = Bosses();
    const std::string id = bosses.GetCurWorldBossId();
    const TableRow row = Tables::Get("enemy", id);
    // The health formula counts from level 1, so a level not yet set is raised to it.
    const int level = Max(bosses.WorldBossLevel, 1);
    const int64_t maxHp = BossMaxHp(row ? row.Int("hp") : 0, level);
    // Remaining health below 1 is read as an unhurt boss. With a maximum of 18000, a remainder of
    // 4500 fills a quarter of the bar and 0 fills all of it.
    const int64_t cur = bosses.WorldBossRemainHp < 1 ? maxHp : bosses.WorldBossRemainHp;
    // A boss missing from the "enemy" table has a maximum of 0, and the test keeps that from
    // becoming a division by zero.
    ImageBossHP->SetFillAmount(maxHp > 0 ? float(cur) / float(maxHp) : 0.f);
    // The name's format is the page's own, not a text to translate: the word, the level straight after it, a full
    // stop and the name, in every language. The word is the page's own too, where English ends it in a blank.
    TextBossName->SetText(Format("{0}{1}. {2}", OrvikTrans::StrIn("world boss", "레벨"), level,
                                 OrvikTrans::ConvertStr(row ? row.Text("t_name") : "")));
    TextBosHp->SetText(Format("{0}/{1}", cur, maxHp));
    // Only the icon at the boss's attribute is lit. A number outside the list leaves all of them
    // dark.
    for (int i = 0; i < Count(ImageBossAttrObjs); ++i)
        ImageBossAttrObjs[i]->SetActive(i == bosses.WorldAttr);
}

void UI_PageBossWorld::GetRemainSeasonTime() {
    const JServerTime& time = *JServerTime::Instance;
    const int64_t tick = time.GetRemainNextSeasonDateTimeKorea();
    const int64_t open = time.GetRemainNextSeasonOpenDateTimeKorea();
    TextRemainRank->SetText(
        tick < 0 && open > 0
            ? OrvikTrans::Str("랭킹 집계 중")
            : OrvikTrans::Str("랭킹 집계 완료 : {0}", JServerTime::GetTimeDayHoursMinutesSecondsAuto(tick)));
}

void UI_PageBossWorld::UpdateRemainTime() {
    if (!RemainEneryTime) return;
    RemainEneryTime = BossPages::WriteWorldBossEntries(*TextRemainCount);
    // The button follows the entries only while the line is counting, including the call that ends
    // it. While IsStarting is set it is left alone, so a running start cannot be offered again.
    if (!IsStarting) ButtonStart->Interactable = JUser::Instance->IsEnoughWorldBossEnergy(1);
}

void UI_PageBossWorld::SetRefillStamina(int64_t& remainTime, int& stamina, int64_t& refillTime) const {
    remainTime = JUser::Instance->GetRemainWorldbossRefillTime();
    stamina = JUser::Instance->StaminaWorldBoss;
    refillTime = JUser::StaminaWorldBossRefillTime;
}

// Returns the numbers 0 to 4 in random order; the queue passed in is not used. Repeated draws are
// thrown away, so 3, 3, 0 adds only 3 and 0, and the loop goes on until all five are in.
std::vector<int> UI_PageBossWorld::ResetQueue(const std::vector<int>&) const {
    constexpr int Kinds = 5;
    std::vector<int> queue;
    while (Count(queue) < Kinds)
        if (const int next = Random::Range(0, Kinds); !Contains(queue, next)) queue.push_back(next);
    return queue;
}

void UI_PageBossWorld::OpenRankingGetRewrad() {
    UI_Infinite::AfterSettlementNotice({this, [this] {
                                            // A last rank below 1 leaves the ranking closed.
                                            // Pressing the button, rather than calling
                                            // OpenRanking, runs whatever handlers it holds.
                                            if (Bosses().WorldRankLast >= 1) ButtonRank->OnClick();
                                        }});
}
