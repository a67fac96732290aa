// An amount of one upgrade material, as the merchant offers it. It draws itself once, in its first frame.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

class UI_IconMaterial : public Component {
public:
    std::vector<Sprite> ListSpriteStone, ListSpriteEssence, ListSpriteCostumeMaterials;
    Sprite SpriteSoulStone, SpriteMagicPowerStone, SpriteElixir;
    Ref<Button> ButtonIcon;
    Ref<Image> ImageStoneIcon;
    Ref<Text> TextTransTitle, TextValue;

    // Counts through the three lists and then the three single materials.
    int MaterialIdx = 0;
    int Value = 0;
    bool ShowTitle = false;

    void InitTrans();
    void SetSprite();
    void SetDisable();

private:
    void OnStart() override;
};
