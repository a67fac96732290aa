/*
 * Drops one reward box above the portal and fills it. A bonus stage decides the contents by its
 * kind and mostly pays by the gold gathered; elsewhere a coin flip picks gold or stones, with
 * amounts from the chapter and difficulty. The box is placed before it is filled.
 */
#include "game/battle/flow/manager/BonusBox.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/loot/ItemBoxBonusStage.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/player/modes/BattleGold.h"
#include "game/player/modes/chapter/JDungeonData.h"

namespace {

constexpr float DropHeight = 15;
// Must match the number of amounts that InitStone takes.
constexpr int StoneKinds = 5;

float ChapterGoldFactor() {
    return BattleGold::GetGoldMulti(JDungeonData::Instance->CurChapter(), JDungeonData::Instance->OrgDiff);
}

// Varies an amount by up to 15 percent either way.
float Luck() {
    return Random::Range(0.85f, 1.15f);
}

// A bonus stage pays for the gold that the hero has gathered on it.
int ShareOfGold(const GameMgr& game) {
    // With 1000 gold gathered this gives 40 to 80.
    return RoundToInt(Random::Range(0.04f, 0.08f) * float(game.Gold));
}

// A gold bonus stage pays its gathered gold in full, without luck. Elsewhere a chapter factor of 2
// in a hot time gives 4000 before luck, so about 3400 to 4600.
int GoldAmount(const GameMgr& game) {
    if (game.IsBonusStage()) return game.Gold;
    return RoundToInt(Luck() * ChapterGoldFactor() * 1000 * (JDungeonData::Instance->IsGoldHotTime() ? 2.f : 1.f));
}

void FillWithStones(ItemBoxBonusStage& box, const GameMgr& game) {
    const int amount = game.IsBonusStage() ? ShareOfGold(game) : RoundToInt(ChapterGoldFactor() * 20 * Luck());
    // One kind, drawn at random, gets the whole amount and the other four stay at 0.
    int stones[StoneKinds] = {};
    stones[Random::Range(0, StoneKinds)] = amount;
    box.InitStone(stones[0], stones[1], stones[2], stones[3], stones[4]);
}

} // namespace

void DropBonusBox(GameMgr& game) {
    game.RunAdBonus = true;
    const bool holdsGold = game.IsBonusStage() ? game.IsGoldBonusStage : Random::Range(0, 2) == 0;
    ItemBoxBonusStage& box = *JPreloader::Instance->Instantiate<ItemBoxBonusStage>(
        holdsGold ? "Char/Enemy/mimic_g_box" : "Char/Enemy/mimic_m_box", game.Object(), PreloadContainer::ingame);
    const Vec3 ground = GameMap::Instance->PortalPos->Position();
    // The ground is kept in OrgY, as the box itself starts DropHeight above it.
    box.OrgY = ground.Y;
    box.SetPosition(ground + Vec3(0, DropHeight));
    box.IsPopupMode = !game.IsBonusStage() && JGamePlay::SkipsStageSelect();

    // Stones are what remains: a bonus stage of no other kind, or a lost coin flip. Pet pieces are
    // always one, whatever the gold.
    if (holdsGold)
        box.InitGold(GoldAmount(game));
    else if (game.IsPetBonusStage)
        box.InitPetPiece(1);
    else if (game.IsSoulStoneBonusStage)
        box.InitSoulStone(ShareOfGold(game));
    else
        FillWithStones(box, game);
}
