/*
 * Checks what acquiring a pet and raising its level cost, and that a refused request takes
 * nothing. Tests set the pet and the currencies to exact amounts, send pet_upgrade or pet_levelup,
 * and compare what is left with the price. A pet's exp holds its pieces, and grade 0 marks one
 * that has pieces but is not acquired yet. The last test first works through a chain of quests,
 * because only then is the gold of an acquisition waived.
 */
#include "server/ServerTest.h"

#include "rules/items/PetRules.h"

namespace {

// A rarity-2 pet (62001) and a rarity-3 one (63001) of the pet table.
class Pets : public ServerTest {
protected:
    // Sets the pet outright and does not add to one that is there: the table test below calls this
    // again for the same pet and expects exactly the new level and pieces.
    void AddPet(int puid, int grade, int lv, int exp) {
        Arrange("add_pet",
                Value::Object({{"puids", Value::Array({puid})}, {"grade", grade}, {"lv", lv}, {"exp", exp}}));
    }
    void SetCurrency(const char* name, int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", name}, {"resnum", amount}}));
    }
    // Reads the latest reply, so it has to follow a call that answers with the pets.
    Value Pet(int puid) { return Reply["pets"][ToText(puid)]; }
    Value LevelUp(int puid, int inc) { return Value::Object({{"puid", ToText(puid)}, {"inc", inc}}); }
};

TEST_F(Pets, ALevelCostsGoldStonesAndPiecesAtTheLevelItStartsFrom) {
    // Rarity 3 at level 4: 240,000 gold, 240 stones, 20 pieces.
    AddPet(63001, 1, 4, 25);
    // Each amount is a little above the price, so that the rest shows what was taken: 300,000 -
    // 240,000 = 60,000 gold, 250 - 240 = 10 stones and 25 - 20 = 5 pieces.
    SetCurrency("gold", 300'000);
    SetCurrency("mps", 250);
    Call("pet_levelup", LevelUp(63001, 1));
    EXPECT_EQ(User("gold"), 60'000);
    EXPECT_EQ(User("mps"), 10);
    EXPECT_EQ(Pet(63001)["lv"], 5);
    EXPECT_EQ(Pet(63001)["exp"], 5);
    EXPECT_EQ(Pet(63001)["grade"], 1);
}

TEST_F(Pets, SeveralStepsArePaidEachAtItsOwnLevel) {
    AddPet(62001, 1, 1, 100);
    SetCurrency("gold", 10'000'000);
    SetCurrency("mps", 10'000);
    Call("pet_levelup", LevelUp(62001, 3));
    // The expected totals add up the prices of levels 1, 2 and 3, the levels that the steps start
    // from. Charging three times the first price, or the price of the level reached, would not
    // match wherever these prices differ.
    int gold = 0, stones = 0, pieces = 0;
    for (int lv = 1; lv <= 3; ++lv) {
        gold += PetRules::EnchantGold(lv, 2);
        stones += PetRules::EnchantStone(lv, 2);
        pieces += PetRules::GetNeedExp(lv, 2);
    }
    EXPECT_EQ(User("gold"), 10'000'000 - gold);
    EXPECT_EQ(User("mps"), 10'000 - stones);
    EXPECT_EQ(Pet(62001)["lv"], 4);
    EXPECT_EQ(Pet(62001)["exp"], 100 - pieces);
}

// Whatever is short, or wrong with the pet, the call changes nothing.
TEST_F(Pets, ALevelThatCannotBePaidChangesNothing) {
    struct Case {
        const char* what;
        int grade, lv, exp, gold, stones, inc;
        JNetResult code;
    };
    // A step from level 4 costs 20 pieces, 240,000 gold and 240 stones, and the first three cases
    // are each one short of one of these. In "the second step short" the 20 pieces pay for the
    // first step exactly, yet that step is not made either.
    const Case cases[] = {
        {"too few pieces", 1, 4, 19, 1'000'000, 1'000, 1, JNetResult::SyncError},
        {"too little gold", 1, 4, 20, 239'999, 1'000, 1, JNetResult::ShortOfGold},
        {"too few stones", 1, 4, 20, 1'000'000, 239, 1, JNetResult::ShortOfMagicPowerStone},
        {"not acquired", 0, 4, 20, 1'000'000, 1'000, 1, JNetResult::NoItem},
        {"at the highest level", 1, 20, 1'000, 100'000'000, 100'000, 1, JNetResult::AlreadyDone},
        {"the second step short", 1, 4, 20, 100'000'000, 100'000, 2, JNetResult::SyncError},
        {"no steps", 1, 4, 20, 1'000'000, 1'000, 0, JNetResult::UnknownError},
    };
    // Every case sets the pet and both currencies again, so none depends on the case before it.
    for (const Case& c : cases) {
        AddPet(63001, c.grade, c.lv, c.exp);
        SetCurrency("gold", c.gold);
        SetCurrency("mps", c.stones);
        EXPECT_EQ(Try("pet_levelup", LevelUp(63001, c.inc)), c.code) << c.what;
        // The checks read a new login, so they see what the server kept after the refusal.
        Call("login");
        EXPECT_EQ(User("gold"), c.gold) << c.what;
        EXPECT_EQ(User("mps"), c.stones) << c.what;
        EXPECT_EQ(Reply["pets"]["63001"]["lv"], c.lv) << c.what;
        EXPECT_EQ(Reply["pets"]["63001"]["exp"], c.exp) << c.what;
    }
    EXPECT_EQ(Try("pet_levelup", LevelUp(99999, 1)), JNetResult::NoItem);
    // An id that is not a number is answered like a pet that does not exist.
    EXPECT_EQ(Try("pet_levelup", Value::Object({{"puid", "x"}, {"inc", 1}})), JNetResult::NoItem);
}

TEST_F(Pets, AcquiringTakesGoldAndThePiecesOfLevelOne) {
    // A rarity-2 pet needs 10 pieces and 40,000 gold.
    Arrange("add_pet", Value::Object({{"puids", Value::Array({62001})}, {"grade", 0}, {"exp", 13}}));
    SetCurrency("gold", 50'000);
    Call("pet_upgrade", Value::Object({{"puid", "62001"}, {"is_tutorial", 0}}));
    // 50,000 - 40,000 leaves 10,000 gold, and 13 - 10 leaves 3 pieces that stay with the pet.
    EXPECT_EQ(User("gold"), 10'000);
    EXPECT_EQ(Pet(62001)["grade"], 1);
    EXPECT_EQ(Pet(62001)["lv"], 1);
    EXPECT_EQ(Pet(62001)["exp"], 3);

    // Neither the 3 pieces nor the 10,000 gold left would pay again, so AlreadyDone also shows
    // that ownership is judged before the price.
    EXPECT_EQ(Try("pet_upgrade", Value::Object({{"puid", "62001"}, {"is_tutorial", 0}})), JNetResult::AlreadyDone);
}

TEST_F(Pets, AcquiringRefusesWithoutPiecesOrGoldAndTheTutorialFlagAloneWaivesNothing) {
    // One piece short with gold to spare, so the pieces alone cause the refusal.
    Arrange("add_pet", Value::Object({{"puids", Value::Array({62001})}, {"grade", 0}, {"exp", 9}}));
    SetCurrency("gold", 50'000);
    EXPECT_EQ(Try("pet_upgrade", Value::Object({{"puid", "62001"}, {"is_tutorial", 0}})), JNetResult::SyncError);
    // Pieces of a pet that the player has never seen.
    EXPECT_EQ(Try("pet_upgrade", Value::Object({{"puid", "63001"}, {"is_tutorial", 0}})), JNetResult::SyncError);

    Arrange("add_pet", Value::Object({{"puids", Value::Array({62001})}, {"grade", 0}, {"exp", 10}}));
    SetCurrency("gold", 39'999);
    // The pet quest is not running, so the flag does not make it free.
    EXPECT_EQ(Try("pet_upgrade", Value::Object({{"puid", "62001"}, {"is_tutorial", 1}})), JNetResult::ShortOfGold);
    Call("login");
    EXPECT_EQ(Reply["pets"]["62001"]["grade"], 0);
    EXPECT_EQ(Reply["pets"]["62001"]["exp"], 10);
    // With exactly the price in hand the same request succeeds and leaves 0, so the full gold was
    // taken despite the flag.
    SetCurrency("gold", 40'000);
    Call("pet_upgrade", Value::Object({{"puid", "62001"}, {"is_tutorial", 1}}));
    EXPECT_EQ(User("gold"), 0);
}

// The pet quest waives the gold of the acquisition that it asks for, the first; a request that says "is_tutorial" for
// every acquisition after it pays each one.
TEST_F(Pets, ThePetQuestWaivesTheGoldOfItsOneAcquisition) {
    // Raises the counters beforehand, so that the quests below can be claimed without playing for
    // them.
    for (const char* counter : {"br", "box", "ee", "lsps", "lss"})
        Arrange("change_quest_value", Value::Object({{"quest_name", counter}, {"quest_value", 9999}}));
    // The order matters, since a beginner quest cannot be claimed before its turn. Entries with an
    // item send it along as the equipment to be received, and the others send only the quest id.
    const std::pair<int, const char*> quests[] = {
        {99901, R"({"eid": 40703, "grade": 1, "lv": 0, "mv": 100})"},
        {99902, nullptr},
        {99903, nullptr},
        {99904, nullptr},
        {99905, R"({"eid": 40702, "grade": 1, "lv": 0, "mv": 100})"},
        {99906, nullptr},
        {99907, nullptr},
        {99908, R"({"eid": 40704, "grade": 2, "lv": 0, "mv": 100})"},
        {99909, nullptr}, // the pieces of 62001
    };
    for (const auto& [qid, item] : quests)
        Call("done_quest",
             item ? Value::Object({{"qid", qid}, {"equipment", Json(item)}}) : Value::Object({{"qid", qid}}));
    // Two more pets with exactly the 10 pieces needed. Each acquisition needs a pet of its own,
    // because an acquired one is refused as AlreadyDone.
    AddPet(62002, 0, 1, 10);
    AddPet(62003, 0, 1, 10);
    SetCurrency("gold", 100'000);
    Call("pet_upgrade", Value::Object({{"puid", "62001"}, {"is_tutorial", 1}}));
    // The first acquisition leaves the gold untouched. The second sends the same flag and pays
    // 40,000, and the third is refused without gold.
    EXPECT_EQ(User("gold"), 100'000);
    Call("pet_upgrade", Value::Object({{"puid", "62002"}, {"is_tutorial", 1}}));
    EXPECT_EQ(User("gold"), 60'000);
    SetCurrency("gold", 0);
    EXPECT_EQ(Try("pet_upgrade", Value::Object({{"puid", "62003"}, {"is_tutorial", 1}})), JNetResult::ShortOfGold);
    EXPECT_EQ(Call("login")["pets"]["62003"]["grade"], 0);
}

} // namespace
