/*
 * Deals cards face down, and brings a picked card to its effect. CardGetPerformance lifts the
 * card, waits and lets it fly, while CardGetImmediate skips all that; both end in Arrive, which
 * destroys the card and calls Credit. The table's "overlapable" value decides when the skill is
 * added: at the pick from 1 up, on arrival at 0.
 */
#include "game/battle/hud/cards/Cards.h"

#include "engine/widgets/CanvasGroup.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/hud/controls/UI_SpecialSkills.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_Root.h"

namespace Cards {
namespace {

constexpr float FirstFlipDelay = 0.8f, FlipInterval = 0.275f, FlipTime = 0.2f;
constexpr float TakeOffDelay = 0.2f, FlightTime = 0.9f, GlowDelay = 0.75f, SpinSpeed = 720;
constexpr int QuestSpecialSkillCount = 5;

Vec3 HeroCenter() {
    return GameMgr::Instance->Hero->GetPos(true, true);
}

void GlowOnHero() {
    GameEffect::Instance->MakeGetSkillEffect(HeroCenter().X, HeroCenter().Y, GameMgr::Instance->Hero->Figure());
}

// A value below 0 is added neither here nor in LearnAtPick, though Credit still runs for it.
void Arrive(const Ref<UI_SkillIcon>& icon, bool initSeed) {
    Destroy(icon->Object());
    if (Tables::GetAsInt("skill", icon->Sid, "overlapable") == 0) Skills::Instance->AddSkill(icon->Sid, true);
    Credit(icon->Sid, initSeed);
}

void Fly(const Ref<UI_SkillIcon>& icon, bool initSeed) {
    const bool joinsBar = icon->IsSpecial && !icon->IsVolatile;
    const Vec3 start = icon->Position();
    const Vec3 end = joinsBar ? UI_SpecialSkills::Instance->MoveTargetPoint->Position() : HeroCenter();
    // The second control point lies beyond the target by 0.3 of the target's height over the root:
    // at 100 above it, 30 higher; at 100 below it, 30 lower.
    const float across = end.X - start.X, overshoot = 0.3f * (end.Y - UI_Root::Root->Position().Y);
    UI_Mover& mover = *icon->Mover;
    mover.MoveCallback = {icon, [icon, initSeed] { Arrive(icon, initSeed); }};
    mover.MoveToByBezier(start, end, {start.X + 0.2f * across, end.Y}, {start.X + 0.5f * across, end.Y + overshoot},
                         FlightTime);
    mover.ScaleTo(0.2f, FlightTime);
    mover.RotateY(SpinSpeed);
}

} // namespace

void FlipIn(UI_Mover& card, int index) {
    const float delay = FirstFlipDelay + FlipInterval * float(index);
    card.Object().SetLocalRotationY(180);
    card.Object().SetLocalScale({0, 0, 1});
    card.ScaleToWithAccel(1, 0.15f, 0.1f, 0, true);
    card.RotateYTo(0, FlipTime, delay, true);
    card.PlaySoundWithDelay(JSoundMgr::Instance()->CardFlip, delay, 1);

    const Ref<SceneObject> reverse = card.Object().Find("Reverse");
    reverse->SetActive(true);
    // The back goes halfway through the turn, when the card is about edge-on. For index 1 the turn
    // starts at 0.8 + 0.275 = 1.075 s and the back goes at 1.175 s.
    card.RunCallback(delay + FlipTime / 2, {reverse, [reverse] { reverse->SetActive(false); }}, true);
}

void Lift(SceneObject& card) {
    // A card on its way must not take another tap.
    card.GetComponent<CanvasGroup>()->BlocksPointer = false;
    card.SetParent(UI_Root::Root);
    JSoundMgr& sound = *JSoundMgr::Instance();
    sound.PlayEffect(sound.SkillCardMoving);
    sound.PlayEffect(sound.SkillCardSelect);
}

void LearnAtPick(const std::string& sid) {
    if (Tables::GetAsInt("skill", sid, "overlapable") >= 1) Skills::Instance->AddSkill(sid, true);
}

void CardGetPerformance(const Ref<UI_SkillIcon>& icon, bool initSeed) {
    Lift(icon->Object());
    BookingMgr::Instance->Add({icon, [icon, initSeed] { Fly(icon, initSeed); }}, TakeOffDelay);
    // Both delays count from the pick. The flight lasts from 0.2 to 1.1 s, so the glow at 0.75 s
    // starts a little before the card lands.
    if (!icon->IsSpecial) BookingMgr::Instance->Add(GlowOnHero, GlowDelay);
}

void CardGetImmediate(const Ref<UI_SkillIcon>& icon, bool initSeed) {
    Arrive(icon, initSeed);
    if (!icon->IsSpecial) GlowOnHero();
}

void Credit(const std::string& sid, bool initSeed) {
    GameMgr& game = *GameMgr::Instance;
    JDungeonData::Instance->AddSkill(sid);
    game.Hero->ActionWithAddSKill(sid);
    if (initSeed) Skills::Instance->InitRandomSeed(0);

    const std::string type = Tables::GetAsString("skill", sid, "type");
    if (type == "sub") ++game.QuestGotSubSkill;
    // Counts only when the total is exactly five, so the skill must have been added before Credit
    // is called.
    if (type == "special" && Skills::Instance->GetSpecialSkillCount() == QuestSpecialSkillCount)
        ++game.QuestGotSpecialSkill;
}

} // namespace Cards
