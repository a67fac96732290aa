/*
 * Shows one step of an accumulate event: SetItemData fills in the reward and the requirement, and
 * SetItemState decides between claimable, not yet reached and claimed. InitItemState takes the
 * claimed look off again, which the other methods only put on, so it comes first when an icon is
 * reused. Pets and the legendary tickets and selections take their own paths for picture and
 * amount. The widgets are optional, and each is tested before use.
 */
#include "game/events/limited/UI_IconEventAccumulateItem.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "rules/items/RewardCodes.h"
#include "rules/modes/ModeRules.h"

COMPONENT(UI_IconEventAccumulateItem, UI_IconEventRewardItem, OPTIONAL(CanvasGroup), OPTIONAL(CheckMarkObj),
          OPTIONAL(DefaultBackGround), OPTIONAL(SpecialBackGround), OPTIONAL(ImageIconRare_1),
          OPTIONAL(ImageIconRare_2), OPTIONAL(ImageIconRare_3), OPTIONAL(ImageIconRare_4), OPTIONAL(ImageIconRare_5),
          OPTIONAL(ImageRare_1), OPTIONAL(ImageRare_2), OPTIONAL(ImageRare_3), OPTIONAL(ImageRare_4),
          OPTIONAL(ImageRare_5), OPTIONAL(ImageBack), OPTIONAL(ImagePetIcon), OPTIONAL(ImageRare),
          OPTIONAL(ImageAttribute), useCount, type, rewardCount)

using enum LimitedEvent;

namespace {

constexpr float ClaimedAlpha = 0.5f;
// The floors of a chapter: 15 in the chapters of the great bosses, 20 in the others.
constexpr int BossChapterA = 7, BossChapterB = 14, BossChapterFloors = 15, ChapterFloors = 20;

bool IsOneOf(LimitedEvent event, std::initializer_list<LimitedEvent> kinds) {
    for (LimitedEvent kind : kinds)
        if (kind == event) return true;
    return false;
}

} // namespace

// Unlike the base version this does not store the id; a step gets its content through SetItemData.
void UI_IconEventAccumulateItem::InitEventRewardItem(int) {}

void UI_IconEventAccumulateItem::InitItemState() {
    useCount = 0;
    type = "";
    rewardCount = 0;
    if (CanvasGroup) CanvasGroup->Alpha = 1;
    if (ButtonGetReward) ButtonGetReward->Interactable = true;
    if (CheckMarkObj) CheckMarkObj->SetActive(false);
    if (TextTransRewardAmount) TextTransRewardAmount->SetBestFit(false);
}

// For start_chapter_clear the count is a floor code holding chapter and floor; for the other kinds
// it is a plain number. Kinds not named here fall through to the piece count at the end.
std::string UI_IconEventAccumulateItem::RequirementText(LimitedEvent limitedEvent, int count) {
    if (IsOneOf(limitedEvent, {fight_boss, playing_id, halloween, newyear, start_playing_id, start_fight_boss}))
        return OrvikTrans::Str("{0}회", count);
    if (limitedEvent == attendance) return OrvikTrans::Str("{0}일차", count);
    if (limitedEvent == dimension_defeat) return ToText(count);
    if (limitedEvent == start_chapter_clear) {
        const int chapter = ModeRules::ChapterOfFloorCode(count), floor = ModeRules::FloorOfFloorCode(count);
        // The last floor of a chapter is worded as clearing the whole chapter. Chapter 7 floor 15
        // and chapter 3 floor 20 name the chapter alone, while chapter 3 floor 15 names the floor
        // too.
        const bool bossChapter = chapter == BossChapterA || chapter == BossChapterB;
        if ((floor == BossChapterFloors && bossChapter) || (floor == ChapterFloors && !bossChapter))
            return OrvikTrans::Str("보통 {0}챕터 클리어", chapter);
        return OrvikTrans::Str("보통 {0}챕터 {1}층 클리어", chapter, floor);
    }
    return OrvikTrans::Str("{0}개", count);
}

