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

    std::string Iid; // a reward key, or a costume material's id
    int Num = 0;

    void Init(const std::string& iid, int num, bool isEnchant, bool isAutoCallback);
    void ClearIcon();
    void SetActiveAll(bool isActive);
    void SetButtonInteractable(bool isActive);
    Sprite GetRewardIconSprite(std::string_view reward) const;
};
