/*
 * Draws a quest row from its table entry and the player's counters. Refresh is the single entry:
 * it clears the old reward icons, shows the progress, fills the rewards and then sets the button
 * from whether the goal is reached and the reward taken. IsSeason decides the table, the counter
 * and the rewards, so it must be set along with Qid before a redraw. Equipment and costumes get
 * icons of their own inside a reward slot, and the row remembers those slots to restore them
 * later.
 */
#include "game/ui/icons/UI_IconQuest.h"

#include "base/math/Numeric.h"
#include "base/time/DateTime.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/player/costumes/CostumeEquipData.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/Quests.h"
#include "game/ui/icons/IconParts.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/RewardCodes.h"

COMPONENT(UI_IconQuest, RewardRow, ImageFrame, GaugeProgress, TextValue, OPTIONAL(TextNotYetOpenTime), ButtonQuest,
          OPTIONAL(ObjNotYetOpenImage), SpriteNormal, SpriteNewbie, SpriteGachaBoxLegend, SpriteSeasonExp, ResEquipment,
          ResCostume, OPTIONAL(ObjTutorial))

namespace {

using namespace CurrencyKeys;

constexpr float FingerScale = 0.8f, CostumeIconScale = 0.6f;

// Season quests have counters of their own in LumenPassData, so this check comes before the
// special case of "all".
int CountOf(const std::string& type, bool isSeason, bool isDaily) {
    if (isSeason) return LumenPassData::Instance->GetQuestValue(type);
    // The day's claims, which the server counts under "all" as well: that counter is what Claim all reads.
    if (type == "all") return static_cast<int>(JEventData::Instance->DoneQuestsDaily.size());
    return JEventData::Instance->GetQuestValue(type, isDaily);
}

} // namespace

std::vector<Ref<UI_IconQuest>> UI_IconQuest::RowsUnder(const Ref<SceneObject>& parent, bool shownOnly) {
    std::vector<Ref<UI_IconQuest>> rows;
    // Only direct children are looked at, and those without a UI_IconQuest are skipped.
    for (const Ref<SceneObject>& child : parent->Children())
        if (const Ref<UI_IconQuest> row = child->GetComponent<UI_IconQuest>(); row && (!shownOnly || child->IsActive()))
            rows.push_back(row);
    return rows;
}

std::vector<Ref<UI_IconQuest>> UI_IconQuest::ShowQuests(const std::vector<int>& ids,
                                                        const std::vector<Ref<UI_IconQuest>>& rows,
                                                        const Ref<UI_IconQuest>& res, const Ref<SceneObject>& parent,
                                                        bool isSeason) {
    std::vector<Ref<UI_IconQuest>> shown;
    for (int i = 0; i < Count(ids); ++i) {
        const bool reused = i < Count(rows);
        const Ref<UI_IconQuest> row = reused ? rows[i] : Instantiate(res, parent);
        // Both fields are set before anything is drawn: a reused row reads them in the Refresh
        // below, a new one in its OnStart.
        row->IsSeason = isSeason;
        row->Qid = ids[i];
        if (reused) {
            row->Refresh();
            // The old listeners belong to the row's former use; left in place, they would fire
            // next to those that the caller binds.
            row->ButtonQuest->OnClick.RemoveAll();
        }
        shown.push_back(row);
    }
    // With 3 ids and 5 rows, the rows at 3 and 4 are destroyed. With more ids than rows the loop
    // does not run.
    for (int i = Count(ids); i < Count(rows); ++i)
        Destroy(rows[i]->Object());
    return shown;
}