// For a pet `rvalue` packs two numbers: IdOf gives the pet whose picture is shown, DetailOf the
// amount after the "x". rewardCount keeps the packed value, so whoever reads it for a pet has to
// split it again.
void UI_IconEventAccumulateItem::SetItemData(int count, const std::string& rtype, int rvalue,
                                             LimitedEvent limitedEvent) {
    if (rtype == "pet") {
        SetPetRewardIconSprite(ToText(RewardCodes::IdOf(rvalue)));
    } else if (ImageIcon) {
        const Sprite* picture = GetRewardIconSprite(rtype);
        // A reward without a picture gets an empty sprite, so a reused icon does not keep the
        // previous one.
        ImageIcon->SetSprite(picture ? *picture : Sprite());
    }
    if (TextTransRewardAmount) {
        TextTransRewardAmount->SetBestFit(false);
        if (rtype == "pet") {
            TextTransRewardAmount->SetText(Format("x{0}", RewardCodes::DetailOf(rvalue)));
        } else if (rtype == "gacha_lw" || rtype == "gacha_ll" || rtype == "select_lw" || rtype == "select_ll") {
            // These rewards show no amount: SetSpecialIcon hides the label, and its text is
            // emptied as well.
            SetSpecialIcon();
            TextTransRewardAmount->SetText("");
        } else {
            TextTransRewardAmount->SetText(Format("x{0}", rvalue));
        }
    }
    if (TextTransRequiredAmount) TextTransRequiredAmount->SetText(RequirementText(limitedEvent, count));
    type = rtype;
    useCount = count;
    rewardCount = rvalue;
}

// `isRewardable` false means the step is already claimed. The button needs all three conditions:
// with 10 required, 9 hides it and 10 shows it, provided both flags are true. The claimed look is
// not removed here when the flag is true.
void UI_IconEventAccumulateItem::SetItemState(bool isRewardable, bool isRewardableItem, int curCount,
                                              int requireCount) {
    if (ButtonGetReward)
        ButtonGetReward->Object().SetActive(curCount >= requireCount && isRewardable && isRewardableItem);
    if (!isRewardable) {
        if (CanvasGroup) CanvasGroup->Alpha = ClaimedAlpha;
        if (CheckMarkObj) CheckMarkObj->SetActive(true);
    }
}

void UI_IconEventAccumulateItem::SetPetRewardIconSprite(const std::string& pid) {
    if (ImageIcon) ImageIcon->Object().SetActive(false);
    const TableRow pet = Tables::Get("pet", pid);
    int rare = pet ? pet.Int("rare") : 1;
    // Keeps the index rare - 1 within the five pictures. A rarity of 5 picks the last one; 0, 6 or
    // a missing pet row falls back to the first.
    if (rare < 2 || rare > 5) rare = 1;
    const Sprite backs[] = {ImageIconRare_1, ImageIconRare_2, ImageIconRare_3, ImageIconRare_4, ImageIconRare_5};
    const Sprite frames[] = {ImageRare_1, ImageRare_2, ImageRare_3, ImageRare_4, ImageRare_5};
    if (ImageBack) {
        ImageBack->Object().SetActive(true);
        ImageBack->SetSprite(backs[rare - 1]);
    }
    if (ImageRare) {
        ImageRare->Object().SetActive(true);
        ImageRare->SetSprite(frames[rare - 1]);
    }
    if (ImageAttribute && pet) ImageAttribute->SetImageByAttribute(pet["attr"]);
    if (!ImagePetIcon) return;
    // "x" in the table stands for no picture, and a missing row is treated the same way; the pet
    // image is then hidden rather than left with an old sprite.
    const std::string icon = pet ? pet["res_icon"] : "x";
    ImagePetIcon->Object().SetActive(icon != "x" && !icon.empty());
    if (icon != "x" && !icon.empty()) ImagePetIcon->SetSprite(JPreloader::Instance->GetPetIcon(icon));
}

void UI_IconEventAccumulateItem::SetSpecialIcon() {
    if (SpecialBackGround) {
        if (DefaultBackGround) DefaultBackGround->SetActive(false);
        SpecialBackGround->SetActive(true);
    }
    if (TextTransRewardAmount) TextTransRewardAmount->Object().SetActive(false);
    EnlargeSpecialPicture();
}

// Differs from SetItemState in that the button is disabled where it stands, not hidden.
void UI_IconEventAccumulateItem::SetRewardedItem() {
    if (CanvasGroup) CanvasGroup->Alpha = ClaimedAlpha;
    if (ButtonGetReward) ButtonGetReward->Interactable = false;
    if (CheckMarkObj) CheckMarkObj->SetActive(true);
}
