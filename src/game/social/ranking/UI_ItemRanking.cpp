/*
 * Fills one leaderboard row, either a line of the list or a card of a top ranker, and opens its
 * player's profile. Each of the three public fills works out two texts for its kind of board and
 * passes them to Fill, which sets the common parts, writes the texts and binds the button. The
 * click handler reads the stored RankingData, so that must be set whenever the row changes player.
 * A card's hero is dressed apart from this, by a routine that its owner starts.
 */
#include "game/social/ranking/UI_ItemRanking.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Routine.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/costumes/CostumeEquipData.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/social/profile/UI_UserProfile.h"
#include "game/social/ranking/RankingPopups.h"

COMPONENT(UI_ItemRanking, Component, TextGrade, TextNickname, TextLevel, TextFloor, TextRecordTime,
          OPTIONAL(ImageGrade), OPTIONAL(ImageBg), grades, IsTopRanker, OPTIONAL(SlotChar), ButtonUserInfo,
          UserProfilePopupRes)

namespace {

constexpr const char* TopRankerHero = "1001";
constexpr float TopRankerScale = 0.28f; // the screens' hero figure, brought down to a card
constexpr int Medals = 3;

// A score that is a whole number gets its thousands marked; anything else is shown as it came.
std::string ShownScore(const std::string& score) {
    // "1234567" becomes "1,234,567"; the dash is taken out first and shown unchanged.
    const std::optional<int64_t> number = score == "-" ? std::nullopt : TryParseInt64(score);
    return number ? Format("{0:#,0}", *number) : score;
}

bool HasScore(const RankingData* data) {
    // A missing row and one without a score are treated alike: the fills that ask leave their
    // cells at the default.
    return data && !data->wbscore.empty();
}

} // namespace

void UI_ItemRanking::SetCommon(const struct RankingData* data, int totalRank, const EquipList* equipDataList) {
    // Without data the stored row is reset, so that a later click cannot act on the player shown
    // before.
    RankingData = data ? *data : ::RankingData{};
    // Null means no news: the row keeps the outfit list it already has.
    if (equipDataList) EquipDataList = *equipDataList;
    TextNickname->SetText(data ? data->nickname : "USER");
    // Hidden first, because a reused row may still show the medal of its former rank.
    if (ImageGrade) ImageGrade->Object().SetActive(false);
    // A card takes only the name here; the rank, level and background below belong to list lines.
    if (IsTopRanker) return;

    const bool ranked = data && data->grade != 0;
    // The share is the rank over the whole board: rank 5 of 200 is 0.025, shown as 2.5 percent
    // with two decimals. Without the casts the integer division would give 0 for anyone above the
    // last place.
    TextGrade->SetText(ranked ? Format("{0}(~{1})", OrvikTrans::Str("{0}위", data->grade),
                                       ToText(float(data->grade) / float(totalRank), "P2"))
                              : "-");
    TextLevel->SetText(data ? ToText(data->level) : "0");
    if (!data) return;
    if (ImageGrade && data->grade >= 1 && data->grade <= Medals) {
        ImageGrade->SetSprite(grades.at(data->grade - 1));
        ImageGrade->Object().SetActive(true);
    }
    // The stripe follows the rank and not the widget, so it stays with its entry when rows are
    // recycled.
    if (ImageBg) ImageBg->Object().SetActive(data->grade % 2 == 1);
}

void UI_ItemRanking::SetRankingData(const struct RankingData* data, int totalRank, int idx,
                                    const EquipList* equipDataList, const RankingPageLists& lists) {
    RecordCells cells;
    // A card writes the floor with its unit, a list line as a bare number.
    if (data) cells = {IsTopRanker ? OrvikTrans::Str("{0}층", data->floor) : ToText(data->floor), data->recordTime};
    Fill(cells, data, totalRank, idx, equipDataList, lists);
}

void UI_ItemRanking::SetRankingDataForWorldBoss(const struct RankingData* data, int totalRank, int idx,
                                                const EquipList* equipDataList, const RankingPageLists& lists) {
    RecordCells cells;
    if (HasScore(data)) {
        const std::string score = ShownScore(data->wbscore);
        // A card pairs the boss level with the score, while a list line carries the score in both
        // cells.
        cells = {IsTopRanker ? OrvikTrans::Str("{0}레벨", data->bosslv) : score, score};
    }
    Fill(cells, data, totalRank, idx, equipDataList, lists);
}

