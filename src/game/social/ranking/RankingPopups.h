// What the three ranking popups and their rows share: finding the popup that shows a row, and opening a player's
// profile over it.
#pragma once

#include "game/social/ranking/RankingData.h"
#include "game/social/ranking/UI_ItemRanking.h"

class Button;
class Canvas;
class RankingRewardText;

namespace RankingPopups {

// The body of that popup, hidden while a profile is open over it; null when the popup is not there.
Ref<SceneObject> PanelOf(RankingPopupKind kind);
// The bodies of all three that exist.
std::vector<Ref<SceneObject>> AllPanels();
// Hands a top ranker's row to its popup, which opens the profile.
void TopRankerUpdateValue(RankingPopupKind kind, int idx, const RankingData& data);
// Hides the panels, makes the profile from `res` under the UI root and fills it; closing it shows the panels again.
void OpenProfile(const Ref<UI_UserProfile>& res, const std::vector<Ref<SceneObject>>& panels,
                 const RankingBaseData* base, const RankingData& data, const EquipList& equips,
                 const CostumeList& costumes);

// One of the row's three fills.
using RowFill = void (UI_ItemRanking::*)(const RankingData*, int, int, const EquipList*, const RankingPageLists&);

// Dresses the top rankers' heroes, fills their rows and points their profile buttons at `open`.
void DrawTopRankers(Component& owner, const std::vector<Ref<UI_ItemRanking>>& rows,
                    const std::vector<Ref<Canvas>>& canvases, const std::vector<Ref<Button>>& buttons,
                    const RankingLists& top, int total, RowFill fill, const Action<int, RankingData>& open);
// The lines of the reward table, from table "rank_reward", with the two columns that they show.
void FillRewardInfo(const std::vector<Ref<RankingRewardText>>& lines, std::string_view arcadeColumn,
                    std::string_view hardcoreColumn);
// The top ranker's profile, from the board's top lists; closing it shows `panel` again.
void OpenTopRanker(const Ref<UI_UserProfile>& res, const Ref<SceneObject>& panel, const RankingLists& top, int idx,
                   const RankingData& data);

} // namespace RankingPopups
