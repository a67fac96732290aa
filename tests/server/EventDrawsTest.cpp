/*
 * Plays the three draw boards of the limited events on a test server and checks prices, prizes,
 * the change to the next board and the end of the last one. A test fills the event's currency,
 * draws, and reads the prize from Reply or the stored counters through Values, which logs in and
 * so replaces Reply. Prizes come in an unknown order, so the tests collect them and check sets,
 * sums and counts.
 */
#include "server/ServerTest.h"

#include <algorithm>
#include <set>

namespace {

// The draw boards of content/server/events.json: the Smeltry board pays event balls, the wanted board posters and
// the bingo board bingo_dungeon's coins, 10 a draw.
class DrawBoard : public ServerTest {
protected:
    // Sets the currency to the amount, dropping what was left. It goes by the event's name, while
    // the values have their own: drop_gball fills "gball", oh_my_pet "wanted_paper" and
    // bingo_dungeon "bingo_coin".
    void Fill(const std::string& event, int amount) {
        Arrange("refill_event", Value::Object({{"event_name", event}, {"rvalue", amount}}));
    }
    JNetResult Draw(const std::string& event, int pet = 0) {
        return Try("event_gacha", Value::Object({{"event_name", event}, {"adder_id", pet}}));
    }
    JNetResult Reset(const std::string& event) {
        return Try("init_event_gacha", Value::Object({{"event_name", event}}));
    }
    // Bingo goes by two names: numbers are drawn under bingo_dungeon, while lines are claimed and
    // boards skipped under bingo_quest.
    JNetResult ClaimLine(int line) {
        return Try("event_quest_reward", Value::Object({{"event_name", "bingo_quest"}, {"idx", line}}));
    }
    // Logs in, so anything still needed from a draw's Reply must be read before this call.
    Value Values() { return Call("login")["limited_event_value"]; }
};

constexpr int SmeltryPrizes = 16, WantedPrizes = 9;

TEST_F(DrawBoard, ASmeltryDrawCostsTenBallsAndWinsEachPrizeOfTheBoardOnce) {
    // One ball short of a draw: the refusal must leave the balls, the board and the gold as they
    // were.
    Fill("drop_gball", 9);
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    EXPECT_EQ(Draw("drop_gball"), JNetResult::ShortOfEventEnergy);
    EXPECT_EQ(Values()["gball"].AsInt(), 9);
    EXPECT_EQ(Values()["gball_won"].Size(), 0);
    EXPECT_EQ(Call("login")["user"]["gold"].AsInt64(), gold);

    Fill("drop_gball", 10 * SmeltryPrizes);
    std::set<int> won;
    // Stops one prize before the end, so that the change of boards can be seen in a single draw.
    for (int i = 0; i < SmeltryPrizes - 1; ++i) {
        ASSERT_EQ(Draw("drop_gball"), JNetResult::Success);
        const int idx = Reply["idx"].AsInt();
        EXPECT_GE(idx, 11);
        EXPECT_LE(idx, 26);
        EXPECT_TRUE(won.insert(idx).second) << idx << " was won twice on one board";
        EXPECT_EQ(Reply["rewards"].Size(), 1);
        EXPECT_EQ(Reply["limited_event_value"]["gball"].AsInt(), 10 * (SmeltryPrizes - 1 - i));
    }
    EXPECT_EQ(Values()["gball_won"].Size(), SmeltryPrizes - 1);
    // The counter may be missing until a first board is finished, hence the default of 0.
    EXPECT_EQ(Values()["gball_counts"]["init_count"].Or(0).AsInt(), 0);
    // The last prize of the board begins the second one.
    ASSERT_EQ(Draw("drop_gball"), JNetResult::Success);
    EXPECT_FALSE(won.contains(Reply["idx"].AsInt()));
    EXPECT_EQ(Reply["limited_event_value"]["gball_counts"]["init_count"].AsInt(), 1);
    EXPECT_EQ(Reply["limited_event_value"]["gball_won"].Size(), 0);
    EXPECT_EQ(Reply["limited_event_value"]["gball"].AsInt(), 0);
}

TEST_F(DrawBoard, FourResetsMakeTheLastBoardAndAFullLastBoardEndsTheDraws) {
    // Balls for 18 draws: one before the resets, sixteen on the last board and one left over, so
    // that the final refusal cannot come from a lack of balls.
    Fill("drop_gball", 10 * (SmeltryPrizes + 2));
    ASSERT_EQ(Draw("drop_gball"), JNetResult::Success);
    for (int r = 1; r <= 4; ++r) {
        ASSERT_EQ(Reset("drop_gball"), JNetResult::Success);
        EXPECT_EQ(Reply["limited_event_value"]["gball_counts"]["init_count"].AsInt(), r);
        EXPECT_EQ(Reply["limited_event_value"]["gball_won"].Size(), 0);
    }
    // The count stands at 4, which makes this the last board, and it cannot be reset.
    EXPECT_EQ(Reset("drop_gball"), JNetResult::AlreadyDone);
    for (int i = 1; i < SmeltryPrizes; ++i)
        ASSERT_EQ(Draw("drop_gball"), JNetResult::Success);
    const int balls = Values()["gball"].AsInt();
    EXPECT_EQ(Draw("drop_gball"), JNetResult::Success); // the sixteenth prize of the last board, which stays won
    // Earlier boards were emptied by their last prize; this one keeps all sixteen, and that is
    // what ends the draws.
    EXPECT_EQ(Reply["limited_event_value"]["gball_won"].Size(), SmeltryPrizes);
    EXPECT_EQ(Draw("drop_gball"), JNetResult::AlreadyDone);
    EXPECT_EQ(Values()["gball"].AsInt(), balls - 10);
    EXPECT_EQ(Values()["gball_won"].Size(), SmeltryPrizes);
}

// Row 11 is a legendary box once over the event; after that it gives its substitute, a heroic box.
TEST_F(DrawBoard, ALimitedPrizeGivesItsSubstituteOnceItsLimitIsReached) {
    Fill("drop_gball", 10 * SmeltryPrizes * 2);
    std::vector<int> grades;
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < SmeltryPrizes; ++i) {
            ASSERT_EQ(Draw("drop_gball"), JNetResult::Success);
            // Row 11 may come at any point of a board but comes once on each, so two full boards
            // give two grades in order.
            if (Reply["idx"].AsInt() != 11) continue;
            // The reward holds the id of the item, and its grade stands among the reply's
            // equipments.
            const std::string item = Reply["rewards"][0]["equipment_g"].AsText();
            grades.push_back(Reply["equipments"][item]["grade"].AsInt());
        }
    }
    EXPECT_EQ(grades, (std::vector<int>{5, 4}));
    // The substitute counts as well: the row was won twice, though the legendary box came once.
    EXPECT_EQ(Values()["gball_counts"]["11"].AsInt(), 2);
}

