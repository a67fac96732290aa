// One slot of the material warehouse: a picture, a count, and a description on a tap.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

class UI_IconWarehouse : public Component {
public:
    int maxCount = 999999;
    Vec3 helpPos{0, 1.15f}; // how far below the slot its description opens
    Ref<Image> ImageChoose;
    Ref<Text> TextChoose;
    Ref<Button> ButtonChoose;
    Ref<SceneObject> ObjDisable;
    // The pictures of the materials, by their keys (GetRewardIconSprite).
    Sprite SpriteStone_1, SpriteStone_2, SpriteStone_3, SpriteStone_4, SpriteStone_5;
    Sprite SpriteEssence_1, SpriteEssence_2, SpriteEssence_3, SpriteEssence_4, SpriteEssence_5;
    Sprite SpriteMts, SpriteElixir, SpriteMps, SpriteSoulStone;

    std::string Iid; // a reward key, or a costume material's id
    int Num = 0;

    void Init(const std::string& iid, int num, bool isEnchant, bool isAutoCallback);
    void ClearIcon();
    void SetActiveAll(bool isActive);
    void SetButtonInteractable(bool isActive);
    Sprite GetRewardIconSprite(std::string_view reward) const;
};
