// What a chest's or a package's result popup shows. A screen that opens one names only what it sets; the rest is none.
#pragma once

#include "base/data/Value.h"
#include "game/ui/popups/gacha/GachaBoxType.h"

#include <array>
#include <optional>
#include <string>

class JPopup_GachaResult;

struct GachaResultContents {
    GachaBoxType BoxType = GachaBoxType::normal;
    // Objects keyed by the items' ids, or nothing.
    Value Equipments, Costumes;
    // The equipment that a chest of eleven draws as its special one, shown last.
    std::optional<std::string> SpecialOne;
    int Dia = 0, Gold = 0, SkillStone = 0, MythicStone = 0, Elixir = 0;
    // A part each, 1 to 5.
    std::array<int, 5> Stones{}, Essences{};
    int XmasBall = 0, XmasSock = 0, XmasStar = 0;
    // The magic power stones as a bonus text and as an icon.
    int MagicPowerStone = 0, MainMagicPowerStone = 0;
    // [pet id, count] pairs, or nothing.
    Value Pets;

    // Fills a new result popup: the equipment in the order drawn, the special one last, then the costumes, amounts and
    // pets.
    void Fill(JPopup_GachaResult& popup) const;
    // Fills a new result popup of a package: its equipment by grade, weapons first, and its pets beside the items.
    void FillPackage(JPopup_GachaResult& popup) const;
};
