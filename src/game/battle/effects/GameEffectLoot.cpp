/*
 * Turns an amount of loot into a credit on GameMgr and into pickups on the field. Where the loot
 * takes a multiplier, the total is worked out first, so that the credit and the pickups share one
 * figure. DropSplit spreads that total over several pickups, and DropCounted puts it all into one.
 * MakeGold differs in that it leaves the credit to its caller. Hiding loot leaves out the pickup,
 * not the credit.
 */
#include "game/battle/effects/GameEffect.h"

#include "base/math/Random.h"
#include "game/battle/effects/Spawning.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/loot/Essence.h"
#include "game/battle/loot/ItemGold.h"
#include "game/battle/loot/ItemSingleGold.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/JRandom.h"
#include "game/framework/sound/JSoundMgr.h"

using namespace Spawning;

namespace {

constexpr int StoneKinds = 5;
// The position in the list is the ornament kind, so the order must match EventXmasObjects and
// EventMagicJewellery, which are both indexed with the drawn kind.
const std::vector<int> OrnamentRates = {82, 14, 7};
constexpr float BossMiddleOrnamentChance = 0.75f;

// Ties both flags to toHero. MakeStone and MakeEssence don't use this, because they set AutoToHero
// without IsBox.
Manner Flying(bool toHero) {
    return {.IsBox = toHero, .AutoToHero = toHero};
}

// A boss never drops the commonest kind.
int DrawOrnamentKind(bool isboss) {
    if (!isboss) return Common::JRandom::SelectIdxByRate(OrnamentRates);
    // A draw of 0.6 gives kind 1 and a draw of 0.9 gives kind 2.
    return Random::Value() <= BossMiddleOrnamentChance ? 1 : 2;
}

void PlayStoneSound() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->DropMagicStone);
}

} // namespace

int GameEffect::MakeGold(float x, float y, float z, int cnt, int gold, bool applyMulti, float adderOffsetX,
                         float adderOffsetY, int oderInLayer) {
    // The total doesn't depend on cnt: with a cnt of 0 nothing drops, yet the full total is still
    // returned for crediting.
    const int total = Multiplied(gold, applyMulti);
    DropSplit(GoldObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, cnt, total, {.Order = oderInLayer});
    return total;
}

// One pickup carries the whole amount, whatever count is passed. The result is null when isvisible
// is false, so a caller has to check it before use.
Ref<ItemSingleGold> GameEffect::MakeSingleGold(float x, float y, float z, int, int gold, bool isvisible,
                                               bool applyMulti, float adderOffsetX, float adderOffsetY) {
    const int total = Multiplied(gold, applyMulti);
    Ref<ItemSingleGold> item;
    if (isvisible) {
        const Spot spot{{x, y, z}, {adderOffsetX, adderOffsetY}};
        item = TakePickup<ItemSingleGold>(SingleGoldObject, spot.Point);
        item->Init(total);
        item->tempIdx = IdxDispenser::Instance->Idx();
        item->SetPosition(spot.Scattered());
    }
    // This stands outside the branch so that hidden gold is credited too. The last argument is
    // true just when no pickup was made.
    GameMgr::Instance->AddGold(total, false, !isvisible);
    return item;
}

Ref<ItemGold> GameEffect::MakeDia(float x, float y, float z, int dia, float adderOffsetX, float adderOffsetY) {
    // Dia is credited as given, without the gold multiplier.
    GameMgr::Instance->AddDia(dia);
    return DropCounted(DiaObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, dia);
}

GameEffect::Items GameEffect::MakeSkillStone(float x, float y, float z, int cnt, int stone, bool toHero,
                                             bool applyMulti, float adderOffsetX, float adderOffsetY, int oderInLayer,
                                             bool isVisible) {
    const int total = Multiplied(stone, applyMulti);
    GameMgr::Instance->AddSkillStone(total);
    // A count of 0 makes DropSplit return an empty list, while the credit above has already been
    // made in full.
    return DropSplit(SkillStoneObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, isVisible ? cnt : 0, total,
                     {.IsBox = toHero, .AutoToHero = toHero, .Order = oderInLayer});
}

GameEffect::Items GameEffect::MakeStone(float x, float y, float z, int cnt, int stone, int idx, bool toHero,
                                        bool applyMulti, float baseMulti, float adderOffsetX, float adderOffsetY,
                                        int oderInLayer, bool isvisible) {
    PlayStoneSound();
    const int total = Multiplied(stone, applyMulti, baseMulti);
    // The kind is settled once, before the credit, because idx may be negative and because the
    // credit and the template must agree on it.
    const int kind = idx >= 0 ? idx : Random::Range(0, StoneKinds);
    GameMgr::Instance->AddStone(total, kind, false);
    return DropSplit(At(StoneObjects, kind), {{x, y, z}, {adderOffsetX, adderOffsetY}}, isvisible ? cnt : 0, total,
                     {.AutoToHero = toHero, .IsStone = true, .Order = oderInLayer});
}

