/*
 * Shows a long board with a small pool of rows that are moved and bound again as the view scrolls.
 * MakeRankingList binds the first page and sizes the content to the whole list; after that, scroll
 * events reach ValueChanged, which has ChangeItemPos carry rows from one end to the other until
 * the view is covered. Each move raises ChangedScrollIndex, and a page fetched in answer comes
 * back through MakeRankingList with addRequest set. All of this rests on RankingList running from
 * the top row down and on CurrentMinIdx and CurrentMaxIdx naming the entries at its two ends.
 */
#include "game/social/ranking/ReUseScrollRect.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/social/ranking/RankingPopups.h"

#include <algorithm>

COMPONENT(ReUseScrollRect, Component, MaxItemCount, ResReuseItem, ItemSize, ContentRect, Scroll, IsWorld)

namespace {

// The owners fetch pages of this many places, so a page put in front holds this many.
constexpr int PageSize = 100;

} // namespace

void ReUseScrollRect::OnStart() {
    Scroll->OnValueChanged.Add({this, [this](Vec2 position) { ValueChanged(position); }});
    viewWindowHeight = Scroll->Rect().Height();
}

std::vector<Ref<UI_ItemRanking>> ReUseScrollRect::LiveRows() const {
    std::vector<Ref<UI_ItemRanking>> rows;
    // Hidden rows stay in the pool, so the ends of the shown window must be taken from this result
    // and not from RankingList itself.
    for (const Ref<UI_ItemRanking>& row : RankingList)
        if (row->Object().IsActiveSelf()) rows.push_back(row);
    return rows;
}

void ReUseScrollRect::Refresh() {
    ReturnAllRows();
    // The lists are shared with the owner, so this empties the owner's board too.
    if (rankingDatas) rankingDatas->Clear();
}

void ReUseScrollRect::ReturnAllRows() {
    // Rows are hidden before the scroll position is reset, so that a scroll event raised by the
    // reset finds no live row to move. The remembered position is then set to 1, the top.
    for (const Ref<UI_ItemRanking>& row : RankingList)
        row->Object().SetActive(false);
    Scroll->SetNormalizedPosition({0, 1});
    CurrentMinIdx = CurrentMaxIdx = 0;
    scrollDragY = 1;
}

Ref<UI_ItemRanking> ReUseScrollRect::TakeFreeRow() {
    for (const Ref<UI_ItemRanking>& row : RankingList) {
        // Taking the first hidden row keeps the pool in order: after ReturnAllRows the rows are
        // handed out from the front, and a new one joins at the back.
        if (row->Object().IsActiveSelf()) continue;
        row->Object().SetActive(true);
        return row;
    }
    const Ref<UI_ItemRanking> row = Instantiate(ResReuseItem, ContentRect);
    // Anchored along the top edge and stretched to the content's width, which is what lets
    // PlaceRow set a plain offset from the top.
    row->Rect().Set({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ItemSize.Y});
    row->Owner = Owner;
    RankingList.push_back(row);
    return row;
}

void ReUseScrollRect::PlaceRow(UI_ItemRanking& row, int index) const {
    // Down is negative: at a pitch of 72, entry 10 sits at -720.
    row.Rect().SetAnchoredPosition({0, -float(index) * ItemSize.Y});
}

void ReUseScrollRect::Bind(UI_ItemRanking& row, int index, int baseIndex, const ::EquipList* equips,
                           bool worldLayout) const {
    const RankingLists& lists = *rankingDatas;
    const RankingData& entry = lists.RankingDataList.at(index);
    // With -1 the row gets no lists and leaves its button alone. First-page rows are bound this
    // way, and BindClick sets their handler.
    const RankingPageLists page = baseIndex == -1 ? RankingPageLists{}
                                                  : RankingPageLists{&lists.RankingBaseDataList, &lists.RankerEquipList,
                                                                     &lists.RankerCostumeEquipList};
    if (worldLayout)
        row.SetRankingDataForWorldBoss(&entry, TotalRanking, baseIndex, equips, page);
    else
        row.SetRankingData(&entry, TotalRanking, baseIndex, equips, page);
}

