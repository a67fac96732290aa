// Which of a map screen's templates draws a node of the chapter's map: its icon by type, and the line to each of its
// neighbours. The map screen and the map maker of the developer build name their templates alike; `Screen` is either.
#pragma once

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "game/modes/chapter/UI_IconDungeon.h"
#include "game/modes/chapter/UI_Path.h"
#include "game/player/modes/chapter/DungeonNode.h"

namespace StageArt {

// The icon template of a node type; null for a type that the screen has no template for.
template <class Screen>
auto IconFor(const Screen& screen, DungeonType type) -> decltype(&screen.ResStageNormal) {
    switch (type) {
    case DungeonType::normal: return &screen.ResStageNormal;
    case DungeonType::supporter: return &screen.ResStageSupporter;
    case DungeonType::elite: return &screen.ResStageElite;
    case DungeonType::boss:
    case DungeonType::boss_single: return &screen.ResStageBoss;
    case DungeonType::boss_rush: return &screen.ResStageBossRush;
    case DungeonType::bonus_gold: return &screen.ResStageBonusGold;
    case DungeonType::bonus_stone: return &screen.ResStageBonusStone;
    case DungeonType::bonus_soulstone: return &screen.ResStageBonusSoulStone;
    case DungeonType::bonus_pet: return &screen.ResStageBonusPet;
    case DungeonType::shop: return &screen.ResStageShop;
    case DungeonType::christmas:
        if constexpr (requires { screen.ResStageChristmas; }) return &screen.ResStageChristmas;
        return nullptr;
    case DungeonType::magic_jewellery:
        if constexpr (requires { screen.ResStageMagicJewellery; }) return &screen.ResStageMagicJewellery;
        return nullptr;
    default: return nullptr;
    }
}

// The line from a node to its `neighbour`-th neighbour, with the art that the node names for it (the first art when
// it names none, the last when it names one past them), first among `parent`'s children so that icons cover it.
// The arts are paths, or the objects that hold them.
template <class Art>
Ref<UI_Path> MakePath(const std::vector<Ref<Art>>& arts, const DungeonNode& node, int neighbour,
                      const Ref<SceneObject>& parent) {
    const int art = IsIndexOf(node.path_idxes, neighbour) ? node.path_idxes[neighbour] : 0;
    const Ref<Art> made = Instantiate(At(arts, Min(art, Count(arts) - 1)), parent);
    Ref<UI_Path> path;
    if constexpr (std::is_same_v<Art, SceneObject>)
        path = made->template GetComponent<UI_Path>();
    else
        path = made;
    path->Object().SetAsFirstSibling();
    return path;
}

} // namespace StageArt