void UI_IconQuest::Refresh() {
    IsNewbie = Quests::IsNewbieQuest(Qid);
    ImageFrame->SetSprite(IsNewbie ? SpriteNewbie : SpriteNormal);
    // This must run before ShowRewards, which stores new icons in the same fields and would lose
    // track of the old ones.
    DestroyEquipIcon();

    const TableRow quest = Tables::Get(IsSeason ? "season_quest" : "quest", Qid);
    const bool isDaily = !IsSeason && quest["category"] == "daily";
    const bool isReached = ShowProgress(quest, isDaily);
    ShowRewards(quest);
    if (IsSeason && ObjNotYetOpenImage) SetTakableItem();

    // A quest that is neither daily nor of the season never counts as taken here, so its button
    // depends on the goal alone.
    const bool isTaken = (isDaily || IsSeason) &&
                         (JEventData::Instance->IsDoneQuest(Qid, true) || LumenPassData::Instance->IsDoneQuest(Qid));
    ButtonQuest->Interactable = isReached && !isTaken;
    TextTransTake->SetText(isTaken ? OrvikTrans::Str("완료") : OrvikTrans::Str("수령"));
    Icons::Show(ImageFakeButton, isReached || isTaken);
    Icons::Show(TextValue, !isTaken);

    // BeginnerQuests decides which quests are guided; the finger is placed only once the reward
    // can be taken.
    IsTakeableNewbie = isReached && BeginnerQuests::IsGuided(Qid);
    if (IsTakeableNewbie) HelpMgr::Instance->SetTutorialFinger(ImageFakeButton->Object(), FingerScale);
}

bool UI_IconQuest::ShowProgress(const TableRow& quest, bool isDaily) {
    const std::string type = quest.Text("type");
    int goal = quest.Int("value"), count = CountOf(type, IsSeason, isDaily);
    // For this type a count of 5 becomes 1, so the row shows at most one.
    if (type == "pge") count = std::min(count, 1);
    // A daily count of 7 with a goal of 5 shows as 5/5. The cap does not change whether the goal
    // is reached.
    if (isDaily) count = std::min(count, goal);

    // A floor to reach is either reached or not. Other quests than the daily ones may count past their goal.
    TextTitle->SetText(Quests::TitleOf(quest));
    if (Quests::AsksForAFloor(quest)) {
        // With a goal of 50, a count of 63 becomes 1/1 and 49 becomes 0/1. `count` must be
        // compared before `goal` is overwritten.
        count = count >= goal;
        goal = 1;
    }
    TextValue->SetText(Format("{0}/{1}", count, goal));
    Icons::Show(GaugeProgress, true);
    GaugeProgress->SetFillAmount(float(count) / float(goal));
    return count >= goal;
}

void UI_IconQuest::ShowRewards(const TableRow& quest) {
    ClearSlots();
    // A season quest gives just the pass's experience, so its reward columns are not read.
    if (!IsSeason) {
        AddRewardOfKind(quest.Text("reward_type_1"), quest.Int("reward_value_1"));
        AddRewardOfKind(quest.Text("reward_type_2"), quest.Int("reward_value_2"));
    }
    if (!SpriteSeasonExp) return;
    // An entry for this quest in ExpByQidForEmergency takes precedence over the table, where the
    // column is "exp" for the season and "sub_value" for the rest.
    const int exp = LumenPassData::Instance->ExpByQidForEmergency.GetOr(std::to_string(Qid),
                                                                        quest.Int(IsSeason ? "exp" : "sub_value"));
    if (exp != 0) AddReward(SpriteSeasonExp, exp);
}

void UI_IconQuest::AddRewardOfKind(const std::string& kind, int value) {
    const std::pair<std::string_view, Sprite> pictures[] = {
        {"cash", SpriteCash},
        {"gold", SpriteGold},
        {"gacha_l", SpriteGachaBoxLegend},
        {"lp_exp", SpriteSeasonExp},
        {"el", SpriteElixir},
        {EachEssence, SpriteMythstone_all},
        {"mts", SpriteMythstone},
        {RandomEssence, SpriteMythstone_random},
        {HeadEssence, SpriteMythstone_helmet},
        {ArmorEssence, SpriteMythstone_armor},
        {WeaponEssence, SpriteMythstone_wepon},
        {WingEssence, SpriteMythstone_wing},
        {RingEssence, SpriteMythstone_ring},
        {SharedStones, SpriteMagicStone_1},
        {SharedStones, SpriteMagicStone_2},
        {SharedStones, SpriteMagicStone_3},
        {SharedStones, SpriteMagicStone_4},
        {SharedStones, SpriteMagicStone_5},
    };
    // The loop must not stop at the first match: SharedStones stands in the table five times, so a
    // value of 30 adds five rewards of 30 each. An unknown kind adds nothing.
    for (const auto& [key, picture] : pictures)
        if (key == kind) AddReward(picture, value);
    if (kind == "pet") AddPet(value);
    if (kind == "equipment" || kind == "costume") AddIcon(kind, value);
}