TEST_F(DrawBoard, TheWantedBoardNeedsAChosenPetUntilThePetPosterIsWonAndGivesItsPiecesOnce) {
    Fill("oh_my_pet", 10 * WantedPrizes * 2);
    EXPECT_EQ(Draw("oh_my_pet"), JNetResult::SyncError); // no pet chosen
    EXPECT_EQ(Draw("oh_my_pet", 12345), JNetResult::SyncError);
    EXPECT_EQ(Values()["wanted_paper"].AsInt(), 10 * WantedPrizes * 2);

    bool posterWon = false;
    for (int i = 0; i < WantedPrizes; ++i) {
        // The pet is needed only until its poster, row 3, is won; after that 0 is accepted.
        ASSERT_EQ(Draw("oh_my_pet", posterWon ? 0 : 61001), JNetResult::Success) << i;
        if (Reply["idx"].AsInt() != 3) continue;
        posterWon = true;
        // Pet and pieces share one number, with the pieces in the last two digits: 6100150 is 50
        // pieces of pet 61001.
        EXPECT_EQ(Reply["rewards"][0]["pet"].AsInt(), 61001 * 100 + 50); // a pet of rarity 1 gives 50 pieces
        EXPECT_EQ(Reply["pets"]["61001"]["exp"].AsInt(), 50);
    }
    EXPECT_TRUE(posterWon);
    EXPECT_EQ(Values()["wanted_pets"].AsList<int>(), std::vector<int>{61001});
    // On the next board the pet that was won cannot be chosen again.
    EXPECT_EQ(Draw("oh_my_pet", 61001), JNetResult::SyncError);
    // The ninth draw already began the second board; the refused choice did not change that.
    EXPECT_EQ(Values()["wanted_counts"]["init_count"].AsInt(), 1);
    EXPECT_EQ(Draw("oh_my_pet", 63001), JNetResult::Success);
}