void UI_ItemRanking::SetRankingDataDimension(const struct RankingData* data, int totalRank, int idx,
                                             const EquipList* equipDataList, const RankingPageLists& lists) {
    RecordCells cells;
    if (HasScore(data)) cells = {OrvikTrans::Str("{0}점", data->wbscore), data->recordTime};
    Fill(cells, data, totalRank, idx, equipDataList, lists);
}

void UI_ItemRanking::Fill(const RecordCells& cells, const struct RankingData* data, int totalRank, int idx,
                          const EquipList* equipDataList, const RankingPageLists& lists) {
    SetCommon(data, totalRank, equipDataList);
    TextFloor->SetText(cells.Floor);
    TextRecordTime->SetText(cells.Record);
    BindUserInfo(idx, lists);
}

// The player's entries are taken when the row is bound, so that a page put in front later cannot shift them.
void UI_ItemRanking::BindUserInfo(int idx, const RankingPageLists& lists) {
    // With -1 the current handler stays, for callers that bind the button themselves. Any other
    // index replaces it, even one outside the lists, which then opens a profile with a null base
    // and empty outfits.
    if (idx == -1) return;
    const auto entry = [idx](const auto* list) {
        using Item = typename std::remove_pointer_t<decltype(list)>::value_type;
        return list && idx >= 0 && idx < int(list->size()) ? (*list)[idx] : Item{};
    };
    const bool hasBase = lists.Bases && idx >= 0 && idx < int(lists.Bases->size());
    const RankingBaseData base = hasBase ? (*lists.Bases)[idx] : RankingBaseData{};
    const EquipList equips = entry(lists.Equips);
    const CostumeList costumes = entry(lists.Costumes);
    ButtonUserInfo->OnClick.RemoveAll();
    ButtonUserInfo->OnClick.Add(
        {this, [this, hasBase, base, equips, costumes] { OpenUserInfo(hasBase ? &base : nullptr, equips, costumes); }});
}

void UI_ItemRanking::ClearUserInfo() {
    // Needed for a recycled row, whose button would otherwise still open the previous player's
    // profile.
    ButtonUserInfo->OnClick.RemoveAll();
}

// The first three go to the popup, which has what it needs for them and hides itself only when it opens one.
void UI_ItemRanking::OpenUserInfo(const RankingBaseData* base, EquipList equips, CostumeList costumes) {
    if (Owner == RankingPopupKind::Infinite) JSoundMgr::Instance()->PlayButtonClick();
    // Rank 0, for an unranked player, is not among the three; ranks 1 to 3 become indices 0 to 2.
    const bool isTopThree = RankingData.grade >= 1 && RankingData.grade <= Medals;
    if (isTopThree) return RankingPopups::TopRankerUpdateValue(Owner, RankingData.grade - 1, RankingData);
    std::vector<Ref<SceneObject>> panels;
    // Left out when the popup is gone, as OpenProfile uses its panels without a test.
    if (const Ref<SceneObject> panel = RankingPopups::PanelOf(Owner)) panels.push_back(panel);
    RankingPopups::OpenProfile(UserProfilePopupRes, panels, base, RankingData, equips, costumes);
}

Routine UI_ItemRanking::SetTopRanker(EquipList equips, CostumeList costumeEquips) {
    // The lists are taken by value because the routine goes on after this wait, when the caller's
    // own may have changed.
    co_await NextFrame();
    // The figure is made once and kept; later calls show the one that Refresh hid and only change
    // its parts.
    if (!spineRenderer) {
        const Ref<Skeleton> figure = HeroFactory::MakeHeroSpineForUI(TopRankerHero, SlotChar, TopRankerScale);
        spineRenderer = figure->GetComponent<class SpineRenderer>();
    } else {
        spineRenderer->Object().SetActive(true);
    }
    std::vector<int> equipParts, costumeParts;
    for (const Shared<EquipData>& item : equips)
        equipParts.push_back(Common::EquipmentInfo::EidToPartsId(item->eid, item->grade));
    for (const Shared<CostumeEquipData>& costume : costumeEquips)
        costumeParts.push_back(CostumeData::EidToPartsId(costume->cid, costume->step));
    // Both calls take the same two part lists: this one updates the renderer's attachments, and
    // the next merges them into the ids to equip.
    spineRenderer->UpdateCachedRemappedAttachmentForInfinite(equipParts, costumeParts);
    const std::vector<int> ids = JEquipmentData::GetEquippedPartsIdWithCostume(equipParts, costumeParts);
    spineRenderer->EquipAll(ids, ids);
}

void UI_ItemRanking::Refresh() {
    // Hides the figure without destroying it, and does nothing if none was made yet.
    if (spineRenderer) spineRenderer->Object().SetActive(false);
}
