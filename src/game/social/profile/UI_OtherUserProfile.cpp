/*
 * Fills the labels from a single ranking row and dresses a hero figure in the given items. OnStart
 * writes the fixed headings, while SetDate brings the row's values and starts SetProfileImage,
 * which finishes the figure on a later frame. The figure is built once and kept in spineRenderer
 * for the next player.
 */
#include "game/social/profile/UI_OtherUserProfile.h"

#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(UI_OtherUserProfile, Component, TextTransTitle, TextTransLevelBonus, TextTransPlayStats, TextTransMonsterKill,
          TextTransSpecialLevelup, TextTransBossKill, TextTransLogin, TextTransArcadeRanking, TextTransHardcoreRanking,
          TextDataNickname, TextDataLevel, TextDataExp, TextDataMonsterKill, TextDataSpecialLevelup, TextDataBossKill,
          TextDataLogin, TextDataArcadeRanking, TextDataHardcoreRanking, SlotChar)

void UI_OtherUserProfile::InitTrans() {
    TextTransTitle->SetText(OrvikTrans::Str("프로필"));
    TextTransPlayStats->SetText(OrvikTrans::Str("플레이 통계"));
    TextTransMonsterKill->SetText(OrvikTrans::Str("몬스터 처치"));
    TextTransSpecialLevelup->SetText(OrvikTrans::Str("특수 스킬 레벨업"));
    TextTransBossKill->SetText(OrvikTrans::Str("보스 처치"));
    // Its Korean is the sign-in button's word, but it heads the count of days logged in.
    TextTransLogin->SetText(OrvikTrans::StrIn("profile", "로그인"));
    TextTransArcadeRanking->SetText(OrvikTrans::Str("아케이드 랭킹"));
    TextTransHardcoreRanking->SetText(OrvikTrans::Str("하드코어 랭킹"));
}

// The bonus is one percent per level above the first, for attack and health alike: level 21 shows
// 20% for both.
void UI_OtherUserProfile::SetDate(const ::RankingData* data, const EquipList* equipdatalist) {
    if (!data) return;
    TextDataNickname->SetText(data->nickname);
    TextDataLevel->SetText(ToText(data->level));
    TextTransLevelBonus->SetText(
        OrvikTrans::Str("레벨 보너스 : 공격력 + {0}%, 체력 + {1}%", data->level - 1, data->level - 1));
    for (const Ref<Text>& label : {TextDataExp, TextDataMonsterKill, TextDataSpecialLevelup, TextDataBossKill,
                                   TextDataLogin, TextDataArcadeRanking})
        label->SetText("");
    // A place of 0 means unranked and is written as a dash.
    TextDataHardcoreRanking->SetText(data->grade == 0 ? "-" : OrvikTrans::Str("{0}위", data->grade));
    if (equipdatalist) StartRoutine(SetProfileImage(*equipdatalist));
}

void UI_OtherUserProfile::Refresh() {
    // Hides the figure instead of destroying it, so that SetProfileImage can switch it on again.
    if (spineRenderer) spineRenderer->Object().SetActive(false);
}

// Takes the list by value, because the routine runs on after SetDate has returned and the caller's
// list may be gone by then.
Routine UI_OtherUserProfile::SetProfileImage(EquipList equips) {
    co_await NextFrame();
    if (!spineRenderer) {
        const Ref<Skeleton> figure = HeroFactory::MakeHeroSpineForUI("1001", SlotChar, 1);
        figure->Play("idle", true);
        spineRenderer = figure->GetComponent<SpineRenderer>();
    } else {
        spineRenderer->Object().SetActive(true);
    }
    // The second list must match the items in length: three items get three entries of "0".
    spineRenderer->EquipAll(equips, std::vector<std::string>(equips.size(), "0"));
}