void ReUseScrollRect::MakeRankingList(int totalRank, const Shared<RankingLists>& list, bool addRequest,
                                      const std::vector<::EquipList>* EquipList, bool IsLast, bool IsWorldBoss) {
    TotalRanking = totalRank;
    rankingDatas = list;
    isLast = IsLast;
    isWorldBoss = IsWorldBoss;
    const int count = list->Count();

    if (!addRequest) {
        // A first page is also how a popup redraws what it has loaded; rows still bound from before would stay on
        // top of the new ones.
        ReturnAllRows();
        // One outfit, the first, is handed to each row of the page; without a list the rows keep
        // the outfit they held.
        const ::EquipList* firstEquips = EquipList && !EquipList->empty() ? &EquipList->front() : nullptr;
        for (int index = 0; index < std::min(MaxItemCount, count); ++index) {
            const Ref<UI_ItemRanking> row = TakeFreeRow();
            Bind(*row, index, -1, firstEquips, IsWorldBoss);
            PlaceRow(*row, index);
            BindClick(row, index);
            CurrentMaxIdx = index;
        }
    }

    // The rows always go down the content; a horizontal view only gets a content as wide as the board.
    const bool vertical = Scroll->Vertical;
    const float length = float(count);
    // Sized for all loaded entries, not for the rows that exist, so that the scroll range covers
    // the board: 200 entries at a pitch of 72 make 14,400.
    ContentRect->Rect().SetSize(vertical ? Vec2{ContentRect->Rect().Width(), ItemSize.Y * length}
                                         : Vec2{ItemSize.X * length, ItemSize.Y});

    // A top row at entry 0 is taken to mean that the page went in front. Rows 0 to 14 then become
    // 100 to 114, and the content moves by 100 * 72 = 7,200, so the player sees nothing jump. The
    // rows keep their bindings, since their entries are the same ones at new indices.
    if (vertical && addRequest && CurrentMinIdx == 0) {
        // The new page went in front: everything in view moves down with its entry.
        const Vec2 content = ContentRect->Rect().AnchoredPosition();
        ContentRect->Rect().SetAnchoredPosition({content.X, content.Y + PageSize * ItemSize.Y});
        CurrentMinIdx += PageSize;
        CurrentMaxIdx += PageSize;
        const std::vector<Ref<UI_ItemRanking>> rows = LiveRows();
        for (int i = 0; i < int(rows.size()); ++i)
            PlaceRow(*rows[i], CurrentMinIdx + i);
    }
}

// The first page's rows. The first three of an infinite board, and every row while last season's reward waits, go
// to the popup that owns the list; it hides itself only if it opens a profile.
void ReUseScrollRect::BindClick(const Ref<UI_ItemRanking>& row, int index) {
    // Copied, because the lists may have grown or been cleared by the time of the click.
    const RankingData entry = rankingDatas->RankingDataList.at(index);
    row->ButtonUserInfo->OnClick.RemoveAll();
    row->ButtonUserInfo->OnClick.Add(
        {this, [this, entry, row] {
             if (isLast || (!isWorldBoss && entry.grade < 4))
                 return RankingPopups::TopRankerUpdateValue(Owner, entry.grade - 1, entry);
             JSoundMgr::Instance()->PlayButtonClick();
             const RankingLists& lists = *rankingDatas;
             // Searched by uid at the click, as a page put in front moves the entry's index. If
             // the player is no longer loaded, the index equals the list's size, and the profile
             // gets a null base and empty outfits.
             const auto found = std::ranges::find_if(lists.RankingDataList,
                                                     [&](const RankingData& other) { return other.uid == entry.uid; });
             const int at = int(found - lists.RankingDataList.begin());
             const auto item = [at](const auto& list) {
                 using Item = typename std::remove_cvref_t<decltype(list)>::value_type;
                 return at < int(list.size()) ? list[at] : Item{};
             };
             const bool hasBase = at < int(lists.RankingBaseDataList.size());
             const RankingBaseData base = item(lists.RankingBaseDataList);
             RankingPopups::OpenProfile(row->UserProfilePopupRes, RankingPopups::AllPanels(), hasBase ? &base : nullptr,
                                        entry, item(lists.RankerEquipList), item(lists.RankerCostumeEquipList));
         }});
}

