/*
 * Turns two kinds of loot record into the common DropItemData by copying counts field by field,
 * one overload for a chapter's banked loot and one for a bonus box. Nothing is added up or
 * checked. The initializers are designated, so they must follow the order in which DropItemData
 * declares its fields.
 */
#include "game/player/modes/DropItemData.h"

#include "game/player/modes/chapter/BonusBoxData.h"
#include "game/player/modes/chapter/DropData.h"

// Carries counts only: exp, Pets, items, the equipment ids and the node index have no field here
// and must be read from DropData itself.
DropItemData DropItemData::Get(const DropData& dropData) {
    return {
        .Gold = dropData.gold,
        .Dia = dropData.dia,
        .Stone_1 = dropData.magicStone_1,
        .Stone_2 = dropData.magicStone_2,
        .Stone_3 = dropData.magicStone_3,
        .Stone_4 = dropData.magicStone_4,
        .Stone_5 = dropData.magicStone_5,
        .SkillStone = dropData.skillStone,
        .MagicPowerStone = dropData.magicPowerStone,
        .MythicStone = dropData.mythicStone,
        .Elixir = dropData.elixir,
        .EventBall = dropData.Event_ball,
        .EventPaper = dropData.Event_petpaper,
        .EventXmasBall = dropData.Event_ornament_ball,
        .EventXmasSock = dropData.Event_ornament_sock,
        .EventXmasStar = dropData.Event_ornament_star,
        .AnotherPiece = dropData.AnotherPiece,
        .EventJewelSapphire = dropData.Event_ornament_sapphire,
        .EventJewelEmerald = dropData.Event_ornament_emerald,
        .EventJewelRuby = dropData.Event_ornament_ruby,
        .EventMiracleBlood = dropData.EventMiracleBlood,
        .EventMiracleTeeth = dropData.EventMiracleTeeth,
        .EventMiracleChain = dropData.EventMiracleChain,
        .EventBingoCoin = dropData.Event_bingo,
    };
}

// A box's soulStone becomes SkillStone. Fields not named here, such as Dia and Elixir, keep their
// default of 0.
DropItemData DropItemData::Get(const BonusBoxData& dropData) {
    return {
        .Gold = dropData.gold,
        .Stone_1 = dropData.magicStone_1,
        .Stone_2 = dropData.magicStone_2,
        .Stone_3 = dropData.magicStone_3,
        .Stone_4 = dropData.magicStone_4,
        .Stone_5 = dropData.magicStone_5,
        .SkillStone = dropData.soulStone,
    };
}
