/*
 * Drives pet egg draws and a timed welcome gift through server calls, then checks the replies, gem
 * balances and refusals. Each test sets up gems or moves the clock, sends a request, and reads the
 * latest answer from Reply. Call is used where a request should succeed, Try where a particular
 * result code is expected. A login serves to read back what the account really holds.
 */
#include "server/ServerTest.h"

#include "rules/items/PetGachaRules.h"

#include <map>

namespace {

class PetEggs : public ServerTest {
protected:
    void SetGems(int amount) {
        // Sets the balance to this amount instead of adding to it; the price checks subtract from
        // it directly.
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", "cash"}, {"resnum", amount}}));
    }
    static Value Eggs(int count, int isFree, int again = 0) {
        return Value::Object({{"cnt", count}, {"is_free", isFree}, {"pass_ad", 1}, {"again", again}});
    }
    // The pieces that the login says each pet holds.
    std::map<int, int> HeldPieces() {
        // This login replaces Reply, so copy anything needed from an earlier answer before calling
        // HeldPieces.
        Call("login");
        std::map<int, int> held;
        // The "equipped" key sits among the pets but is not a pet record.
        for (const auto& [id, pet] : Reply["pets"].Members())
            if (id != "equipped") held[pet["puid"].AsInt()] = pet["exp"].AsInt();
        return held;
    }
};

TEST_F(PetEggs, EachEggGivesPiecesOfOnePetWhichTheReplyListsAndTheAccountKeeps) {
    SetGems(10'000);
    Call("pet_gacha_special", Eggs(11, 0));
    EXPECT_EQ(User("fcash"), 10'000 - 3'000);
    const Value result = Reply["gacha_result"];
    ASSERT_EQ(result.Size(), 11);
    std::map<int, int> drawn;
    for (const Value& pair : result.Items()) {
        const int puid = pair[0].AsInt(), pieces = pair[1].AsInt();
        // One pet can come up several times, so its pieces are summed: 2 and then 5 count as 7.
        drawn[puid] += pieces;
        // A special egg holds a pet of rarity 3 to 5, and 1 to 5 or 10 pieces.
        EXPECT_GE(puid, 63001);
        EXPECT_TRUE(pieces >= 1 && (pieces <= 5 || pieces == 10)) << pieces;
    }
    // The maps match only if the account held no pets before the draw.
    EXPECT_EQ(HeldPieces(), drawn);
}

TEST_F(PetEggs, PricesFollowTheTableAndTheRepeatButtons) {
    struct Case {
        const char* function;
        Value request;
        int price;
    };
    const Case cases[] = {
        {"pet_gacha_normal", Eggs(1, 0), 60},
        {"pet_gacha_normal", Eggs(10, 0), PetGachaRules::NormalTenPrice},
        {"pet_gacha_special", Eggs(1, 0), 300},
        {"pet_gacha_special", Eggs(1, 0, 1), PetGachaRules::SpecialAgainPrice},
        {"pet_gacha_special", Eggs(11, 0), PetGachaRules::SpecialElevenPrice},
    };
    for (const Case& c : cases) {
        // Refilled for each case, since the previous one has already spent some: the first leaves
        // 4'940.
        SetGems(5'000);
        Call(c.function, c.request);
        EXPECT_EQ(User("fcash"), 5'000 - c.price) << c.function << ToText(c.request);
    }
    // Too few gems: nothing is drawn.
    SetGems(59);
    const std::map<int, int> before = HeldPieces();
    EXPECT_EQ(Try("pet_gacha_normal", Eggs(1, 0)), JNetResult::ShortOfCash);
    EXPECT_EQ(HeldPieces(), before);
    // With plenty of gems, the refusals below come from the egg count, not the price.
    SetGems(5'000);
    EXPECT_EQ(Try("pet_gacha_normal", Eggs(3, 0)), JNetResult::SyncError);
    EXPECT_EQ(Try("pet_gacha_special", Eggs(10, 0)), JNetResult::SyncError);
}

TEST_F(PetEggs, AFreeEggWaitsForTheServersOwnClock) {
    SetGems(0);
    Call("pet_gacha_normal", Eggs(1, 1));
    EXPECT_EQ(User("pnat"), Host.Now());
    EXPECT_EQ(Try("pet_gacha_normal", Eggs(1, 1)), JNetResult::NotFreeGachaBoxTime);
    // One tick short of the cooltime is still refused; the next tick, exactly at the cooltime, is
    // accepted.
    Wait(PetGachaRules::NormalFreeCooltime - 1);
    EXPECT_EQ(Try("pet_gacha_normal", Eggs(1, 1)), JNetResult::NotFreeGachaBoxTime);
    Wait(1);
    Call("pet_gacha_normal", Eggs(1, 1));

    // Works right after a free normal egg, because the two kinds keep separate waits.
    Call("pet_gacha_special", Eggs(1, 1));
    EXPECT_EQ(Try("pet_gacha_special", Eggs(1, 1)), JNetResult::NotFreeGachaBoxTime);
    // Ten or eleven are never free.
    EXPECT_EQ(Try("pet_gacha_special", Eggs(11, 1)), JNetResult::NotFreeGachaBoxTime);
    Call("login");
    EXPECT_EQ(User("fcash"), 0);
}

// Over many eggs the rarities come out near the published rates.
TEST_F(PetEggs, RaritiesFollowThePublishedWeights) {
    SetGems(1'000'000);
    std::map<int, int> byRarity;
    for (int i = 0; i < 30; ++i) {
        Call("pet_gacha_normal", Eggs(10, 0));
        // The thousands of the pet id carry the rarity: 61001 / 1000 - 60 gives 1.
        for (const Value& pair : Reply["gacha_result"].Items())
            ++byRarity[pair[0].AsInt() / 1000 - 60];
    }
    EXPECT_EQ(byRarity[1] + byRarity[2], 300);
    // Two thirds are rarity 1.
    EXPECT_NEAR(byRarity[1], 200, 40);
}

} // namespace

namespace {

class WelcomeGacha : public ServerTest {};

TEST_F(WelcomeGacha, TenItemsComeEveryFifteenMinutesUpToAHundred) {
    // Even the first batch has to be waited for.
    EXPECT_EQ(Try("welcome_gacha", "{}"), JNetResult::OnCooltime);
    for (int batch = 1; batch <= 10; ++batch) {
        Wait(15 * 60'000);
        Call("welcome_gacha");
        EXPECT_EQ(Reply["events"]["wgc"], batch * 10);
        ASSERT_EQ(Reply["rewards"].Size(), 10);
        for (const Value& reward : Reply["rewards"].Items()) {
            const Value item = Reply["equipments"][reward["equipment_g"].AsText()];
            EXPECT_TRUE(item["grade"] == 1 || item["grade"] == 2) << ToText(item);
        }
        if (batch < 10) EXPECT_EQ(Try("welcome_gacha", "{}"), JNetResult::OnCooltime);
    }
    // A full interval passes first, so the cooltime cannot be what refuses the eleventh batch.
    Wait(15 * 60'000);
    EXPECT_EQ(Try("welcome_gacha", "{}"), JNetResult::AlreadyDone);
}

} // namespace