// Bingo lines: 0-4 rows, 5 and 6 diagonals, 7-11 columns.
TEST_F(DrawBoard, ABingoLinePaysOnceAllItsNumbersAreDrawn) {
    Fill("bingo_dungeon", 10 * 25);
    EXPECT_EQ(ClaimLine(0), JNetResult::SyncError);
    std::vector<int> order;
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(Draw("bingo_dungeon"), JNetResult::Success);
        order.push_back(Reply["idx"].AsInt());
        EXPECT_EQ(Reply["rewards"].Size(), 1);
    }
    std::vector<int> sorted = order;
    // Sorted, the 25 draws must read 1 to 25, so no number came twice and none was left out.
    std::ranges::sort(sorted);
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(sorted[n - 1], n);
    // The coins are used up too, yet the answer is AlreadyDone and not ShortOfEventEnergy: a full
    // board is noticed before the price.
    EXPECT_EQ(Draw("bingo_dungeon"), JNetResult::AlreadyDone);
    EXPECT_EQ(Values()["bingo_coin"].AsInt(), 0);

    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    ASSERT_EQ(ClaimLine(0), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["gold"].AsInt(), 20000);
    EXPECT_EQ(User("gold"), gold + 20000);
    EXPECT_EQ(ClaimLine(0), JNetResult::AlreadyDone);
    // The twelve lines are numbered 0 to 11, so 12 does not exist.
    EXPECT_EQ(ClaimLine(12), JNetResult::NoItem);
    for (int k = 1; k < 11; ++k)
        ASSERT_EQ(ClaimLine(k), JNetResult::Success) << k;
    // Eleven lines are paid and the board stays; drawing all numbers does not finish it, only
    // claiming the last line does.
    EXPECT_EQ(Values()["bingo_board"]["bgc"].AsInt(), 1);
    // The twelfth line finishes the board, and the second one begins.
    ASSERT_EQ(ClaimLine(11), JNetResult::Success);
    const Value board = Reply["limited_event_value"]["bingo_board"];
    EXPECT_EQ(board["bgc"].AsInt(), 2);
    EXPECT_EQ(board["bb"].Size(), 0);
    EXPECT_EQ(board["line"].AsList<int>(), std::vector<int>(12, 0));
}

TEST_F(DrawBoard, ABingoLineCountsItsDrawnNumbersAndASkipCostsThirtyCoinsUpToTheFifthBoard) {
    // One coin less than a skip costs.
    Fill("bingo_dungeon", 29);
    EXPECT_EQ(Reset("bingo_quest"), JNetResult::ShortOfEventEnergy);
    EXPECT_EQ(Values()["bingo_board"]["bgc"].AsInt(), 1);
    EXPECT_EQ(Reset("bingo_dungeon"), JNetResult::NoItem); // the board is bingo_quest's

    // One draw at 10 and four skips at 30, which the 0 coins further down confirm.
    Fill("bingo_dungeon", 10 + 30 * 4);
    ASSERT_EQ(Draw("bingo_dungeon"), JNetResult::Success);
    const int slot = Reply["idx"].AsInt() - 1;
    const std::vector<int> lines = Reply["limited_event_value"]["bingo_board"]["line"].AsList<int>();
    // The number counts on its row and its column, and on a diagonal when it lies on one.
    EXPECT_EQ(lines[slot / 5], 1);
    EXPECT_EQ(lines[7 + slot % 5], 1);
    EXPECT_EQ(lines[5], slot % 6 == 0 ? 1 : 0);
    // Slots 4, 8, 12, 16 and 20 lie on this diagonal. 0 and 24 divide by 4 as well but are corners
    // of the other one, so they are left out.
    EXPECT_EQ(lines[6], slot % 4 == 0 && slot > 0 && slot < 24 ? 1 : 0);

    // A skip needs no finished line: the first leaves a board with one number drawn, the others
    // leave empty ones.
    for (int b = 2; b <= 5; ++b) {
        ASSERT_EQ(Reset("bingo_quest"), JNetResult::Success);
        EXPECT_EQ(Reply["limited_event_value"]["bingo_board"]["bgc"].AsInt(), b);
        EXPECT_EQ(Reply["limited_event_value"]["bingo_board"]["bb"].Size(), 0);
    }
    EXPECT_EQ(Values()["bingo_coin"].AsInt(), 0);
    // The coins would pay for another skip, so it is the fifth board that refuses, and it keeps
    // the 30.
    Fill("bingo_dungeon", 30);
    EXPECT_EQ(Reset("bingo_quest"), JNetResult::AlreadyDone);
    EXPECT_EQ(Values()["bingo_coin"].AsInt(), 30);
}

TEST_F(DrawBoard, EventsWithoutABoardRefuseDraws) {
    EXPECT_EQ(Draw("use_energy"), JNetResult::NoItem);
    EXPECT_EQ(Reset("miracle_drop"), JNetResult::NoItem);
}

} // namespace
