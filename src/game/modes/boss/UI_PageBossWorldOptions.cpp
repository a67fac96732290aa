// The world boss page's four bonus options: rolled from the season's seed, re-rolled for gold, and the last two opened
// for a day with an otherworld shard.
#include "game/modes/boss/UI_PageBossWorld.h"

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/battle/BossRequests.h"
#include "game/framework/JRandom.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/BossPages.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"

using namespace ModeScreens;
using BossPages::Bosses;

namespace {

constexpr int Slots = BossBattleData::WORLD_BOSS_MAX_OPTION_SLOT;
// The slots before this index are open at all times; from it on, a slot depends on its stored
// opening instant. Slots count from 0 here, while the columns effect_1, effect_2 and so on count
// from 1.
constexpr int FirstTimedSlot = 2;
// The parts of the confirmation popup.
constexpr int LineSlot = 0, NoteSlot = 1, CostSlot = 2, OkSlot = 3;
constexpr int PieceMark = 0, GoldMark = 1;

TableRow Option(const std::string& id) {
    return Tables::Get("option", id);
}

} // namespace

// The server charges the same.
int UI_PageBossWorld::BonusOptionPrice(int resetCount) {
    return ModeRules::WorldBossRerollGold(resetCount);
}

int UI_PageBossWorld::GetBonusOptionPrice() const {
    return BonusOptionPrice(Bosses().WorldBossOptionResetCount);
}

// The price is read once, when the popup opens, and the listener keeps that copy. The listener
// checks the gold again, since the balance can change while the popup stands open.
void UI_PageBossWorld::AskReroll() {
    Ui::ClickSound();
    const int price = GetBonusOptionPrice();
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(PopupBonusRes, "bonus_reroll", true, "", true);
    popup->MoveToFrontRoot();
    popup->SetSlotText(LineSlot, OrvikTrans::Str("현재 활성화된 보너스 효과를 무작위로 변경합니다."));
    popup->SetSlotText(NoteSlot, OrvikTrans::Str("효과 변경에 소모되는 비용은 변경 시마다 증가합니다. (증가된 비용은 "
                                                 "일주일마다 초기화)"));
    popup->SetSlotText(OkSlot, OrvikTrans::Str("보너스 효과 변경"));
    popup->ObjGoods[GoldMark]->SetActive(true);
    const bool canPay = JPopupMgr::CheckGoldPopup(price);
    popup->SetSlotText(CostSlot, Format(canPay ? "{0}" : Red, ToText(price, "N0")));
    popup->ButtonOk->Interactable = canPay;
    popup->AddListenerOkButton({this, [this, price] {
                                    if (!JPopupMgr::CheckGoldPopup(price)) return;
                                    Common::JNet::WorldBossResetBonus({this,
                                                                       [this](const Value& reply) {
                                                                           // The reply goes into the shared player and boss
                                                                           // data even if the page has been closed meanwhile;
                                                                           // only the redraw below needs a living page.
                                                                           // SetBonusOptionForFixed has to follow ApplyData,
                                                                           // because it takes the seed and the reset count from
                                                                           // the boss data.
                                                                           JUser::Instance->ApplyData(reply["user"]);
                                                                           Bosses().ApplyData(reply["bosses"]);
                                                                           UI_TopBar::UpdateWithAniForced(
                                                                               BuyType::Gold);
                                                                           if (!IsAlive()) return;
                                                                           InitTransText();
                                                                           SetBonusOptionForFixed();
                                                                       }},
                                                                      {});
                                }});
}

