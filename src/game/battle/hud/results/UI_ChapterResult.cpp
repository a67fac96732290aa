/*
 * Shows a chapter run's result and marks what it opened for the screens that come after. `Begin`
 * reads the run, sets what OK does and raises the promotion flags. If there is a clear reward, its
 * popup comes first and the shared reveal waits for it to close; otherwise the reveal starts at
 * once. OK clears the run's data and leads to the lobby, by way of the new chapter's screen when
 * one was opened. Much of the state passes through flags on the shared `JDungeonData`.
 */
#include "game/battle/hud/results/UI_ChapterResult.h"

#include "base/Hooks.h"
#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/results/UI_PopupClearReward.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/IAReview.h"
#include "game/ui/UI_Root.h"

#include <algorithm>

COMPONENT(UI_ChapterResult, ResultScreen, ResChapter, ResClearReward)

Ref<Button> (*UI_ChapterResult::ShowOpenedChapter)(const Ref<SceneObject>& res) = nullptr;

namespace {

// These are the values of `CurDiff`, and the tables and checks below compare against them.
constexpr int Normal = 1, Hard = 2, Hell = 3;
constexpr int WelcomeOfferChapter = 1, MonthlyOfferChapter = 5;
constexpr double WorstShownRank = 0.99;

// A chapter whose clearing opens something, with a pointer to the flag to raise, so that a new
// unlock is one more row.
struct Unlock {
    int Diff, Chapter;
    bool JDungeonData::* Flag;
};

constexpr Unlock Unlocks[] = {
    {Normal, JDungeonData::UNLOCK_DIFF_STAGE, &JDungeonData::IsHardOpen},
    {Hard, JDungeonData::UNLOCK_INFERNO_STAGE, &JDungeonData::IsHellOpen},
    {Normal, InfiniteData::UnlockInfiniteNormalChapter, &JDungeonData::IsInfiniteOpen},
    {Normal, AbyssData::UnlockAbyssNormalChapter, &JDungeonData::IsAbyssOpen},
    {Hard, BossBattleData::UnlockEliteHardChapter, &JDungeonData::IsBossBattleEliteOpen},
    {Hard, BossBattleData::UnlockDoubleHardChapter, &JDungeonData::IsBossBattleDoubleOpen},
    {Hard, BossBattleData::UnlockWorldHardChapter, &JDungeonData::IsBossBattleWorldOpen},
};

// A shop category is on offer when a package is found for the id that the shop table gives it.
bool IsOnOffer(std::string_view category) {
    return JAdMob::GetPackageAdsCid(Tables::FindCidByShopCategory(category), false);
}

// The counts must match exactly, so the moment passes once the player is further on. Hell has no
// such moment.
bool IsMomentForReview() {
    const JUser& user = *JUser::Instance;
    const int diff = JDungeonData::Instance->CurDiff;
    if (diff == Hard) return user.MaxStage_Hard == 4;
    return diff <= Normal && (user.MaxStage_Normal == 1 || user.MaxStage_Normal == 9);
}

} // namespace

void UI_ChapterResult::Begin() {
    SetUp();
    InitButtonCallback();
    RaisePromotion(HasChapterClearReward);
    // Unlocks are raised just when there is a clear reward, so the early return skips them too.
    if (!HasChapterClearReward) return InitItems();
    Instantiate(ResClearReward, UI_Root::Root)->closePopupAction.Add({this, [this] { InitItems(); }});
    // Does not wait for the popup: the flags are raised while it is still open.
    RaiseUnlocks();
}

void UI_ChapterResult::InitDatas() {
    const JDungeonData& run = *JDungeonData::Instance;
    ReadAccount(run, run.OldUserLv, run.OldUserExp);
    Score = run.ClearScore;
    IsSuccess = run.IsSuccess;
    IsBestScore = run.IsBestScore;
    IsUpgradeChapter = run.IsUpgradeChapter;
    HasChapterClearReward = run.HasChapterClearReward;
    // With no players counted the rank falls back to last. The conversion to float keeps 30 / 600
    // from becoming 0.
    Rank = run.TotalUser > 0 ? float(run.MyRank) / float(run.TotalUser) : 1;
}

