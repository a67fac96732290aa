// What the rows of the mail box and of quest lists share: a few slots, each a reward's picture and count.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

class RewardRow : public Component {
public:
    Ref<Text> TextTitle, TextTransTake;
    Ref<Image> ImageFakeButton; // the take button's face
    std::vector<Ref<SceneObject>> ObjRewards;
    std::vector<Ref<Image>> ImageRewards;
    std::vector<Ref<Text>> TextRewards;
    Sprite SpriteCash, SpriteGold, SpriteElixir;
    Sprite SpriteMagicStone_1, SpriteMagicStone_2, SpriteMagicStone_3, SpriteMagicStone_4, SpriteMagicStone_5;
    Sprite SpriteMythstone, SpriteMythstone_random, SpriteMythstone_helmet, SpriteMythstone_armor,
        SpriteMythstone_wepon, SpriteMythstone_wing, SpriteMythstone_ring, SpriteMythstone_all;

protected:
    void ClearSlots();
    // Shows the next slot and gives its index, or -1 when none is left.
    int TakeSlot();
    void AddReward(Sprite picture, int count);
    // From pet id x 100 + count.
    void AddPet(int code);

private:
    int usedSlots = 0;
};
