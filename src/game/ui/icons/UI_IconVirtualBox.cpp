/*
 * Shows a closed reward box and, when opened, creates the icon of its contents inside it. ItemType
 * governs the closed look and the tooltip, while currentData governs what comes out, so the caller
 * must fill currentData before the opening routine reads it.
 */
#include "game/ui/icons/UI_IconVirtualBox.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/icons/IconParts.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"

COMPONENT(UI_IconVirtualBox, Component, gacha_l_sprite, gacha_n_sprite, pet_l_sprite, pet_n_sprite, drop_sprite,
          IconImage, ButtonClick, ResEquip, ResPet, ResPetSingle, ObjGachaParticle, ObjGetEffect)

Ref<UI_IconVirtualBox> UI_IconVirtualBox::Create(const Ref<UI_IconVirtualBox>& res, const Ref<SceneObject>& parent,
                                                 const std::string& itemType) {
    const Ref<UI_IconVirtualBox> box = Instantiate(res, parent);
    // The type is set before OnStart, which draws the box from it.
    box->ItemType = itemType;
    return box;
}

void UI_IconVirtualBox::Refresh() {
    // The two kinds of pieces share the picture and the description of their pet box: "pet_ld" is
    // shown as "pet_l".
    const std::string key = ItemType == "pet_ld" ? "pet_l" : ItemType == "pet_nd" ? "pet_n" : ItemType;
    const std::pair<std::string_view, Sprite> pictures[] = {{"gacha_l", gacha_l_sprite},
                                                            {"gacha_n", gacha_n_sprite},
                                                            {"pet_l", pet_l_sprite},
                                                            {"pet_n", pet_n_sprite},
                                                            {"drop", drop_sprite}};
    for (const auto& [kind, picture] : pictures)
        if (kind == key) IconImage->SetSprite(picture);
    ButtonClick->OnClick.Add(
        {this, [this, key] { Icons::Explain(Position() + Icons::TooltipAbove, "item_desc", key, "t_title", false); }});
}

// The routine is static and holds a Ref instead of `this`, since the box may be destroyed during
// the wait. The check after the wait ends it in that case.
Routine UI_IconVirtualBox::Open(Ref<UI_IconVirtualBox> box) {
    box->ObjGachaParticle->SetActive(true);
    co_await Seconds(0.5f);
    if (!box) co_return;

    // A reference is enough here, as the routine does not wait again. A type that matches no
    // branch, such as "drop", creates nothing.
    const VirtualItemBoxData& held = box->currentData;
    if (held.itemType == "gacha_l" || held.itemType == "gacha_n")
        UI_IconEquipment::Create(box->ResEquip, held.id, held.grade, box->Object());
    else if (held.itemType == "pet_l" || held.itemType == "pet_n")
        UI_IconPet::Create(box->ResPet, std::to_string(held.id), box->Object(), held.value, 0);
    else if (held.itemType == "pet_ld" || held.itemType == "pet_nd")
        UI_IconPet::CreateSingleDropped(box->ResPetSingle, std::to_string(held.id), box->Object(), true, held.value,
                                        false);
}