// The code is id x 100 + grade or level.
void UI_IconQuest::AddIcon(const std::string& kind, int code) {
    const int slot = TakeSlot();
    // A negative slot means that none is free, and the reward is left out.
    if (slot < 0) return;
    Ref<CollectibleIcon> icon;
    if (kind == "equipment") {
        IconEquipment = Instantiate(ResEquipment, ObjRewards[slot]);
        IconEquipment->VirtualData = EquipData::Create(RewardCodes::IdOf(code), RewardCodes::DetailOf(code));
        EquipmentIconIdxObj = slot;
        icon = IconEquipment;
    } else {
        const Ref<UI_IconCostume> costume = Instantiate(ResCostume, ObjRewards[slot]);
        costume->VirtualData = CostumeEquipData::Create(CostumeRules::CostumeOf(code), CostumeRules::StepOf(code));
        IconCostumeList.push_back(costume);
        CostumeIconIdxObj.push_back(slot);
        icon = costume;
    }
    // VirtualData has to be set by now, as this call draws the icon; LockRefresh is raised only
    // after that first draw.
    icon->Refresh();
    icon->LockRefresh = true;
    // The equipment's icon is made to the slot's size; a costume's shows at 0.6 of its own.
    if (kind == "costume") icon->Object().SetLocalScale({CostumeIconScale, CostumeIconScale, 1});
    ShowOwnPicture(slot, false);
}

void UI_IconQuest::DestroyEquipIcon() {
    if (IconEquipment) {
        Destroy(IconEquipment->Object());
        ShowOwnPicture(EquipmentIconIdxObj, true);
    }
    IconEquipment = nullptr;
    // IconCostumeList and CostumeIconIdxObj run in parallel, so they are filled and cleared
    // together. An icon that is already gone still gives its slot back.
    for (size_t i = 0; i < IconCostumeList.size(); ++i) {
        if (IconCostumeList[i]) Destroy(IconCostumeList[i]->Object());
        ShowOwnPicture(CostumeIconIdxObj.at(i), true);
    }
    IconCostumeList.clear();
    CostumeIconIdxObj.clear();
}

void UI_IconQuest::ShowOwnPicture(int slot, bool show) {
    Icons::Show(ImageRewards.at(slot), show);
    Icons::Show(TextRewards.at(slot), show);
}

// Refresh calls this only when ObjNotYetOpenImage is linked; other callers have to make sure of
// that themselves.
void UI_IconQuest::SetTakableItem() {
    const LumenPassData& pass = *LumenPassData::Instance;
    const bool isOpen = pass.IsEnableToQuest(Qid);
    ObjNotYetOpenImage->SetActive(!isOpen);
    if (isOpen) return;
    const TimeSpan left = TimeSpan::FromMilliseconds(
        double(JServerTime::Instance->GetRemainToFewDays(pass.StartAt, pass.GetQuestDelay(Qid))));
    // Two days and five hours reads as 2 days. Below a day, hours and minutes are shown with at
    // least one minute, so exactly 3 hours reads as 3 hours 1 minute.
    TextNotYetOpenTime->SetText(
        left.Days() >= 1 ? OrvikTrans::Str("{0}일 후 오픈", left.Days())
                         : OrvikTrans::Str("{0}시간 {1}분 후 오픈", left.Hours(), std::max(left.Minutes(), 1)));
}
