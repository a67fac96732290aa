#include "game/social/ranking/RankingPopups.h"

#include "base/text/Format.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/social/profile/UI_UserProfile.h"
#include "game/social/ranking/RankingBoardState.h"
#include "game/social/ranking/RankingRewardText.h"
#include "game/social/ranking/UI_PopupDimensionRanking.h"
#include "game/social/ranking/UI_PopupInfiniteRanking.h"
#include "game/social/ranking/UI_PopupWorldBossRanking.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"

namespace RankingPopups {

namespace {

UI_PopupRanking* PopupOf(RankingPopupKind kind) {
    switch (kind) {
    case RankingPopupKind::Infinite: return UI_PopupInfiniteRanking::Instance.Get();
    case RankingPopupKind::Dimension: return UI_PopupDimensionRanking::Instance.Get();
    case RankingPopupKind::WorldBoss: return UI_PopupWorldBossRanking::Instance.Get();
    }
    return nullptr;
}

} // namespace

Ref<SceneObject> PanelOf(RankingPopupKind kind) {
    const UI_PopupRanking* popup = PopupOf(kind);
    return popup ? popup->ObjPopup : nullptr;
}

std::vector<Ref<SceneObject>> AllPanels() {
    std::vector<Ref<SceneObject>> panels;
    for (RankingPopupKind kind : {RankingPopupKind::Infinite, RankingPopupKind::Dimension, RankingPopupKind::WorldBoss})
        if (const Ref<SceneObject> panel = PanelOf(kind)) panels.push_back(panel);
    return panels;
}

void TopRankerUpdateValue(RankingPopupKind kind, int idx, const RankingData& data) {
    if (UI_PopupRanking* popup = PopupOf(kind)) popup->TopRankerUpdateValue(idx, data);
}

void OpenProfile(const Ref<UI_UserProfile>& res, const std::vector<Ref<SceneObject>>& panels,
                 const RankingBaseData* base, const RankingData& data, const EquipList& equips,
                 const CostumeList& costumes) {
    for (const Ref<SceneObject>& panel : panels)
        panel->SetActive(false);
    const Ref<UI_UserProfile> profile = Instantiate(res, UI_Root::Root);
    profile->UpdateValues(base, &data, equips, costumes, false);
    if (const Ref<JPopup> popup = profile->GetComponent<JPopup>())
        popup->AddListenerCloseButton({nullptr, [panels] {
                                           for (const Ref<SceneObject>& panel : panels)
                                               if (panel) panel->SetActive(true);
                                       }});
}

void DrawTopRankers(Component& owner, const std::vector<Ref<UI_ItemRanking>>& rows,
                    const std::vector<Ref<Canvas>>& canvases, const std::vector<Ref<Button>>& buttons,
                    const RankingLists& top, int total, RowFill fill, const Action<int, RankingData>& open) {
    for (int i = 0; i < int(rows.size()); ++i) {
        if (i < top.Count() && i < int(top.RankerEquipList.size()))
            rows[i]->StartRoutine(rows[i]->SetTopRanker(top.RankerEquipList[i], top.RankerCostumeEquipList.at(i)));
        else
            rows[i]->Refresh();
    }
    for (int i = 0; i < std::min(int(rows.size()), 3); ++i) {
        const RankingData* data = top.Find(i + 1);
        (*rows[i].*fill)(data, total, -1, nullptr, {});
        if (i < int(canvases.size())) canvases[i]->Layer = SortingLayer::UI;
        if (i >= int(buttons.size())) continue;
        buttons[i]->OnClick.RemoveAll();
        if (!data) continue;
        const RankingData shown = *data;
        buttons[i]->OnClick.Add({&owner, [open, i, shown] { open(i, shown); }});
    }
}

void FillRewardInfo(const std::vector<Ref<RankingRewardText>>& lines, std::string_view arcadeColumn,
                    std::string_view hardcoreColumn) {
    for (const TableRow& row : Tables::Get("rank_reward")) {
        const int line = row.Id() - 1;
        if (line < 0 || line >= int(lines.size())) continue;
        const RankingRewardText& text = *lines[line];
        text.TextDataGrade->SetText(RankingRewards::GradeText(row["start_grade"], row["end_grade"]));
        text.TextDataArcadeReward->SetText(ToText(row.Int(arcadeColumn), "N0"));
        text.TextDataHardcoreReward->SetText(ToText(row.Int(hardcoreColumn), "N0"));
    }
}

void OpenTopRanker(const Ref<UI_UserProfile>& res, const Ref<SceneObject>& panel, const RankingLists& top, int idx,
                   const RankingData& data) {
    const auto item = [idx](const auto& list) {
        using Item = typename std::remove_cvref_t<decltype(list)>::value_type;
        return idx >= 0 && idx < int(list.size()) ? list[idx] : Item{};
    };
    const bool hasBase = idx >= 0 && idx < int(top.RankingBaseDataList.size());
    const RankingBaseData base = item(top.RankingBaseDataList);
    OpenProfile(res, {panel}, hasBase ? &base : nullptr, data, item(top.RankerEquipList),
                item(top.RankerCostumeEquipList));
}

void ShowRanks(const RankingBoardState& board, const std::function<void()>& calcBounds, const PageRequest& request,
               const std::function<void()>& reload, const Redraw& redraw) {
    if (board.Ranks->Empty()) {
        calcBounds();
        RequestPages(board, false, request);
    } else if (board.RefreshTimeout) {
        reload();
    } else {
        redraw(false, true);
    }
}

void ShowRewardPage(const RankingBoardState& board, const PageRequest& request, const Redraw& redraw) {
    if (!board.Top.Empty())
        redraw(false, true);
    else if (!board.FirstLoadPending)
        request(0, 2, TopCount, 1, false);
}

void RequestPages(const RankingBoardState& board, bool addRequest, const PageRequest& request) {
    const RankingBounds& bounds = board.Bounds;
    if (board.Ranks->Empty() && !board.FirstLoadPending)
        request(bounds.CurMinIndex, bounds.CurMaxIndex, TopCount, 0, false);
    if (addRequest) request(bounds.CurMinIndex, bounds.CurMaxIndex, 0, 0, true);
}

void SendPage(Component& owner, RankingBoardState& board, int min, int includeTop, bool addRequest,
              const std::function<void(const ReplyCallback&, const ErrorCallback&)>& send, const Redraw& redraw) {
    const RankingBounds before = board.BoundsBeforePage;
    const Ref<Component> alive(&owner);
    RankingBoardState* const kept = &board;
    if (!addRequest) board.FirstLoadPending = true;
    send({&owner,
          [alive, kept, min, includeTop, addRequest, redraw](const Value& reply) {
              if (!addRequest) kept->FirstLoadPending = false;
              kept->ApplyReply(reply, min, addRequest);
              if (alive) redraw(addRequest, includeTop > 0);
          }},
         {&owner, [kept, before, addRequest] {
              if (addRequest)
                  kept->Bounds = before;
              else
                  kept->FirstLoadPending = false;
          }});
}

} // namespace RankingPopups
