/*
 * Works out how far a goal has come and sets the row's text, button and check mark from it. The
 * goal and its target come from the event's reward table, the progress from JEventData or, for
 * some goals, from JUser. InitItemState has to come first, since it stores the rewardIdx by which
 * the other methods find the row. SetItemData then fills in the reward and the progress, and
 * SetItemState hides the button once the claims are used up.
 */
#include "game/events/quest/UI_IconEventQuestItem.h"

#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"

COMPONENT(UI_IconEventQuestItem, UI_IconEventRewardItem, OPTIONAL(TextTransQuest), OPTIONAL(TextTransNeedValue),
          OPTIONAL(CheckMarkObj), OPTIONAL(ImageButtonOn), OPTIONAL(ImageButtonOff), rewardIdx, NowQuestCount, GetCount,
          LimitCount, PreQuestCount)

namespace {

// Places among the event's value keys.
constexpr int ClaimsRecord = 1, BasesRecord = 3;

// Text takes the target as {0}, UnlockNote the chapter. A goal without an unlock condition leaves
// both the note and the chapter at their defaults.
struct Goal {
    std::string_view Key, Text, UnlockNote;
    int Chapter = 0;
};

constexpr const char* HardNote = "어려움 {0}챕터 클리어 시 해금";
constexpr const char* NormalNote = "보통 {0}챕터 클리어 시 해금";

// Key is compared with the row's qvalue and also names the counter read from JEventData. A key
// that is not listed here gives an empty goal text, though its progress is still counted.
const Goal Goals[] = {
    {"mcnt", "몬스터 처치 {0}회"},
    {"bcnt", "보스 처치 {0}회"},
    {"ee", "장비 강화 {0}회"},
    {"eu", "장비 승급 {0}회"},
    {"ulv", "플레이어 {0}레벨 달성"},
    {"lss", "서브스킬 레벨업 {0}회"},
    {"lsps", "특수스킬 레벨업 {0}회"},
    {"pss", "패시브 스킬 레벨업 {0}회"},
    {"ues", "엑스트라스킬 [하울] 사용 {0}회"},
    {"pns", "일반 스테이지 플레이 {0}회"},
    {"rc", "부활 {0}회"},
    {"arcnt", "도란의 연구실 보상 획득 {0}회"},
    {"bbe", "엘리트 보스전 {0}회 플레이", HardNote, BossBattleData::UnlockEliteHardChapter},
    {"bbd", "더블 보스전 {0}회 플레이", HardNote, BossBattleData::UnlockDoubleHardChapter},
    {"wbp", "성역 플레이 {0}회", HardNote, BossBattleData::UnlockWorldHardChapter},
    {"idh", "무한던전 {0}회 플레이", NormalNote, InfiniteData::UnlockInfiniteNormalChapter},
    {"adepth", "마계의 탑 {0}층 클리어", NormalNote, AbyssData::UnlockAbyssNormalChapter},
    {"dac", "마계의 탑 {0}회 소탕", NormalNote, AbyssData::UnlockAbyssNormalChapter},
};

const Goal* FindGoal(const std::string& key) {
    for (const Goal& goal : Goals)
        if (goal.Key == key) return &goal;
    return nullptr;
}

// Null when the event has no table or the table has no such row; callers must test it.
const EventRow* RowOf(LimitedEvent event, const std::string& rewardIdx) {
    const EventRows* rows = LimitedEventData::Instance->EventGachaRewardDatas.TryGet(EnumName(event));
    return rows ? rows->TryGet(rewardIdx) : nullptr;
}

// A missing column and text that is not a number both read as 0, which for the limit column means
// no limit.
int Cell(const EventRow& row, std::string_view column) {
    const std::string* text = row.TryGet(std::string(column));
    return text ? TryParseInt(*text).value_or(0) : 0;
}

} // namespace

std::string UI_IconEventQuestItem::GoalText(const std::string& key, int target) {
    const Goal* goal = FindGoal(key);
    return goal ? OrvikTrans::Str(goal->Text, target) : "";
}

void UI_IconEventQuestItem::InitTransText() {
    if (TextTransGetReward) TextTransGetReward->SetText(OrvikTrans::Str("수령"));
}

void UI_IconEventQuestItem::InitEventRewardItem(int rid) {
    RID = rid;
}