void UI_ChapterResult::InitButtonCallback() {
    // Worked out before the tap and captured by value, so clearing the run's data in the handler
    // cannot change it. At the last stage there is no next chapter, and OK leads to the lobby.
    const bool opensChapter = IsUpgradeChapter && JUser::Instance->MaxStage() < JDungeonData::MAX_STAGE;
    // Drops earlier handlers, so that one tap does not leave the page twice.
    ButtonOK->OnClick.RemoveAll();
    Hud::OnTap(ButtonOK, {this, [this, opensChapter] {
                              JDungeonData::Instance->Clear();
                              JDungeonData::Instance->ClearChapterClearData();
                              if (opensChapter)
                                  MakeNewChapterOpen();
                              else
                                  JScene::Instance->NextScene("Lobby");
                          }});
}

void UI_ChapterResult::MakeNewChapterOpen() {
    // With the hook empty the lobby opens at once, and the current chapter is not moved on.
    if (!HOOK_IS_FILLED(UI_ChapterResult::ShowOpenedChapter, "UI_Chapter.cpp",
                        "the lobby opens without the new chapter"))
        return JScene::Instance->NextScene("Lobby");
    Hud::OnTap(ShowOpenedChapter(ResChapter), {nullptr, [] {
                                                   // The request for a review is noted before the scene
                                                   // changes.
                                                   if (IsMomentForReview())
                                                       OrvikUtils::IAReview::NeedToOpenReviewPopup = true;
                                                   JScene::Instance->NextScene("Lobby");
                                               }});
    // Moves on to the chapter after the highest one reached, but not past the last: 4 becomes 5.
    JDungeonData::Instance->SetCurChapter(std::min(JUser::Instance->MaxStage() + 1, JDungeonData::MAX_STAGE));
}

void UI_ChapterResult::WriteFigures() {
    const JDungeonData& run = *JDungeonData::Instance;
    // Normal has no prefix; the others bring their own trailing space, so the format has none
    // after the first value.
    const std::string difficulty = run.CurDiff == Hard   ? OrvikTrans::Str("어려움") + " "
                                   : run.CurDiff == Hell ? OrvikTrans::Str("지옥") + " "
                                                         : "";
    TextScore->SetText(Format("{0}{1} {2}", difficulty, OrvikTrans::Str("{0}챕터", run.CurChapter()),
                              OrvikTrans::Str("{0}층", Count(run.Cleared))));
    // From about the last hundredth on, the player is urged to try again and sees no percentage.
    // 99 of 100 already counts, because 0.99 as a float lies slightly above the double; 98 of 100
    // still shows its figure.
    if (double(Rank) > WorstShownRank)
        WriteRetry();
    else
        WriteRankPercentage();
}

bool UI_ChapterResult::CheckConditionForDifficultyAndChapter(int diff, int chapter) {
    return JDungeonData::Instance->CurDiff == diff && JDungeonData::Instance->CurChapter() == chapter;
}

void UI_ChapterResult::RaiseUnlocks() {
    // Goes on after a match, since rows for the same chapter would each open something.
    for (const Unlock& unlock : Unlocks)
        if (CheckConditionForDifficultyAndChapter(unlock.Diff, unlock.Chapter))
            (*JDungeonData::Instance).*unlock.Flag = true;
}

// Raises one flag at most, as the first match wins. The first two need a first clear. A monthly
// package that is not on offer does not end the search, and the pass holder's check still gets its
// turn.
void UI_ChapterResult::RaisePromotion(bool isFirstClear) {
    JDungeonData& run = *JDungeonData::Instance;
    if (isFirstClear && CheckConditionForDifficultyAndChapter(Normal, WelcomeOfferChapter))
        run.IsWellcomePackagePromotion = true;
    else if (isFirstClear && CheckConditionForDifficultyAndChapter(Normal, MonthlyOfferChapter) && IsOnOffer("monthly"))
        run.IsMonthlyPackagePromotion = true;
    else if (LumenPassData::Instance->IsPremium && !JOption::Instance->Option.IsFirstLumenPassChapterChallenge &&
             IsOnOffer("welcome"))
        run.IsLumenPassFirstChpterPackagePromotion = true;
}
