/*
 * Shows the rewards for the first clear of a chapter, then hands control back through
 * closePopupAction when OK is tapped. PlayReward drives the sequence: it builds the icons from the
 * chapter's table row, waits, and unwraps any equipment. Equipment icons stay hidden behind a
 * shared box until then, with IsGachaBox and equips carrying the state between the steps.
 */
#include "game/battle/hud/results/UI_PopupClearReward.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "rules/items/CurrencyKeys.h"

#include <utility>

COMPONENT(UI_PopupClearReward, Component, TextTransTitle, TextTransContents, TextTransButtonOk, ButtonOk, ResItem,
          ResEquipmentIcon, GachaParticle, ObjGacha, ObjIconPos)

namespace {

constexpr int RewardCount = 4;
constexpr float RewardDelay = 1, UnwrapTime = 0.5f;

} // namespace

// The back key closes the popup even before OK shows; Enter presses OK once it is there, as a tap would.
void UI_PopupClearReward::OnCreate() {
    UI_BackKey::Attach(*this, "ui_clearReward", ButtonOk)->SetConfirm(ButtonOk);
}

void UI_PopupClearReward::OnShow() {
    Object().SetAsLastSibling();
}

void UI_PopupClearReward::OnStart() {
    InitTransText();
    InitButtonCallback();
    StartRoutine(PlayReward());
}

void UI_PopupClearReward::InitTransText() {
    const JDungeonData& run = *JDungeonData::Instance;
    const char* difficulty = run.CurDiff == 2 ? "어려움" : run.CurDiff == 3 ? "지옥" : "보통";
    TextTransTitle->SetText(Format("{0} {1} {2}", OrvikTrans::Str(difficulty),
                                   OrvikTrans::Str("{0}챕터", run.CurChapter()), OrvikTrans::Str("최초 클리어 보상!")));
    TextTransContents->SetText(OrvikTrans::Str("장비 강화와 스킬 레벨업을 하고 다음 챕터에 도전해 보세요!"));
    TextTransButtonOk->SetText(OrvikTrans::Str("확인"));
}

void UI_PopupClearReward::InitButtonCallback() {
    Hud::OnTap(ButtonOk, {this, [this] {
                              Destroy(Object());
                              closePopupAction();
                          }});
}

// The icons are built before the flag is tested, because WrapItem is what sets it; clearing it in
// the same step lets the box open once. The unwrapping is started, not awaited, so OK appears
// after 1 second while the equipment shows half a second later.
Routine UI_PopupClearReward::PlayReward() {
    Hud::Show(ButtonOk, false);
    SetRewardIcon();
    co_await Seconds(RewardDelay);
    if (std::exchange(IsGachaBox, false)) StartRoutine(SetEquipIcon());
    Hud::Show(ButtonOk);
}

void UI_PopupClearReward::SetRewardIcon() {
    const JDungeonData& run = *JDungeonData::Instance;
    const TableRow chapter = Tables::GetChapterInfo(run.CurChapter(), run.CurDiff);
    // Counts the equipment already handed out: two gacha_l slots take entries 0 and 1 of the list,
    // and a further slot adds nothing once the list runs out. Such a slot gives one item whatever
    // its amount says.
    size_t nextItem = 0;
    for (int n = 1; n <= RewardCount; ++n) {
        const std::string& type = chapter[Format("1stclear_reward_{0}", n)];
        const int amount = chapter.Int(Format("1stclear_reward_value_{0}", n));
        if (type == "cash") UI_IconItem::CreateDia(ResItem, ObjIconPos, amount);
        if (type == "gold") UI_IconItem::CreateGold(ResItem, ObjIconPos, amount);
        if (type == "exp") UI_IconItem::CreateExp(ResItem, ObjIconPos, amount);
        if (type == "ss") UI_IconItem::CreateSkillStone(ResItem, ObjIconPos, amount);
        if (type == CurrencyKeys::SharedStones) UI_IconItem::CreateStone(ResItem, ObjIconPos, amount, 1);
        if (type == "gacha_l" && nextItem < run.ChapterClearRewardEquipList.size())
            WrapItem(run.ChapterClearRewardEquipList[nextItem++]);
    }
}

// Called once for each item, yet there is one box: every call moves it to the sibling index of the
// newest icon. An id that yields no icon leaves the box and the flag as they were.
void UI_PopupClearReward::WrapItem(const std::string& id) {
    const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(ResEquipmentIcon, id, ObjIconPos);
    if (!icon) return;
    Hud::Show(icon, false);
    equips.push_back(icon);
    ObjGacha->SetSiblingIndex(icon->Object().SiblingIndex());
    ObjGacha->SetActive(true);
    IsGachaBox = true;
}

// The effect starts at the box's position while the box is still visible, and the swap to the
// icons comes 0.5 seconds later, all of them at once.
Routine UI_PopupClearReward::SetEquipIcon() {
    InstantiateAt(GachaParticle, ObjGacha->Position(), Object());
    co_await Seconds(UnwrapTime);
    ObjGacha->SetActive(false);
    for (const Ref<UI_IconEquipment>& icon : equips)
        Hud::Show(icon);
}
