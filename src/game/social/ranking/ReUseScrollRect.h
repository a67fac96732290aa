// Shows a board of hundreds of places in a vertical scroll view with a few rows. A row that leaves the view at one
// end moves to the other and takes the next entry, and the owner hears which entry has come into view, so that it can
// fetch the next page. The board's lists are the owner's own; the list only reads them.
#pragma once

#include "engine/scene/Component.h"
#include "game/social/ranking/RankingData.h"
#include "game/social/ranking/UI_ItemRanking.h"

class ScrollView;

class ReUseScrollRect : public Component {
public:
    int MaxItemCount = 15; // rows that a first page binds at most
    Ref<UI_ItemRanking> ResReuseItem;
    Vec2 ItemSize{1000, 72}; // y is the pitch of the rows
    Ref<SceneObject> ContentRect;
    Ref<ScrollView> Scroll;
    // Every row made so far; the shown ones from the top down.
    std::vector<Ref<UI_ItemRanking>> RankingList;
    int CurrentMinIdx = 0, CurrentMaxIdx = 0; // the entries of the top and the bottom row
    Shared<RankingLists> rankingDatas;
    int TotalRanking = 0;
    float scrollDragY = 1;
    // (toward the end, entry) as each recycled row takes its entry.
    Event<bool, int> ChangedScrollIndex;
    float viewWindowHeight = 0;
    bool IsWorld = false; // bind recycled rows as world-boss rows
    // Which popup the rows belong to.
    RankingPopupKind Owner = RankingPopupKind::Infinite;

    // Binds the board after each page arrived: the first page of a board, or one that `addRequest` adds before or
    // after the loaded ones.
    void MakeRankingList(int totalRank, const Shared<RankingLists>& list, bool addRequest,
                         const std::vector<EquipList>* EquipList = nullptr, bool IsLast = false,
                         bool IsWorldBoss = false);
    // Empties the board before it is asked for again.
    void Refresh();

private:
    void OnStart() override;

    void ReturnAllRows();
    void ValueChanged(Vec2 position);
    void ChangeItemPos(bool up);
    Ref<UI_ItemRanking> TakeFreeRow();
    void PlaceRow(UI_ItemRanking& row, int index) const;
    void Bind(UI_ItemRanking& row, int index, int baseIndex, const ::EquipList* equips, bool worldLayout) const;
    void BindClick(const Ref<UI_ItemRanking>& row, int index);
    std::vector<Ref<UI_ItemRanking>> LiveRows() const;

    bool isLast = false, isWorldBoss = false;
};
