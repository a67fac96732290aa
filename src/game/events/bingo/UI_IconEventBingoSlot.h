// A number of the bingo board: its number, the sparkle of the draw and the check of a drawn number.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

class UI_IconEventBingoSlot : public Component {
public:
    int SlotNumber = 1;
    bool IsActived = false;
    Ref<SceneObject> ObjCheckImage;
    Ref<Text> TextSlotNumber;
    Ref<Image> ImageSlot;
    Sprite SpriteSparkle, SpriteUnSparkle;

    void Init(int slotNum);
    void SetCheckImage(bool active);
    void SparkleObj(bool on);
};