void UI_IconEventQuestItem::InitItemState(const std::string& rIdx) {
    rewardIdx = rIdx;
    // Puts the row back to unclaimed, so a row used before doesn't keep a hidden button or an old
    // check mark.
    if (ButtonGetReward) {
        ButtonGetReward->Object().SetActive(true);
        ButtonGetReward->Interactable = true;
    }
    if (CheckMarkObj) CheckMarkObj->SetActive(false);
}

void UI_IconEventQuestItem::SetItemData(int, const std::string& rtype, int rvalue, LimitedEvent limitedEvent) {
    if (ImageIcon) {
        // A reward type without a picture clears the image rather than leaving the previous one.
        const Sprite* picture = GetRewardIconSprite(rtype);
        ImageIcon->SetSprite(picture ? *picture : Sprite());
    }
    if (TextTransRewardAmount) {
        // These reward types show no amount.
        const bool countless = rtype == "pet_n" || rtype == "pet_l" || rtype == "gacha_l" || rtype == "gacha_n";
        TextTransRewardAmount->SetText(countless ? "" : ToText(rvalue));
    }
    RefreshItemData(limitedEvent);
}

void UI_IconEventQuestItem::RefreshItemData(LimitedEvent limitedEvent) {
    const LimitedEventData& events = *LimitedEventData::Instance;
    const EventRow* row = RowOf(limitedEvent, rewardIdx);
    GetCount = events.GetValueAsRewardGetCount(limitedEvent, TryParseInt(rewardIdx).value_or(0), ClaimsRecord);
    LimitCount = row ? Cell(*row, "limit") : 0;
    const std::string key = row ? row->GetOr("qvalue") : "";
    const int target = row ? Cell(*row, "qcount") : 0;

    if (TextTransQuest) {
        std::string text = GoalText(key, target);
        const Goal* goal = FindGoal(key);
        if (goal && !goal->UnlockNote.empty()) text += " (" + OrvikTrans::Str(goal->UnlockNote, goal->Chapter) + ")";
        TextTransQuest->SetText(text);
    }

    // Counters run on across events, so the value stored when counting began is taken off: a
    // counter of 57 with a base of 50 is 7 done.
    PreQuestCount = events.GetValueAsRewardGetCount(limitedEvent, key, BasesRecord);
    const JEventData& quests = *JEventData::Instance;
    const JUser& user = *JUser::Instance;
    NowQuestCount = quests.GetQuestValue(key, false) - PreQuestCount;
    // These goals ignore the base and use the current value itself: a player at level 30 meets a
    // level 25 goal at once, whatever the level was when the event began.
    if (key == "adepth")
        NowQuestCount = user.AbyssMaxClearStage;
    else if (key == "ulv")
        NowQuestCount = user.Level;
    else if (key == "lsps" || key == "lss")
        NowQuestCount = quests.GetQuestValue(key, false);
    else if (key == "pss")
        NowQuestCount = Count(user.PotentialSkills);
    // Capping at the target keeps the label from showing more than the goal, such as 30 / 25, and
    // lets the test below use equality.
    NowQuestCount = Min(NowQuestCount, target);

    const bool done = NowQuestCount == target;
    if (ImageButtonOn && ImageButtonOff) {
        ImageButtonOn->SetActive(done);
        ImageButtonOff->SetActive(!done);
    }
    if (ButtonGetReward) ButtonGetReward->Interactable = done;
    if (TextTransNeedValue) TextTransNeedValue->SetText(Format("({0} / {1})", NowQuestCount, target));
}

// Compares against the LimitCount left by an earlier RefreshItemData; before one has run it is 0,
// which counts as no limit.
void UI_IconEventQuestItem::SetItemState(LimitedEvent eventType) {
    GetCount = LimitedEventData::Instance->GetValueAsRewardGetCount(eventType, TryParseInt(rewardIdx).value_or(0),
                                                                    ClaimsRecord);
    if (LimitCount > 0 && GetCount >= LimitCount) {
        if (ButtonGetReward) {
            ButtonGetReward->Interactable = false;
            // Deactivating the object is what keeps a used-up row closed, because RefreshItemData
            // below sets Interactable again from the goal's progress alone.
            ButtonGetReward->Object().SetActive(false);
        }
        if (CheckMarkObj) CheckMarkObj->SetActive(true);
    }
    RefreshItemData(eventType);
}
