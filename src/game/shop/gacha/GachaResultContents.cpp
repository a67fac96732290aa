/*
 * Copies a set of contents into a new result popup, for a chest through Fill and for a package
 * through FillPackage. Both share FillContents for the costumes, amounts and pets, and then set
 * the equipment ids in their own order. The package way also turns on the popup's two package
 * flags.
 */
#include "game/shop/gacha/GachaResultContents.h"

#include "game/shop/UI_Shop.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"

namespace {

// The special id is left out of the loop and appended, so it appears once: keys a, b, c with
// special b give a, c, b. It is added even when `equipments` is no object.
std::vector<std::string> DrawnOrder(const Value& equipments, const std::optional<std::string>& specialOne) {
    std::vector<std::string> ids;
    if (equipments.IsObject())
        for (const std::string& id : equipments.Keys())
            if (id != specialOne) ids.push_back(id);
    if (specialOne) ids.push_back(*specialOne);
    return ids;
}

void AddPets(JPopup_GachaResult& popup, const Value& pets) {
    if (!pets.IsArray()) return;
    for (const Value& pair : pets.Items()) {
        const int puid = pair[0].AsInt(), count = pair[1].AsInt();
        if (puid <= 0) continue;
        popup.petItems.push_back({puid, count});
        // Pairs of the same pet stay separate in petItems but are summed here: [7, 2] and [7, 3]
        // give two items and a total of 5.
        popup.DicPetData[puid] += count;
    }
}

void FillContents(JPopup_GachaResult& popup, const GachaResultContents& c) {
    popup.BoxType = c.BoxType;
    if (c.Costumes.IsObject()) popup.CostumeIds = c.Costumes.Keys();
    popup.Dia = c.Dia, popup.Gold = c.Gold, popup.SkillStone = c.SkillStone;
    popup.Stone_1 = c.Stones[0], popup.Stone_2 = c.Stones[1], popup.Stone_3 = c.Stones[2], popup.Stone_4 = c.Stones[3],
    popup.Stone_5 = c.Stones[4];
    popup.Essence_1 = c.Essences[0], popup.Essence_2 = c.Essences[1], popup.Essence_3 = c.Essences[2],
    popup.Essence_4 = c.Essences[3], popup.Essence_5 = c.Essences[4];
    popup.MythicStone = c.MythicStone, popup.Elixir = c.Elixir;
    popup.EventXmasBall = c.XmasBall, popup.EventXmasSock = c.XmasSock, popup.EventXmasStar = c.XmasStar;
    popup.MagicPowerStone = c.MagicPowerStone, popup.MainMagicPowerStone = c.MainMagicPowerStone;
    AddPets(popup, c.Pets);
}

} // namespace

void GachaResultContents::Fill(JPopup_GachaResult& popup) const {
    FillContents(popup, *this);
    popup.EquipmentIds = DrawnOrder(Equipments, SpecialOne);
}

void GachaResultContents::FillPackage(JPopup_GachaResult& popup) const {
    FillContents(popup, *this);
    popup.EquipmentIds = UI_Shop::SortPackageEquipmentIds(Equipments);
    popup.EquipPriority = true;
    popup.IsPackagePet = true;
}
