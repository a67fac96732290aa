/*
 * Fills one mode's card from the mode's fixed facts, the clock and the player's entry counters.
 * RefreshIcon makes the full pass of texts, lock and entries, while each frame repeats only
 * CalcStamina, so a countdown moves by itself but a changed lock waits for the next refresh. The
 * order of the pass matters: WriteTexts puts a general line into TextTransStamina, and CalcStamina
 * then replaces it where a count or the ranking notice applies.
 */
#include "game/modes/select/UI_IconModeSelect.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/modes/select/ModeFacts.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/profile/JUser.h"

COMPONENT(UI_IconModeSelect, Component, ButtonModeSelect, ObjLock, ObjCheckNew, TextTransTitle, TextTransStamina,
          TextTransStaminaDesc, TextTransLockDesc, TextTransBeta, IsSeeStaminaText, IsSeeStaminaDesc, IsSeeRefillTime,
          IsRankingMode, StaminaResetHour, SelectedBattleType)

namespace {

struct Entries {
    // Stays at -1 for modes that have no counter here, the abyss and the elite.
    int Count = -1;
    // Period is the divisor of the countdown in CalcStamina, hence 1 and not 0 by default.
    // UntilFull at 0 means no countdown.
    int64_t UntilFull = 0, Period = 1;
};

// The count sits under the first value key of the running event. Without keys there is nothing to
// enter with, so the answer is 0.
int MiracleEntries() {
    const LimitedEventData& events = *LimitedEventData::Instance;
    const std::vector<std::string> keys = events.ValueKeys.GetOr(LimitedEvent::miracle_dungeon);
    return keys.empty() ? 0 : events.GetValueAsInt(keys[0]);
}

// Each counter is recalculated before its count and remaining time are read, so this changes the
// user and is not a mere lookup. The miracle dungeon gives a count alone and so shows no
// countdown.
Entries RefilledEntries(SelectedMode mode, JUser& user) {
    switch (mode) {
    case SelectedMode::infinite:
        user.CalcInfiniteStamina();
        return {user.StaminaInfinite, user.GetRemainInfiniteRefillTime(), JUser::StaminaInfiniteRefillTime};
    case SelectedMode::double_mode:
        user.CalcDoubleBossStamina();
        return {user.StaminaDoubleBoss, user.GetRemainDoubleBossRefillTime(), JUser::StaminaDoubleBossRefillTime};
    case SelectedMode::world:
        user.CalcWorldBossStamina();
        return {user.StaminaWorldBoss, user.GetRemainWorldbossRefillTime(), JUser::StaminaWorldBossRefillTime};
    case SelectedMode::dimension:
        user.CalcDimensionStamina();
        return {user.StaminaDimension, user.GetRemainDimensionRefillTime(), JUser::StaminaDimensionRefillTime};
    case SelectedMode::mircale: return {MiracleEntries()};
    default: return {};
    }
}

} // namespace

void UI_IconModeSelect::RefreshIcon() {
    WriteTexts();
    ShowLock();
    CalcStamina();
}

void UI_IconModeSelect::WriteTexts() {
    const ModeFacts& facts = ModeFacts::Of(SelectedBattleType);
    TextTransTitle->SetText(OrvikTrans::Str(facts.Title));
    // The abyss card always counts the sweeps left, cleared floor or not: the free challenges are on the tower's
    // own screen, beside the floor they are for.
    TextTransStamina->SetText(SelectedBattleType == SelectedMode::abyss && JUser::Instance
                                  ? OrvikTrans::Str("남은 소탕 횟수 : {0}", JUser::Instance->AbyssAutoStamina)
                                  : OrvikTrans::Str("남은 시작 횟수"));
    TextTransStaminaDesc->SetText(Description());
    // Difficulty 1 takes the "normal" wording and any other value the "hard" one; the chapter
    // number goes into either.
    TextTransLockDesc->SetText(OrvikTrans::Str(
        facts.UnlockDiff == 1 ? "보통 {0}챕터 클리어 시 해금" : "어려움 {0}챕터 클리어 시 해금", facts.UnlockChapter));

    const Ref<DodgeData> dodge = DodgeData::Instance;
    // With a BetaSeason of 3 the label shows in seasons 1 and 2 and is gone from season 3 on.
    TextTransBeta->Object().SetActive(SelectedBattleType == SelectedMode::dimension && dodge &&
                                      dodge->CurSeason < dodge->BetaSeason);
    TextTransBeta->SetText(OrvikTrans::Str("베타 테스트"));
}

std::string UI_IconModeSelect::Description() const {
    using enum SelectedMode;
    // The sum can pass midnight, hence the remainder: if the server's midnight is 16 o'clock for
    // the player and the reset hour is 9, then (16 + 9) % 24 names 1 o'clock.
    if (SelectedBattleType == abyss || SelectedBattleType == mircale)
        // On the player's clock, as every other screen names the daily refresh: the hour in Korea would be another
        // hour on most clocks.
        return OrvikTrans::Str("(매일 {0}시에 갱신됩니다.)",
                               (JServerTime::Instance->GetTomorrowMidNightHour() + StaminaResetHour) % 24);
    if (SelectedBattleType == infinite || SelectedBattleType == dimension)
        return OrvikTrans::Str("보석을 사용하여 추가 도전 가능");
    return {};
}

void UI_IconModeSelect::ShowLock() {
    const ModeFacts& facts = ModeFacts::Of(SelectedBattleType);
    const bool isOpen = facts.IsUnlocked();
    ObjLock->SetActive(!isOpen);
    TextTransLockDesc->Object().SetActive(!isOpen);
    ButtonModeSelect->Interactable = isOpen;
    TextTransStamina->Object().SetActive(isOpen && IsSeeStaminaText);
    TextTransStaminaDesc->Object().SetActive(isOpen && IsSeeStaminaDesc);
    // The user is asked last, only for an open mode that has a mark. UI_PageModeSelect::StepAside
    // sets the same notification when the mode is entered.
    ObjCheckNew->SetActive(isOpen && facts.NewMark != MenuNotificationType::NONE &&
                           !JUser::Instance->CheckMenuNotification(facts.NewMark));
}

void UI_IconModeSelect::CalcStamina() {
    if (!JUser::Instance) return;
    const Entries entries = RefilledEntries(SelectedBattleType, *JUser::Instance);
    // Comes before the test of IsSeeRefillTime, so a ranked card announces the settlement even if
    // it shows no countdown.
    if (IsRankingMode && !UI_PageModeSelect::EnableEntranceRankingMode())
        return TextTransStamina->SetText(OrvikTrans::Str("랭킹 집계 중"));
    // With the flag off, the line from WriteTexts stands. The abyss card depends on this for its
    // sweep count, as its entry count here is -1.
    if (!IsSeeRefillTime) return;
    std::string line = OrvikTrans::Str("남은 시작 횟수") + Format(" : {0}", entries.Count);
    // The remainder is the time to the next single entry, not to the full stock: with 5 hours
    // until full and a period of 2 hours, it shows 1 hour.
    if (entries.UntilFull > 0)
        line += Format(" ({0})", JServerTime::GetTimeHoursMinutesSeconds(entries.UntilFull % entries.Period));
    TextTransStamina->SetText(line);
}