// Takes the page's slot index, which must be FirstTimedSlot or higher: the request counts the
// timed slots from 0, so slot 2 is sent as 0 and slot 3 as 1.
void UI_PageBossWorld::AskOpenSlot(int slot) {
    Ui::ClickSound();
    const int pieces = JUser::Instance->AnotherPiece, needed = ChangeValueForAnotherPiece;
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(PopupBonusRes, "bonus_slot", true, "", true);
    popup->MoveToFrontRoot();
    popup->SetSlotText(LineSlot, OrvikTrans::Str("이계의 조각 1개를 사용하여 추가 보너스 효과를 개방하시겠습니까? "
                                                 "(24시간 동안 활성화)"));
    popup->SetSlotText(CostSlot,
                       Format(pieces < needed ? "<color=#FF0000>{0}</color> / {1}" : "{0} / {1}", pieces, needed));
    popup->SetSlotText(OkSlot, OrvikTrans::Str("추가 보너스 효과 활성화"));
    popup->ObjGoods[PieceMark]->SetActive(true);
    popup->ButtonOk->Interactable = pieces >= needed;
    popup->AddListenerOkButton({this, [this, slot, needed] {
                                    Ui::ClickSound();
                                    if (!JPopupMgr::CheckAnotherPiecePopup(needed)) return;
                                    Common::JNet::WorldBossOpenOptionSlot(
                                        slot - FirstTimedSlot,
                                        {this,
                                         [this](const Value& reply) {
                                             JUser::Instance->ApplyData(reply["user"]);
                                             Bosses().ApplyData(reply["bosses"]);
                                             UI_TopBar::UpdateWithAniForced(BuyType::AnotherPiece);
                                             if (IsAlive()) SetBonusOptionForFixed();
                                         }},
                                        {});
                                }});
}

// An instant below 1 stands for a closed slot. Otherwise the slot is open for less than ONE_DAY
// after the instant; at exactly one day it is closed.
bool UI_PageBossWorld::IsOptionOpend(int64_t lastAt) const {
    if (lastAt < 1) return false;
    return JServerTime::Instance->Now() - lastAt < JServerTime::ONE_DAY;
}

// Makes one roll from the generator's current state, so the same seed and tables give the same
// options. The number and order of the Random calls are part of the result: a draw added, dropped
// or moved changes what the later slots get. Without a trait row the roll is empty.
WorldBossData UI_PageBossWorld::OnRandomForFixed() const {
    const BossBattleData& bosses = Bosses();
    // The tables count from 1: WorldAttr 0 reads row 60001, and WorldDay 0 reads value_1 below.
    const TableRow traits = Tables::Get("boss_world_trait", Format("6000{0}", bosses.WorldAttr + 1));
    WorldBossData roll;
    if (!traits) return roll;
    for (int slot = 1; slot <= Slots; ++slot) {
        const std::vector<std::string> candidates = SplitNonEmpty(traits.Text(Format("effect_{0}", slot)), ';');
        // A slot without candidates adds nothing, so the options after it move up one index in
        // both lists and the roll is shorter than Slots.
        if (candidates.empty()) continue;
        std::string id;
        // Draws again while the id is taken and some candidate is still free. With candidates A
        // and B and A taken, it repeats until B comes; with both taken the duplicate is accepted,
        // as the loop could not end otherwise.
        do {
            id = candidates[Random::Range(0, Count(candidates))];
        } while (Contains(roll.optionIDs, id) && FindIndex(candidates, [&](const std::string& other) {
                                                     return !Contains(roll.optionIDs, other);
                                                 }) >= 0);
        roll.optionIDs.push_back(id);
        const TableRow option = Option(id);
        // A fixed option keeps its full table value and draws no number; the others draw a factor
        // from 0.7 to 1, so a table value of 20 becomes something from 14 to 20.
        const float factor = option && option.Text("fixed_value") != "0" ? 1.f : Random::Range(0.7f, 1.f);
        const float value = option ? option.Float(Format("value_{0}", bosses.WorldDay + 1)) : 0.f;
        roll.optionFixeds.push_back(factor * value);
    }
    return roll;
}

// Makes vainCnt rolls for nothing and returns the one after them. The discarded rolls move the
// generator on, which is how one seed gives another result after a re-roll. A negative count still
// makes one roll.
WorldBossData UI_PageBossWorld::GetOptionListForFixed(int vainCnt) const {
    WorldBossData roll;
    for (int i = 0; i < Max(vainCnt, 0) + 1; ++i)
        roll = OnRandomForFixed();
    return roll;
}