void ReUseScrollRect::ValueChanged(Vec2 position) {
    if (RankingList.empty() || !rankingDatas || rankingDatas->Empty()) return;
    // Taken again here: the view is laid out only after the list has started, and again when the screen changes.
    viewWindowHeight = Scroll->Rect().Height();
    const float previous = scrollDragY;
    scrollDragY = position.Y;
    const float contentHeight = ContentRect->Rect().Height();
    // The view's top edge in content coordinates, where 0 is the start of the board. The vertical
    // position runs from 1 at the top to 0 at the bottom: with a content of 7,200, a view of 720
    // and position 0.5 this is -3,240. The clamp holds it within the content when the view is
    // dragged past an end.
    const float top = -(contentHeight - viewWindowHeight) * Clamp(1 - position.Y, 0.f, 1.f);
    const int last = rankingDatas->Count() - 1;
    // One event can pass many rows, so rows move one at a time until the window fits. The live
    // rows are read again each round because their order has changed.
    while (true) {
        const std::vector<Ref<UI_ItemRanking>> rows = LiveRows();
        if (rows.empty()) return;
        if (position.Y < previous) {
            // Toward the end, the top row moves once it is more than two pitches above the view.
            // With the edge at -3,240, row 42 at -3,024 is 216 above and goes, while row 43 is
            // exactly 144 above and stays.
            const float above = rows.front()->Rect().AnchoredPosition().Y - top;
            if (CurrentMaxIdx >= last || above <= 2 * ItemSize.Y) return;
            ChangeItemPos(true);
        } else {
            // Toward the start, the bottom row moves once its top lies more than one pitch below
            // the view's lower edge.
            const float below = rows.back()->Rect().AnchoredPosition().Y - top;
            if (CurrentMinIdx < 1 || below >= -viewWindowHeight - ItemSize.Y) return;
            ChangeItemPos(false);
        }
    }
}

void ReUseScrollRect::ChangeItemPos(bool up) {
    const std::vector<Ref<UI_ItemRanking>> rows = LiveRows();
    const int last = rankingDatas->Count() - 1;
    int target = 0;
    Ref<UI_ItemRanking> row;
    if (up) {
        // Both ends move together, so the window keeps its size.
        ++CurrentMinIdx;
        ++CurrentMaxIdx;
        row = rows.front();
        target = std::min(CurrentMaxIdx, last);
    } else {
        if (CurrentMinIdx == 0) return;
        CurrentMinIdx = std::max(CurrentMinIdx - 1, 0);
        CurrentMaxIdx = std::max(CurrentMaxIdx - 1, 0);
        row = rows.back();
        target = CurrentMinIdx;
    }
    ChangedScrollIndex(up, target);

    PlaceRow(*row, target);
    row->Object().SetActive(true);
    // Entries outnumber the content's children, so entry 250 among 15 children is clamped to 14.
    row->Object().SetSiblingIndex(std::min(target, ContentRect->ChildCount() - 1));

    const RankingLists& lists = *rankingDatas;
    const std::string& nickname = lists.RankingDataList.at(target).nickname;
    const auto base = std::ranges::find_if(lists.RankingBaseDataList,
                                           [&](const RankingBaseData& data) { return data.nickName == nickname; });
    const int baseIndex = base == lists.RankingBaseDataList.end() ? -1 : int(base - lists.RankingBaseDataList.begin());
    Bind(*row, target, baseIndex, nullptr, IsWorld);
    // A player of whom nothing is known has no profile to open, least of all the one that the row showed before.
    if (baseIndex == -1) row->ClearUserInfo();

    // Moved to the end that it now occupies, or the next call would pick the wrong row to recycle.
    // The local reference keeps the row held while it is out of the pool.
    std::erase(RankingList, row);
    if (up)
        RankingList.push_back(row);
    else
        RankingList.insert(RankingList.begin(), row);
}
