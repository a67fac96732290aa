/*
 * Connects the ranking rows and cards to the popup that owns them and to the profile view. A popup
 * is found by its kind at the moment of use, so a row needs to know no more than which kind it
 * belongs to. Opening a top ranker's profile goes through OpenProfile, which hides the given
 * panels first and shows them again from the close button. Outfits and statistics are picked by
 * index, so the lists of a board must stay equally long.
 */
#include "game/social/ranking/RankingPopups.h"

#include "base/text/Format.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/social/profile/UI_UserProfile.h"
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
    // A popup without an instance gives null, so callers test the result before they keep it as a
    // panel.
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
    // No panel may be null here. The close handler below does test each one, because it runs
    // later, when a panel may be gone.
    for (const Ref<SceneObject>& panel : panels)
        panel->SetActive(false);
    const Ref<UI_UserProfile> profile = Instantiate(res, UI_Root::Root);
    profile->UpdateValues(base, &data, equips, costumes, false);
    // The handler keeps its own copy of the panels, since the caller's vector need not outlive
    // this call.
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
        // Outfits go by index, and at(i) throws if the costume list is shorter than the equipment
        // list.
        if (i < top.Count() && i < int(top.RankerEquipList.size()))
            rows[i]->StartRoutine(rows[i]->SetTopRanker(top.RankerEquipList[i], top.RankerCostumeEquipList.at(i)));
        else
            rows[i]->Refresh();
    }
    for (int i = 0; i < std::min(int(rows.size()), 3); ++i) {
        // Rows go by rank instead: with only ranks 1 and 3 loaded, the second card gets null and
        // is filled as blank. The index -1 makes the fill leave the profile button alone, as it is
        // bound below.
        const RankingData* data = top.Find(i + 1);
        (*rows[i].*fill)(data, total, -1, nullptr, {});
        if (i < int(canvases.size())) canvases[i]->Layer = SortingLayer::UI;
        if (i >= int(buttons.size())) continue;
        // Cards are drawn repeatedly, so the old handler goes first; a place without a player ends
        // up with none.
        buttons[i]->OnClick.RemoveAll();
        if (!data) continue;
        // Copied, because the pointer leads into the top lists, which may be cleared before the
        // click.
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
    // A null base keeps a player without statistics distinct from one whose statistics hold
    // default values.
    const bool hasBase = idx >= 0 && idx < int(top.RankingBaseDataList.size());
    const RankingBaseData base = item(top.RankingBaseDataList);
    OpenProfile(res, {panel}, hasBase ? &base : nullptr, data, item(top.RankerEquipList),
                item(top.RankerCostumeEquipList));
}

} // namespace RankingPopups
