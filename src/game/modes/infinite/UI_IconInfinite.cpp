/*
 * Fills the picture of an endless mode in one of two ways. Init with a mode dresses it for a page
 * and hides the parts about rank, while Init without arguments reads IsArcadeMode and IsEventMode
 * and writes a card with the player's standing and its buttons. Both end in the selection methods,
 * which decide what stays visible. UpdateModeInfo adds the day's bonus and the attribute
 * separately.
 */
#include "game/modes/infinite/UI_IconInfinite.h"

#include "base/math/Numeric.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/infinite/RankTexts.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/social/ranking/UI_PopupInfiniteRanking.h"
#include "game/ui/widgets/ImageToggleGroup.h"

COMPONENT(UI_IconInfinite, Component, IsArcadeMode, IsEventMode, TextTransTitle, TextTransArcadeWarning,
          TextTransRanking, TextTransReward, TextTransRemainTime, TextTransBestFloor, TextTransRankingButton,
          ObjRanking, ObjTitle, ImageIconObj, SpineIconObj, ImageInfinite, SpineIcon, anim, AtlasInfiniteIcon,
          ToggleAttributes, ButtonAttribute, ButtonRanking, OPTIONAL(ResRanking))

namespace {

constexpr const char* WeakHealing = "체력 회복량 1/10로 감소.";
constexpr const char* Titles[] = {"무한던전", "차원의 문", "무한던전 이벤트"};
// Indexed by InfiniteData's Day from 0 to 7; the first and last entries are both gold.
constexpr const char* BonusByDay[] = {"골드",        "투구 마법석",     "방어구 마법석", "무기 마법석",
                                      "날개 마법석", "액세서리 마법석", "영혼석",        "골드"};

} // namespace

void UI_IconInfinite::Init(InfiniteMode mode, Sprite picture) {
    Mode = mode;
    ImageInfinite->SetSprite(picture);
    TextTransReward->Object().SetActive(false);
    ToggleAttributes->Object().SetActive(false);
    IsUseSpine = mode == InfiniteMode::dimension;
    ImageIconObj->SetActive(!IsUseSpine);
    SpineIconObj->SetActive(IsUseSpine);
    // Titles follows the order of InfiniteMode and has no entry for none, so none must be caught
    // before the lookup.
    TextTransTitle->SetText(mode == InfiniteMode::none ? "" : OrvikTrans::Str(Titles[int(mode)]));
    if (mode == InfiniteMode::infinite) TextTransArcadeWarning->SetText(OrvikTrans::Str(WeakHealing));
    if (mode == InfiniteMode::dimension)
        TextTransArcadeWarning->SetText(Format("{0}\n{1}\n{2}", OrvikTrans::Str(WeakHealing),
                                               OrvikTrans::Str("이동 속도 1/2로 감소."),
                                               OrvikTrans::Str("공격 사정거리 감소.")));
    // The first call hides the rank and record, which a page shows in labels of its own. The
    // second brings back just the title and the rules if IsSelected was set beforehand.
    SetSelected(false);
    SetSelected_(IsSelected);
}

void UI_IconInfinite::Init() {
    // The event flag wins over the arcade flag here and in the choice of icon below.
    TextTransTitle->SetText(OrvikTrans::Str(IsEventMode ? "이벤트" : IsArcadeMode ? "아케이드" : "하드코어"));
    if (IsEventMode)
        TextTransRemainTime->SetText(RankTexts::EventTimeLeft());
    else
        WriteRecord();
    TextTransArcadeWarning->SetText(OrvikTrans::Str(IsArcadeMode ? "착용 장비의 강화 레벨 미적용." : WeakHealing));
    ButtonAttribute->Interactable = IsArcadeMode;
    TextTransRankingButton->SetText(OrvikTrans::Str("상세 랭킹"));
    ImageInfinite->SetSprite(GetInfiniteModeIcon(IsEventMode ? "event" : IsArcadeMode ? "arcade" : "infinite"));
    SetSelected(IsSelected);
    InitButtonCallback();
}

void UI_IconInfinite::WriteRecord() {
    const InfiniteData& data = *InfiniteData::Instance;
    // Both getters have the same signature, so a member pointer picks the board once. Their last
    // argument asks for the rank when true and for the floor when false.
    const auto standing =
        IsArcadeMode ? &InfiniteData::GetArcadeRankAndFloorStr : &InfiniteData::GetHardcoreRankAndFloorStr;
    TextTransRanking->SetText(
        RankTexts::MyRanking((data.*standing)(OrvikTrans::Str("{0}위"), true), data.GetRankingPercent()));
    TextTransBestFloor->SetText(RankTexts::BestRecord((data.*standing)(OrvikTrans::Str("{0}층"), false)));
}

void UI_IconInfinite::InitButtonCallback() {
    // Clearing first lets Init run again on the same card without a tap firing twice.
    ButtonAttribute->OnClick.RemoveAll();
    ButtonAttribute->OnClick.Add(&ModeScreens::OpenAttributeInfo);
    ButtonRanking->OnClick.RemoveAll();
    ButtonRanking->OnClick.Add({this, [this] { ModeScreens::ShowOrCreate(ResRanking)->Init(IsArcadeMode, false); }});
}

void UI_IconInfinite::Replay() {
    anim->Play();
    IsSelected = true;
    if (IsUseSpine) SpineIcon->Play("idle", true);
}

// Rank and record need a selected card that is not the event's. The time left depends on the event
// flag alone, so it stays on an unselected event card too.
void UI_IconInfinite::SetSelected(bool selected) {
    ObjRanking->SetActive(selected && !IsEventMode);
    TextTransBestFloor->Object().SetActive(selected && !IsEventMode);
    TextTransRemainTime->Object().SetActive(IsEventMode);
    SetSelected_(selected);
}

void UI_IconInfinite::SetSelected_(bool selected) {
    ObjTitle->SetActive(selected);
    TextTransArcadeWarning->Object().SetActive(selected);
}

Sprite UI_IconInfinite::GetInfiniteModeIcon(const std::string& name) {
    // Sprites are looked up in the atlas once per name and kept; "arcade" asks for
    // ui_chapter_arcade.
    if (!DicInfiniteIcon.contains(name))
        DicInfiniteIcon[name] = AtlasInfiniteIcon.GetSprite(Format("ui_chapter_{0}", name));
    return DicInfiniteIcon[name];
}

void UI_IconInfinite::UpdateModeInfo() {
    const InfiniteData& data = *InfiniteData::Instance;
    // A day outside the table leaves the text after the colon empty instead of reading past the
    // end.
    const bool hasBonus = data.Day >= 0 && data.Day < Count(BonusByDay);
    TextTransReward->SetText(
        Format("{0} : {1}", OrvikTrans::Str("오늘의 보너스"), hasBonus ? OrvikTrans::Str(BonusByDay[data.Day]) : ""));
    ToggleAttributes->SetImageByAttribute(data.Attr);
    ToggleAttributes->Object().SetActive(IsArcadeMode);
}

void UI_IconInfinite::UpdateScale(float curPos, float basePos, float baseOffset) {
    Object().SetLocalScale(ModeScreens::CarouselScale(curPos, basePos, baseOffset));
}
