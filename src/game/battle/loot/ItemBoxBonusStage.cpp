/*
 * Runs a bonus box from its fall to its disappearance: it drops to OrgY, lands, waits for the
 * hero, opens, scatters its contents and fades away. An Init call must first set the kind and the
 * amount. The hero's touch either opens the box directly or, in popup mode on a run that skips
 * stage select, brings up the result screen, whose OK button then opens it. In that second case
 * the amounts are frozen in BonusBoxData and may be tripled before they come out. Scattering also
 * books the change to the portal state.
 */
#include "game/battle/loot/ItemBoxBonusStage.h"

#include "base/math/Numeric.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/framework/BookingMgr.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"

COMPONENT(ItemBoxBonusStage, Component, Collider, Animation, Shadow, ObjLadingEffect, ObjOpenEffect, ObjDyingEffect)

namespace {

using enum BonusStageBoxState;

constexpr float ContentsDelay = 0.65f, ShadowFadeDelay = 0.45f, PortalDelay = 3;
constexpr float ShadowScale = 2.5f;

constexpr int AdFactor = 3;
constexpr int GoldPieces = 60, MostStonePieces = 20;
constexpr float WideScatter = 0.9f, NarrowScatter = 0.6f;
constexpr int LootOrder = 11;

// Ties the amount held in the box to the matching field of the reward data, so that one loop can
// serve all five kinds.
struct StoneKind {
    int ItemBoxBonusStage::* Held;
    int BonusBoxData::* Shown;
};

// The position in this table is also the kind passed to MakeStone, so the rows must stay in order:
// row 0 is Stone_1.
constexpr StoneKind StoneKinds[] = {{&ItemBoxBonusStage::Stone_1, &BonusBoxData::magicStone_1},
                                    {&ItemBoxBonusStage::Stone_2, &BonusBoxData::magicStone_2},
                                    {&ItemBoxBonusStage::Stone_3, &BonusBoxData::magicStone_3},
                                    {&ItemBoxBonusStage::Stone_4, &BonusBoxData::magicStone_4},
                                    {&ItemBoxBonusStage::Stone_5, &BonusBoxData::magicStone_5}};

} // namespace

void ItemBoxBonusStage::InitGold(int value) {
    IsGold = true;
    Gold = value;
}

void ItemBoxBonusStage::InitStone(int stone_1, int stone_2, int stone_3, int stone_4, int stone_5) {
    IsStone = true;
    Stone_1 = stone_1;
    Stone_2 = stone_2;
    Stone_3 = stone_3;
    Stone_4 = stone_4;
    Stone_5 = stone_5;
}

void ItemBoxBonusStage::InitPetPiece(int value) {
    IsPetPiece = true;
    PetPiece = value;
}

void ItemBoxBonusStage::InitSoulStone(int value) {
    IsSoulStone = true;
    SoulStone = value;
}

// The word struct is needed because the class has a member of the same name, which hides the type.
// Only the fields for this box's kind are written; stone kinds with nothing held keep the value
// that came in.
BonusBoxData ItemBoxBonusStage::GetResourcesData(struct BonusBoxData data) const {
    if (IsGold) {
        data.gold = Gold;
    } else if (IsSoulStone) {
        data.soulStone = SoulStone;
    } else {
        for (const auto [held, shown] : StoneKinds)
            if (this->*held > 0) data.*shown = this->*held;
    }
    return data;
}

// Changes only the reward data. The amounts held in the box stay as they were, and Scatter still
// uses them for the number of pieces.
void ItemBoxBonusStage::SetMultiCount(int mul) {
    BonusBoxData.gold *= mul;
    BonusBoxData.soulStone *= mul;
    for (const StoneKind& kind : StoneKinds)
        BonusBoxData.*kind.Shown *= mul;
}

void ItemBoxBonusStage::OnUpdate() {
    switch (State.GetState()) {
    case move:
        BeginAnimation("idle", true);
        Drop();
        break;
    case land:
        BeginAnimation("start", false, ObjLadingEffect);
        if (Animation->IsComplete()) State.ChangeState(idle);
        break;
    case idle:
        BeginAnimation("idle", true);
        // Touch is switched on once, on entering idle, after the landing animation has ended.
        if (State.IsFirstFrame()) Collider->SetEnabled(true);
        break;
    case open:
        BeginAnimation("open", false, ObjOpenEffect);
        UpdateOpening();
        break;
    case disappear:
        BeginAnimation("dying", false, ObjDyingEffect);
        if (State.IsOverTime(ShadowFadeDelay)) Shadow->SetActive(false);
        break;
    }
    UpdateShadow();
    // Comes last, so that the cases above see the first frame of a state before the state's clock
    // moves on.
    State.Update();
}

// Acts only on a state's first frame; otherwise the animation would start over on every update.
// States without an effect pass none.
void ItemBoxBonusStage::BeginAnimation(std::string_view name, bool loop, const Ref<SceneObject>& effect) {
    if (!State.IsFirstFrame()) return;
    Animation->Play(name, loop);
    if (effect) effect->SetActive(true);
}

