#pragma once

#include "base/data/Value.h"
#include "game/GameTest.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"

// A logged-in player who owns nothing yet.
class PlayerTest : public GameTest {
protected:
    PlayerTest();

    // Swaps in a handful of rows with round numbers, so that worked examples outlive changes to the game's balance.
    void UseSmallTables();
    static void DamageFile(const std::string& path);

    static JUser& User() { return *JUser::Instance; }
    static JEquipmentData& Items() { return *JEquipmentData::Instance; }
    static PetData& Pets() { return *PetData::Instance; }
    static CostumeData& Costumes() { return *CostumeData::Instance; }

    // Puts an item with a main roll of 100 and no other options in the inventory.
    static Shared<EquipData> Own(const std::string& id, int eid, int grade, int lv = 0, int owner = 0);

    using Ids = std::vector<std::string>;
    using Numbers = std::vector<int>;
    static constexpr int Hero = JUser::MainHeroId;
    static constexpr int Helmet = 40101, Armor = 40102, Sword = 40103, Bow = 40203, Ring = 40105;
};

inline Value operator""_json(const char* text, size_t length) {
    return Value::Parse({text, length});
}
