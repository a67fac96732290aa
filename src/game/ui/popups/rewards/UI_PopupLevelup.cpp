/*
 * Plays the level-up sequence that PlayLevelup starts. It stores both levels and fills the texts,
 * then one routine runs the emblem's animation while a second reveals the bonuses beside it. When
 * the animation ends, newly opened skills are dealt in a popup of their own, and the OK button
 * appears once that is closed, or at once if there are none.
 */
#include "game/ui/popups/rewards/UI_PopupLevelup.h"

#include "base/math/Numeric.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_Root.h"

COMPONENT(UI_PopupLevelup, JPopup, AniLevelup, TransTextAttackBonus, TransTextHealthBonus, TransTextSkillPointBonus,
          TransTextRewardLevelup, DataTextLevel, DataTextAttack, DataTextHealth, DataTextSkillPoint, ObjBonusGroups,
          ResSkillIconOpen, ResSkillOpen)

namespace {

constexpr int FramesToFirstBonus = 12, FramesBetweenBonuses = 3;
constexpr float GrowDelay = 0.05f, GrowTime = 0.15f, FirstTurnDelay = 0.5f, TurnTime = 0.3f;

// True for each level from 2 to 20, then for every fifth from 25 to 180: 20 and 25 count, 23 and
// 185 don't.
bool IsMilestone(int level) {
    return (level >= 2 && level <= 20) || (level >= 25 && level <= 180 && level % 5 == 0);
}

// Waits for rendered frames, so the time it takes depends on the frame rate. A count of 0 or less
// returns at once.
Routine Frames(int count) {
    while (count-- > 0)
        co_await NextFrame();
}

// The card grows face down, and turns over after those before it.
void Deal(SceneObject& card, int place) {
    card.SetLocalRotationY(180);
    card.SetLocalScale(0);
    Ref<UI_Mover> mover = card.GetComponent<UI_Mover>();
    if (!mover) mover = card.AddComponent<UI_Mover>();
    mover->ScaleToWithAccel(1, GrowTime, GrowDelay, 0, true);
    // Turns follow one another without overlap: the first card starts at 0.5 seconds, the third at
    // 0.5 + 2 × 0.3 = 1.1.
    mover->RotateYTo(0, TurnTime, FirstTurnDelay + TurnTime * place, true);
}

} // namespace

void UI_PopupLevelup::PlayLevelup(int oldStamina, int oldLv, int newLv) {
    // Goes through all levels gained, so a jump from 18 to 25 reports 19, 20 and 25 and not just
    // the last.
    for (int level = oldLv + 1; level <= newLv; ++level)
        if (IsMilestone(level)) Common::OrvikLogger::Event("", Format("ulvup{0}", level));

    InitTransText();
    // Both levels must be set before the routine starts, because CheckLevelupPopup picks the
    // skills by them.
    Lv = newLv;
    OldLv = oldLv;
    // Level 1 is the base without a bonus. Going from 4 to 6 reads +3% → +5%, and pays 2 × 50 gems
    // below.
    const std::string percentages = Format("+{0}% → +{1}%", OldLv - 1, Lv - 1);
    DataTextLevel->SetText(ToText(Lv));
    DataTextAttack->SetText(percentages);
    DataTextHealth->SetText(percentages);
    DataTextSkillPoint->SetText(Format("{0} → {1}", OldLv - 1, Lv - 1));
    const std::string gems = OrvikTrans::Str("보석 {0}개", (Lv - OldLv) * GemsPerLevel);
    TransTextRewardLevelup->SetText(OrvikTrans::Str("레벨업 보상으로 {0}가 지급되었습니다.", gems));
    StartRoutine(PlayLevelupEffect());
}

void UI_PopupLevelup::InitTransText() {
    TransTextAttackBonus->SetText(OrvikTrans::Str("공격력 증가"));
    TransTextHealthBonus->SetText(OrvikTrans::Str("체력 증가"));
    TransTextSkillPointBonus->SetText(OrvikTrans::Str("스킬 포인트"));
}

bool UI_PopupLevelup::CheckLevelupPopup() {
    sids.clear();
    // The old level is excluded and the new one included: from 4 to 6, skills of levels 5 and 6
    // are listed, and those of level 4 are not announced twice.
    for (const TableRow& skill : Tables::Get("skill"))
        if (const int level = skill.Int("open_lv"); OldLv < level && level <= Lv) sids.push_back(skill["sid"]);
    return !sids.empty();
}

void UI_PopupLevelup::MakeOpenSkillPopup() {
    ShowOpenedSkills(ResSkillOpen, ResSkillIconOpen, sids)->ClosedAction.Add({this, [this] { ShowOk(); }});
}

// Static and fed by its parameters alone, so it needs no level-up popup. The caller decides what
// happens on closing.
Ref<JPopup> UI_PopupLevelup::ShowOpenedSkills(const Ref<JPopup>& resPopup, const Ref<UI_SkillIcon>& resCard,
                                              const std::vector<std::string>& sids) {
    const Ref<JPopup> popup = Instantiate(resPopup, UI_Root::Root);
    popup->TextTitle->SetText(OrvikTrans::Str("새로운 스킬이 오픈되었습니다."));
    for (int i = 0; i < Count(sids); ++i) {
        const Ref<UI_SkillIcon> card = Instantiate(resCard, popup->ChildsRoot);
        card->Init(sids[i], 1, false, false, false);
        Deal(card->Object(), i);
    }
    return popup;
}

void UI_PopupLevelup::ShowOk() {
    if (ButtonOk) ButtonOk->Object().SetActive(true);
}

Routine UI_PopupLevelup::PlayLevelupEffect() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->PlayerLevelup);
    AniLevelup->Play("start");
    // Started without waiting for it, so the bonuses appear while the emblem still plays.
    StartRoutine(PlayBonusGroupActive());
    while (!AniLevelup->IsComplete())
        co_await NextFrame();
    AniLevelup->Play("idle", true);

    if (CheckLevelupPopup()) {
        // One physics second counted in frames: a step of 0.02 gives 50 frames.
        co_await Frames(RoundToInt(1 / Time::PhysicsStep));
        MakeOpenSkillPopup();
    } else {
        ShowOk();
    }
}

Routine UI_PopupLevelup::PlayBonusGroupActive() {
    for (int i = 0; i < Count(ObjBonusGroups); ++i) {
        // The waits add up: the groups appear after 12, 15, 18 frames and so on.
        co_await Frames(i == 0 ? FramesToFirstBonus : FramesBetweenBonuses);
        ObjBonusGroups[i]->SetActive(true);
    }
}
