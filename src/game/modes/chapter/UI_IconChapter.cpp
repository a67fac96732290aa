/*
 * Shows one chapter as a card, with its name, picture, first clear reward, lock, attribute and
 * bonus. Init() reads the table row for the chapter and the current difficulty, and takes the
 * lock, selection, reward and bonus states from fields that must be set before it is called. The
 * setters it ends with can also be called alone, as each works out visibility from those fields.
 */
#include "game/modes/chapter/UI_IconChapter.h"

#include "base/data/OrderedMap.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/modes/ModeScreens.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(UI_IconChapter, Component, TextTransChapter, TextTransUnLock, TextTransClearReward, TextName, ObjTitleGroup,
          ObjClearReward, ObjIconPos, ObjGacha, SpineLocked, ImageChapter, ImageChapterBonus, ButtonChapter,
          ButtonChapterBonus, ButtonAttribute, ToggleAttributes, ResItem)

namespace {

using namespace CurrencyKeys;

constexpr int Normal = 1, Hard = 2, Hell = 3;
constexpr int RewardSlots = 4;

// From the table's reward keys to those of the item icon.
const OrderedMap<std::string, std::string> RewardKeys = {
    {"cash", "cash"}, {"gold", "gold"}, {"exp", "exp"}, {"ss", "ss"}, {SharedStones, ShownArmorStone}};

int CurDiff() {
    return JDungeonData::Instance->CurDiff;
}

} // namespace

void UI_IconChapter::OnCreate() {
    ButtonAttribute->OnClick.Add(&ModeScreens::OpenAttributeInfo);
    ButtonChapterBonus->OnClick.Add(ModeScreens::Clicking([] { JPopupMgr::Instance->MakeChapterBonusInfo(); }));
}

bool UI_IconChapter::IsReleased() const {
    // A chapter past the last stage still gets a card, titled "Coming Soon!", but without a name,
    // attribute, reward or bonus.
    return Chapter <= JDungeonData::MAX_STAGE;
}

void UI_IconChapter::Init() {
    const TableRow row = Tables::GetChapterInfo(Chapter, CurDiff());
    TextTransChapter->SetText(IsReleased() ? Format("{0} {1}", OrvikTrans::Str("챕터"), Chapter) : "Coming Soon!");
    TextName->SetText(IsReleased() ? OrvikTrans::ConvertStr(row["t_name"]) : "");
    ImageChapter->SetSprite(GetChapterIcon(Tables::GetAsString("chapter", Chapter, "res")));
    if (!IsDoneClearReward) {
        TextTransClearReward->SetText(OrvikTrans::Str("챕터 최초 클리어 시 보상 지급"));
        SetRewardIcon();
    }
    ShowUnlockHint();
    // Has to be set before SetSelected() below, which reads it to decide whether the attribute
    // shows.
    IsActiveAttr = CurDiff() == Hell;
    if (IsActiveAttr) ToggleAttributes->SetImageByAttribute(row["attr"]);
    SetLock(false);
    SetSelected(IsSelected);
    SetChapterBonus(bonusType);
}

void UI_IconChapter::ShowUnlockHint() {
    const JUser& user = *JUser::Instance;
    // The hint appears on the one chapter whose clearing opens the next difficulty, and only while
    // that difficulty is closed to the user.
    const bool opensHard = CurDiff() == Normal && !user.IsHardModeOpen() && Chapter == JDungeonData::UNLOCK_DIFF_STAGE;
    const bool opensHell =
        CurDiff() == Hard && !user.IsInfernoModeOpen() && Chapter == JDungeonData::UNLOCK_INFERNO_STAGE;
    TextTransUnLock->Object().SetActive(opensHard || opensHell);
    // When neither hint applies, the text still falls to the second name, which does no harm
    // because the object is hidden.
    TextTransUnLock->SetText(
        OrvikTrans::Str("클리어 시 {0} 난이도 오픈", OrvikTrans::Str(opensHard ? "어려움" : "지옥")));
}

void UI_IconChapter::SetRewardIcon() {
    const TableRow row = Tables::GetChapterInfo(Chapter, CurDiff());
    // Icons from an earlier call are removed first, or a repeated Init() would add the rewards a
    // second time.
    for (const Ref<UI_IconItem>& slot : ObjIconPos->FindAllInChildren<UI_IconItem>())
        DestroyNow(slot->Object());
    ObjGacha->SetActive(false);
    // The table's columns count from 1: slot 2 takes its key from 1stclear_reward_2 and its amount
    // from 1stclear_reward_value_2. A key that is neither the gacha nor in RewardKeys shows
    // nothing.
    for (int n = 1; n <= RewardSlots; ++n) {
        const std::string& key = row[Format("1stclear_reward_{0}", n)];
        if (key == "gacha_l") {
            ObjGacha->SetActive(true);
            ObjGacha->SetAsLastSibling();
        } else if (RewardKeys.contains(key)) {
            UI_IconItem::CreateRewards(ResItem, ObjIconPos, RewardKeys.at(key),
                                       row.Int(Format("1stclear_reward_value_{0}", n)));
        }
    }
}

void UI_IconChapter::SetLock(bool runAnimation) {
    // During the unlocking animation IsLock is already false, so runAnimation keeps the lock
    // visible while it plays. Without it, an open chapter hides the lock at once.
    SpineLocked->Object().SetActive(IsLock || runAnimation);
    if (!IsLock && runAnimation) SpineLocked->TimeScale = 1;
    ImageChapter->Grey = IsLock;
}

void UI_IconChapter::SetSelected(bool selected) {
    ObjTitleGroup->SetActive(selected);
    // Attribute and reward belong to the selected card; IsActiveAttr limits the attribute to the
    // hell difficulty.
    ToggleAttributes->Object().SetActive(selected && IsReleased() && IsActiveAttr);
    ObjClearReward->SetActive(selected && IsReleased() && !IsDoneClearReward);
}

void UI_IconChapter::SetChapterBonus(EChapterBonusType type) {
    // A locked chapter hides its bonus, so after IsLock changes this must be called again for the
    // bonus to appear.
    const bool hasBonus = IsReleased() && !IsLock && type != EChapterBonusType::none;
    ImageChapterBonus->Object().SetActive(hasBonus);
    if (hasBonus) ImageChapterBonus->SetSprite(JDungeonData::GetChapterBonusSprite(type));
}

void UI_IconChapter::UpdateScale(float curPos, float basePos, float baseOffset) {
    Object().SetLocalScale(ModeScreens::CarouselScale(curPos, basePos, baseOffset));
}
