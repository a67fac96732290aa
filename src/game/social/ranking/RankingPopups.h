// What the three ranking popups and their rows share: finding the popup that shows a row, and opening a player's
// profile over it.
#pragma once

#include <functional>

#include "game/backend/requests/Request.h"
#include "game/social/ranking/RankingData.h"
#include "game/social/ranking/UI_ItemRanking.h"

class Button;
class Canvas;
class RankingBoardState;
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

// How the popups page through a board. `request(min, max, includeTop, lastSeason, addRequest)` is the popup's own
// RequestRankingList, `redraw(addRequest, top)` its RecvRankingList.
using PageRequest = std::function<void(int, int, int, int, bool)>;
using Redraw = std::function<void(bool, bool)>;

// The top rankers that a first request asks for besides.
constexpr int TopCount = 3;

// The ranking page: the first pages when the board has none, all anew once they have grown stale, else what it holds.
// `reload` forgets them and asks again.
void ShowRanks(const RankingBoardState& board, const std::function<void()>& calcBounds, const PageRequest& request,
               const std::function<void()>& reload, const Redraw& redraw);
// The page that pays last season's reward: it needs last season's top rankers alone.
void ShowRewardPage(const RankingBoardState& board, const PageRequest& request, const Redraw& redraw);
// Asks for the bounds' pages: with the top rankers when the board holds none yet and none is on its way, and the page
// scrolled to.
void RequestPages(const RankingBoardState& board, bool addRequest, const PageRequest& request);
// Sends one page's request through `send` and applies the reply to `board`; `redraw` follows while `owner` lives. A
// page that fails puts the bounds back, so that the next scroll asks for it again.
void SendPage(Component& owner, RankingBoardState& board, int min, int includeTop, bool addRequest,
              const std::function<void(const ReplyCallback&, const ErrorCallback&)>& send, const Redraw& redraw);

} // namespace RankingPopups
