// A closed box among rewards. It explains itself on a tap, and turns into the icon of what it held when opened.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/player/equipment/VirtualItemBoxData.h"

class Button;
class Image;
class UI_IconEquipment;
class UI_IconPet;

class UI_IconVirtualBox : public Component {
public:
    Sprite gacha_l_sprite, gacha_n_sprite, pet_l_sprite, pet_n_sprite, drop_sprite;
    Ref<Image> IconImage;
    Ref<Button> ButtonClick;
    Ref<UI_IconEquipment> ResEquip;
    Ref<UI_IconPet> ResPet, ResPetSingle;
    Ref<SceneObject> ObjGachaParticle, ObjGetEffect;

    std::string ItemType;
    VirtualItemBoxData currentData;

    static Ref<UI_IconVirtualBox> Create(const Ref<UI_IconVirtualBox>& res, const Ref<SceneObject>& parent,
                                         const std::string& itemType);

    void Refresh();
    // Opens the box. The caller starts the routine on a component of its own.
    Routine SetEquipIcon() { return Open(this); }

private:
    void OnStart() override { Refresh(); }
    static Routine Open(Ref<UI_IconVirtualBox> box);
};
