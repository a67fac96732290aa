/*
 * Draws the cards of the skill selection popups and opens them. A popup call collects candidates
 * with their weights, saves them in ResetSelectInfo, seeds the random state and draws. A later
 * reset draws again from that saved pool, so one of the popup calls must have filled it first. The
 * normal and the clear popup share the same saved place, and the last one opened decides what it
 * holds.
 */
#include "game/battle/skills/Skills.h"

#include "base/math/Random.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/framework/JRandom.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

using Common::JRandom;

constexpr int CardCount = 3, EliteCardCount = 4, MultiSelectCardCount = 6;
// Until then the weights are squared, so that a beginner mostly sees the plain, strong skills.
constexpr int LastEarlyLevel = 5, LastEarlyChapter = 3;

// The result runs parallel to the ids, which Draw relies on.
std::vector<int> RatesOf(const Skills::Ids& sids) {
    std::vector<int> rates;
    for (const std::string& sid : sids)
        rates.push_back(Skills::GetSkillRate(sid));
    return rates;
}

} // namespace

// The first choice offers special skills, and later ones offer sub and extra skills.
Ref<JPopup> Skills::RunSkillSelectPopup(bool isFirst, int, bool isMultiSelect, int selectSkillCount) {
    JPopupMgr::Instance->IsLevelUp = true;
    JDungeonData::Instance->AddSelectedSkill(isFirst);
    return SkillSelectionPopup(false, !isFirst, isFirst, !isFirst, selectSkillCount, isFirst, isMultiSelect);
}

// Offers either special or sub skills, without extras, and counts as a first choice in both cases.
Ref<JPopup> Skills::RunFirstSkillSelectPopup(bool isSpecial, bool isMultiSelect, int selectCount) {
    return SkillSelectionPopup(false, !isSpecial, isSpecial, false, selectCount, true, isMultiSelect);
}

void Skills::RunSkillSelectPopupWithClear(bool isElite) {
    SkillSelectionPopupWithClear(isElite);
}

Ref<JPopup> Skills::SkillSelectionPopup(bool includeMain, bool includeSub, bool includeSpecial, bool includeExtra,
                                        int selectSkillCount, bool isFirst, bool isMultiSelect) {
    const Ids candidates = GetGachaCandidates(includeMain, includeSub, includeSpecial, includeExtra);
    std::vector<int> rates = RatesOf(candidates);
    // Both limits must hold. Squaring widens the gaps: weights 3 and 10 become 9 and 100, so the
    // second skill's share rises from about 77 to about 92 percent.
    if (MyHero->Level <= LastEarlyLevel && JDungeonData::Instance->CurChapter() <= LastEarlyChapter)
        for (int& rate : rates)
            rate *= rate;
    SaveContainerForReset(includeSpecial, candidates, rates, selectSkillCount, isFirst, isMultiSelect);

    Random::InitState(RandomSeed);
    // Draw removes what it deals, so the first draw works on a copy and the saved pool stays whole
    // for a reset.
    auto choice = ResetSelectInfo;
    return OpenChoice(choice, false);
}

void Skills::SkillSelectionPopupWithClear(bool isElite) {
    const Ids candidates = GetGachaCandidates(false, false, true, true);
    SaveContainerForResetWithClear(true, candidates, RatesOf(candidates), isElite);

    Random::InitState(RandomSeed);
    auto choice = ResetSelectInfo;
    OpenClearChoice(choice, false);
}

void Skills::SaveContainerForReset(bool includeSpecial, const Ids& candidates, const std::vector<int>& rates,
                                   int selectSkillCount, bool isFirst, bool isMultiSelect) {
    // The values go in by position, so their order must match the members of the struct. The
    // assignment replaces the whole record, and nothing of an earlier popup stays behind.
    ResetSelectInfo = {includeSpecial, candidates, rates, selectSkillCount, isFirst, isMultiSelect};
}

void Skills::SaveContainerForResetWithClear(bool includeSpecial, const Ids& candidates, const std::vector<int>& rates,
                                            bool isElite) {
    ResetSelectInfo = {.includeSpecial = includeSpecial, .candidates = candidates, .rates = rates, .isElite = isElite};
}

// Takes a new seed, as the old one would start the same sequence again. The saved pool itself is
// handed over, so cards dealt by one reset are gone from the next, while those of the first draw
// can come back.
Ref<JPopup> Skills::ResetSkillSelect() {
    Random::InitState(JRandom::GetRandomSeed());
    return OpenChoice(ResetSelectInfo, true);
}

Ref<JPopup> Skills::ResetSkillSelectWithClear() {
    Random::InitState(JRandom::GetRandomSeed());
    return OpenClearChoice(ResetSelectInfo, true);
}

// Deals without repeats, by weight. Both lists must have the same length and order. A pool smaller
// than count is dealt out completely: 2 candidates for 3 cards give 2 cards.
Skills::Cards Skills::Draw(Ids& candidates, std::vector<int>& rates, int count) const {
    Cards cards;
    while (Count(cards.Sids) < count && !candidates.empty()) {
        const int index = JRandom::SelectIdxByRate(rates);
        // Copied, because the removal below would leave a reference pointing at another skill or
        // past the end.
        const std::string sid = candidates[index];
        RemoveAt(candidates, index);
        RemoveAt(rates, index);

        const int held = GetHasSkillLevel(sid, true);
        cards.Sids.push_back(sid);
        // A held skill shows its level in this battle and a new one the account's level, neither
        // above the skill's top.
        cards.Levels.push_back(Min(held > 0 ? held : JSkillData::Instance->GetLevel(sid), GetMaxLevel(sid)));
    }
    return cards;
}

// The word struct is needed because the member ResetSelectInfo hides the type of the same name.
// The pool in choice shrinks by the cards dealt.
Ref<JPopup> Skills::OpenChoice(struct ResetSelectInfo& choice, bool isReset) const {
    const auto [sids, levels] =
        Draw(choice.candidates, choice.rates, choice.isMultiSelect ? MultiSelectCardCount : CardCount);
    JPopupMgr& popups = *JPopupMgr::Instance;

    if (choice.isMultiSelect) {
        // With fewer cards than picks the popup could never be left.
        const int picks = Min(choice.selectSkillCount, Count(sids));
        return popups.MakeSkillSelectAbyssPopup(sids, levels, picks, choice.isFirst, false, isReset);
    }
    return popups.MakeSkillSelectPopup(sids, levels, choice.isFirst, false, choice.includeSpecial, isReset);
}

Ref<JPopup> Skills::OpenClearChoice(struct ResetSelectInfo& choice, bool isReset) const {
    const auto [sids, levels] = Draw(choice.candidates, choice.rates, choice.isElite ? EliteCardCount : CardCount);
    return JPopupMgr::Instance->MakeSkillSelectPopupWithClear(sids, levels, choice.isElite, false,
                                                              choice.includeSpecial, isReset);
}