// Speed changes before position, and the result is held at OrgY, so a long frame can't sink the
// box. At 0.05 above the ground with speed -3, a frame of 0.02 s would end at -0.01 but stops at
// 0, which starts the landing.
void ItemBoxBonusStage::Drop() {
    CurJumpSpeed -= Entity::GameConstant::GravityAccel * Time::Delta;
    Vec3 position = Position();
    position.Y = Max(OrgY, position.Y + CurJumpSpeed * Time::Delta);
    SetPosition(position);
    if (position.Y <= OrgY) State.ChangeState(land);
}

// Relies on IsOverTime reporting the passing of ContentsDelay a single time, as each true result
// scatters the contents.
void ItemBoxBonusStage::UpdateOpening() {
    if (State.IsOverTime(ContentsDelay)) UsesResultScreen() ? MakeResourcesForBonusBoxData() : MakeResources();
    // However short the animation, the box stays open until its contents are out.
    if (Animation->IsComplete() && State.GetStateTime() > ContentsDelay) State.ChangeState(disappear);
}

// Height is set anew on each update, so the shadow stays on the ground while the box is in the
// air.
void ItemBoxBonusStage::UpdateShadow() {
    Shadow->SetLocalScale({ShadowScale, ShadowScale, 1});
    Shadow->SetPosition({Shadow->Position().X, OrgY, Shadow->Position().Z});
}

bool ItemBoxBonusStage::UsesResultScreen() const {
    return IsPopupMode && JGamePlay::SkipsStageSelect();
}

// The collider stays on while the result screen is up, so IsBoxOpen is what stops a second touch
// from making another screen.
void ItemBoxBonusStage::OnTriggerEnter(::Collider& other) {
    if (other.Layer() != Entity::GameConstant::LayerHeroItemBody) return;
    if (!UsesResultScreen())
        Open();
    else if (!IsBoxOpen)
        ShowResultScreen();
}

// With the collider off, the hero can't trigger the opening again while the animation runs.
void ItemBoxBonusStage::Open() {
    State.ChangeState(open);
    Collider->SetEnabled(false);
}

// BonusBoxData must be filled before the screen is set up from it, and it is the same data that
// comes out of the box later. The box itself doesn't open until OK is pressed.
void ItemBoxBonusStage::ShowResultScreen() {
    JGamePlay::Instance->resultTitleType = TypeOfResultTitle::BONUS_BOX;
    BonusBoxData = GetResourcesData();
    IsBoxOpen = true;

    const JDungeonData& run = *JDungeonData::Instance;
    const Ref<UI_GameResult> screen = UI_Game::Instance->ShowGameResult(true);
    screen->ItemBoxBonusStage = this;
    screen->IsActiveAds = JUser::Instance->EnableToGameBonus();
    screen->Init({}, {}, DropItemData::Get(BonusBoxData), run.Lv, run.Lv, run.Exp, run.Exp);
    screen->ButtonOK->OnClick.Add({this, [this, screen] {
                                       JGamePlay::Instance->resultTitleType = TypeOfResultTitle::NONE;
                                       Open();
                                       Destroy(screen->Object());
                                   }});
}

void ItemBoxBonusStage::MakeResources() {
    Scatter(GetResourcesData(), false);
}

// The flag is read for the multiplication first and cleared by the exchange, so the tripling can't
// be applied a second time.
void ItemBoxBonusStage::MakeResourcesForBonusBoxData() {
    if (IsShowAds) SetMultiCount(AdFactor);
    Scatter(BonusBoxData, std::exchange(IsShowAds, false));
}

// The number of pieces is capped, not their worth. A box with 30 stones of a kind throws 20 pieces
// that share 30; tripled, the cap is 60, so 30 pieces share 90. Gold uses a fixed 60 pieces, or
// 180 when tripled.
void ItemBoxBonusStage::Scatter(const struct BonusBoxData& amounts, bool isTripled) {
    GameEffect& effects = *GameEffect::Instance;
    const auto [x, y, z] = Position();
    const int factor = isTripled ? AdFactor : 1;
    const int mostPieces = MostStonePieces * factor;

    if (IsGold) {
        const int total =
            effects.MakeGold(x, y, z, GoldPieces * factor, amounts.gold, false, WideScatter, WideScatter, LootOrder);
        // Counts the total that MakeGold returns, and leaves the shown gold untouched because both
        // UI flags are false.
        GameMgr::Instance->AddGold(total, false, false);
    } else if (IsPetPiece) {
        Common::Gacha::DropPetPieceItemBox();
    } else if (IsSoulStone) {
        effects.MakeSkillStone(x, y, z, Min(SoulStone, mostPieces), amounts.soulStone, true, false, 0, 0, LootOrder);
    } else {
        const float scatter = isTripled ? WideScatter : NarrowScatter;
        for (int kind = 0; kind < Count(StoneKinds); ++kind) {
            const auto [held, shown] = StoneKinds[kind];
            if (amounts.*shown <= 0) continue;
            effects.MakeStone(x, y, z, Min(this->*held, mostPieces), amounts.*shown, kind, true, false, 1, scatter,
                              scatter, LootOrder);
        }
    }
    // The callback captures nothing from the box, so it doesn't depend on the box still existing
    // when the delay is over.
    BookingMgr::Instance->Add([] { GameMgr::Instance->State.ChangeState(GameState::make_portal); }, PortalDelay);
}
