// A pickup that stands for an amount: coins, stones, event tokens, special experience, or the potion. The amount has
// been credited already, so taking it only shows the gain; the potion and the experience act when they are touched.
#pragma once

#include "game/battle/loot/Pickup.h"

class ItemGold : public Pickup {
public:
    int Gold = 2; // the amount, whatever the kind
    int Stoneidx = 0;
    Vec3 JumpDir{0, 1, 0};
    bool TrasitionToMinus = false; // past the top of its hop

    // These fly to the hero as soon as their hop ends,
    bool IsGold = false, IsDia = false, IsPotion = false;
    // this waits to be walked over,
    bool IsSpecialExp = false;
    // and these stay on the field until they are called.
    bool IsStone = false, IsEssence = false, IsMythicStone = false, IsSkillStone = false, IsMagicPowerStone = false;
    bool IsEventBall = false, IsEventPetPaper = false, IsEventXmasOrnament = false, IsEventJewelOrnament = false;
    bool IsEventMiracleItem = false, IsElixir = false, IsBingo = false;

    void Init(int gold, bool isBox);
    // With the right skill, each potion found strengthens the main shot.
    static void CountPotion();

private:
    void Rise() override;
    void Fall() override;
    void Rest() override;
    void Take() override;

    void Slow(float gravity);
    bool IsStoneLike() const;
    bool StaysOnGround() const;
};