GameEffect::Items GameEffect::MakeMagicPowerStone(float x, float y, float z, int cnt, int stone, bool applyMulti,
                                                  float adderOffsetX, float adderOffsetY, bool isvisible) {
    const int total = Multiplied(stone, applyMulti);
    GameMgr::Instance->AddMagicPowerStone(total, true);
    return DropSplit(MagicPowerStoneObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, isvisible ? cnt : 0, total);
}

GameEffect::Items GameEffect::MakeMythicStone(float x, float y, float z, int cnt, float stone, bool applyMulti,
                                              float adderOffsetX, float adderOffsetY) {
    // The amount is a float, so it is multiplied here instead of in Multiplied, which takes an int
    // and would cut the fraction off first. An amount of 0.4 at a multiplier of 3 gives 1.2 and so
    // 1 stone, where Multiplied would give 0. Without applyMulti the amount is still rounded.
    const int total = RoundToInt(applyMulti ? stone * GoldMultiplier() : stone);
    GameMgr::Instance->AddMythicStone(total);
    return DropSplit(MythicStoneObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, cnt, total);
}

// Here cnt is the amount and not a number of pickups: 5 gives a list with one pickup that carries
// 5. The kind is drawn on each call, and the idx, applyMulti and baseMulti that a caller passes
// have no effect.
GameEffect::Items GameEffect::MakeEssence(float x, float y, float z, int cnt, int, bool toHero, bool, float,
                                          float adderOffsetX, float adderOffsetY) {
    PlayStoneSound();
    const int kind = DrawEssenceKind();
    GameMgr::Instance->AddEssence(cnt, kind, false);
    return {DropCounted(At(EssenceObjects, kind), {{x, y, z}, {adderOffsetX, adderOffsetY}}, cnt,
                        {.AutoToHero = toHero, .IsStone = true})};
}

Ref<ItemGold> GameEffect::MakeElixir(float x, float y, float z, int, int stone, bool toHero, bool, float adderOffsetX,
                                     float adderOffsetY) {
    // The amount is stone as given; the count and applyMulti have no effect here, nor in the event
    // loot below.
    GameMgr::Instance->AddElixir(stone, true);
    return DropCounted(ElixirObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, stone, Flying(toHero));
}

Ref<ItemGold> GameEffect::MakeEventBall(float x, float y, float z, int, int stone, bool toHero, bool,
                                        float adderOffsetX, float adderOffsetY, bool isvisible) {
    GameMgr::Instance->AddEventBall(stone, !isvisible);
    // The credit comes before this return, so a hidden ball still counts. Callers get null for it.
    if (!isvisible) return nullptr;
    return DropCounted(EventBallObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, stone, Flying(toHero));
}

Ref<ItemGold> GameEffect::MakeEventPetPaper(float x, float y, float z, int, int stone, bool toHero, bool,
                                            float adderOffsetX, float adderOffsetY, bool isvisible) {
    GameMgr::Instance->AddEventPetPaper(stone, !isvisible);
    // As with the event ball, the paper is already credited when a hidden one returns null.
    if (!isvisible) return nullptr;
    return DropCounted(EventPetPaperObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, stone, Flying(toHero));
}

Ref<ItemGold> GameEffect::MakeChristmasOrnament(float x, float y, float z, int, int stone, bool toHero, bool,
                                                float adderOffsetX, float adderOffsetY, bool isboss) {
    // Drawn once and used for both the credit and the template, so the ornament on the field is
    // the one that was credited.
    const int kind = DrawOrnamentKind(isboss);
    GameMgr::Instance->AddChristmasOrnament(stone, kind);
    return DropCounted(At(EventXmasObjects, kind), {{x, y, z}, {adderOffsetX, adderOffsetY}}, stone, Flying(toHero));
}

Ref<ItemGold> GameEffect::MakeEventMagicJewellery(float x, float y, float z, int, int stone, bool toHero, bool,
                                                  float adderOffsetX, float adderOffsetY, bool isboss) {
    // Jewellery shares the ornament rates and the boss rule, but has its own credit and its own
    // templates.
    const int kind = DrawOrnamentKind(isboss);
    GameMgr::Instance->AddJewelOrnament(stone, kind);
    return DropCounted(At(EventMagicJewellery, kind), {{x, y, z}, {adderOffsetX, adderOffsetY}}, stone, Flying(toHero));
}

Ref<ItemGold> GameEffect::MakeEventBingoCoin(float x, float y, float z, int cnt, bool toHero, bool, float adderOffsetX,
                                             float adderOffsetY) {
    // There is no separate amount for this coin: cnt is what is credited, and one pickup carries
    // all of it.
    GameMgr::Instance->AddBingoCoin(cnt, true);
    return DropCounted(EventBingoCoin, {{x, y, z}, {adderOffsetX, adderOffsetY}}, cnt, Flying(toHero));
}