std::string UI_PageBossWorld::GetDesc(const std::string& sid, float fixedValue) const {
    if (sid == "0") return "";
    const TableRow option = Option(sid);
    if (!option) return "";
    const std::string format = OrvikTrans::ConvertStr(option.Text("t_desc"));
    // The display string is parsed back into a number because the translated text brings its own
    // format for it; a string that does not parse shows as 0.
    const std::string shown = Common::EquipmentInfo::GetOptionValueStringForWorldBoss(fixedValue, option.Text("type"),
                                                                                      option.Int("value_is_per") != 0);
    return Format(format, TryParseFloat(shown).value_or(0.f));
}

void UI_PageBossWorld::SetBonusOptionForFixed() {
    BossBattleData& bosses = Bosses();
    bosses.WorldBossBonusOptions = {};
    bosses.CurWorldBossBonusOptions = {};
    Random::InitState(bosses.WorldBossOptionRandomSeed());
    // Each re-roll skips as many rolls as there are slots: with four slots, reset count 0 keeps
    // the first roll and reset count 2 keeps the ninth.
    const WorldBossData full = GetOptionListForFixed(bosses.WorldBossOptionResetCount * Slots);
    WorldBossData active = full;
    // The generator is shared, so it gets a fresh seed again; otherwise later draws elsewhere
    // would follow the fixed sequence too.
    Random::InitState(Common::JRandom::GetRandomSeed());

    for (int i = 0; i < Slots && i < Count(full.optionIDs); ++i) {
        TextOptionNames[i]->SetText(GetDesc(full.optionIDs[i], full.optionFixeds[i]));
        OptionLockList[i]->SetActive(false);
        TextOptionRemainTimes[i]->Object().SetActive(false);
        ListButtonOption[i]->Interactable = false;

        bool open = true;
        if (i >= FirstTimedSlot) {
            open = IsOptionOpend(i == FirstTimedSlot ? bosses.WorldBossOptionSlotOpenedAt_1
                                                     : bosses.WorldBossOptionSlotOpenedAt_2);
            TextOptionRemainTimes[i]->Object().SetActive(open);
        }
        OptionLockList[i]->SetActive(!open);
        ListButtonOption[i]->Interactable = !open;
        if (open) {
            bosses.WorldBossBonusOptions = full;
            bosses.CurWorldBossBonusOptions = active;
            continue;
        }
        TextOptionNames[i]->SetText(OrvikTrans::Str("터치하여 추가 효과 활성화"));
        // Finds the closed option by id and value because active shrinks on the way: once slot 2
        // is removed, the option of slot 3 sits at index 2. The break lets one closed slot take
        // out one entry, even if the roll holds equal ones.
        for (int k = 0; k < Count(active.optionIDs); ++k)
            if (active.optionIDs[k] == full.optionIDs[i] && active.optionFixeds[k] == full.optionFixeds[i]) {
                RemoveAt(active.optionIDs, k);
                RemoveAt(active.optionFixeds, k);
                break;
            }
    }
    bosses.WorldBossBonusOptions = full;
    bosses.CurWorldBossBonusOptions = active;
}

void UI_PageBossWorld::UpdateRemainOptionTime() {
    BossBattleData& bosses = Bosses();
    int64_t* instants[] = {&bosses.WorldBossOptionSlotOpenedAt_1, &bosses.WorldBossOptionSlotOpenedAt_2};
    for (int i = 0; i < 2; ++i) {
        const int64_t left = *instants[i] - JServerTime::Instance->Now();
        if (left < 1) {
            *instants[i] = 0;
            // The zero has to be in the boss data before the rebuild, where IsOptionOpend reads it
            // as closed.
            SetBonusOptionForFixed();
            continue;
        }
        TextOptionRemainTimes[FirstTimedSlot + i]->SetText(
            JServerTime::GetTimeHoursMinutesSeconds(Min(JServerTime::ONE_DAY, left)));
    }
}
