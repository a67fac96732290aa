/*
 * Runs costume makings and scroll fusions against a test server and checks their price, their
 * refusals and what they leave behind. The fixture's helpers arrange pieces, costumes and
 * materials with test requests; Make then sends the making itself, and the tests compare its
 * result code, the Reply and the currencies. Reply is shared and holds the latest answer, so a
 * helper that logs in replaces it. Prices are mostly shown by giving exact amounts and finding
 * nothing left.
 */
#include "base/text/Parse.h"
#include "server/ServerTest.h"

namespace {

// Costume 80101 is the crow hood, made from the crow hood 40101 (a head piece); 90101 is a special costume of the
// head, made from any head piece and scrolls.
class Costumes : public ServerTest {
protected:
    // Refilled currencies keep gold and stones from being the reason of a refusal, except where a
    // test lowers the gold itself.
    Costumes() { Arrange("refill_resources"); }

    // Gives the player one piece and answers its id.
    std::string Piece(int eid, int grade, bool worn = false) {
        // A gift of no equipment is sent for its reply alone: the ids listed here count as old,
        // and the first id of the next reply that is not among them is the new piece.
        const Value before = Call("add_item_test", Format(R"({{"equipments": []}})"), true)["equipments"].Clone();
        Arrange("add_item_test",
                Format(R"({{"equipments": [{{"eid": {0}, "grade": {1}}}], "equip": {2}}})", eid, grade, int(worn)));
        for (const std::string& id : Reply["equipments"].Keys())
            if (!before.Has(id)) return id;
        // ADD_FAILURE records the failure without leaving the function, so an empty id is still
        // returned and the test runs on.
        ADD_FAILURE() << "no piece was added";
        return "";
    }

    void Own(int cid, int lv) { Arrange("add_costume", Format(R"({{"cids": [{0}], "lv": {1}}})", cid, lv)); }
    // Adds to the stock instead of setting it: 4'999 and then 1 make the 5'000 scrolls that level
    // 4 takes. The empty cids keep costumes out of the request.
    void Hold(int mid, int amount) {
        Arrange("add_costume", Format(R"({{"cids": [], "rids": [{0}], "ridnum": {1}}})", mid, amount));
    }

    JNetResult Make(int cid, const std::string& piece, bool normal = true) {
        return Try(normal ? "costume_upgrade" : "costume_upgrade_special",
                   Format(R"({{"cid": {0}, "eids": ["{1}"]}})", cid, piece));
    }

    // Logs in to see the stored state, so Reply is the login's afterwards and no longer that of
    // the making.
    bool StillOwns(const std::string& id) {
        Call("login");
        return Reply["equipments"].Has(id);
    }
    // A material that the reply does not list counts as 0.
    int Held(int mid) {
        Call("login");
        return Reply["costumes"]["res"][ToText(mid)].Or(0).AsInt();
    }
};

TEST_F(Costumes, MakingTheNextLevelTakesThePieceGoldAndStonesOfThePart) {
    const std::string piece = Piece(40101, 1);
    Call("login");
    // Read after the piece is given, so that only the making can move these amounts.
    const int64_t gold = User("gold"), stones = User("ms_1"), armour = User("ms_2");

    ASSERT_EQ(Make(80101, piece), JNetResult::Success);
    EXPECT_EQ(Reply["costumes"]["80101"]["lv"], 1);
    EXPECT_EQ(User("gold"), gold - 100'000);
    EXPECT_EQ(User("ms_1"), stones - 200);
    EXPECT_EQ(User("ms_2"), armour);
    EXPECT_FALSE(StillOwns(piece));

    // Level 2 takes a piece of grade 3.
    const std::string next = Piece(40101, 3);
    ASSERT_EQ(Make(80101, next), JNetResult::Success);
    EXPECT_EQ(Reply["costumes"]["80101"]["lv"], 2);
    // Counted from the start: 100'000 for level 1 and 300'000 more for level 2.
    EXPECT_EQ(User("gold"), gold - 400'000);
}

TEST_F(Costumes, AMakingThatCannotBeIsRefusedAndChangesNothing) {
    Own(80102, 1);
    // The worn piece has the kind and grade that level 1 takes, so being worn is all that speaks
    // against it; wrongGrade likewise fails by its grade alone.
    const std::string otherKind = Piece(40102, 3), wrongGrade = Piece(40101, 3), worn = Piece(40101, 1, true);
    const struct {
        int cid;
        std::string piece;
        bool normal;
        JNetResult result;
    } cases[] = {
        {80101, wrongGrade, true, JNetResult::StrangeEquipment}, // level 1 takes grade 1
        {80101, otherKind, true, JNetResult::StrangeEquipment},  // of the costume's own kind
        {80101, worn, true, JNetResult::StrangeEquipment},       // not what the hero wears
        {80101, "100000999999", true, JNetResult::NoItem},       // not somebody else's
        {90101, otherKind, true, JNetResult::NoItem},            // a special costume is not made so
        {80101, wrongGrade, false, JNetResult::NoItem},          // nor a normal one specially
        {91101, wrongGrade, true, JNetResult::NoItem},           // a limited one is never made
        {12345, wrongGrade, true, JNetResult::NoItem},
    };
    Call("login");
    const int64_t gold = User("gold");
    for (const auto& [cid, piece, normal, result] : cases)
        EXPECT_EQ(Make(cid, piece, normal), result) << cid << " " << piece;
    // The amounts are compared after a fresh login, so a charge made by a refused request would
    // show.
    Call("login");
    EXPECT_EQ(User("gold"), gold);
    EXPECT_TRUE(StillOwns(wrongGrade));
    EXPECT_TRUE(StillOwns(otherKind));
    EXPECT_FALSE(Reply["costumes"].Has("80101"));

    // One gold less than the 100'000 of level 1, with a piece that fits.
    Arrange("refill_resources", R"({"isallres": 0, "res_name": "gold", "resnum": 99999})");
    EXPECT_EQ(Make(80101, Piece(40101, 1)), JNetResult::ShortOfGold);
}

TEST_F(Costumes, LevelFourTakesCoinsScrollsAndMedalsAndNoLevelFollows) {
    Own(80101, 3);
    // The crow hood's coin is 50001 (the head's), then the scroll 51011 and the medal 50006 of level 4.
    Hold(50001, 20'000);
    // One scroll short, while coins and medals are complete: the refusal must leave those and the
    // piece alone, or the second try below could not succeed.
    Hold(51011, 4'999);
    Hold(50006, 500);
    const std::string piece = Piece(40101, 6);
    EXPECT_EQ(Make(80101, piece), JNetResult::ShortOfMythicRes);
    EXPECT_TRUE(StillOwns(piece));

    Hold(51011, 1);
    ASSERT_EQ(Make(80101, piece), JNetResult::Success);
    EXPECT_EQ(Reply["costumes"]["80101"]["lv"], 4);
    EXPECT_EQ(Reply["costumes"]["res"]["50001"], 0);
    EXPECT_EQ(Reply["costumes"]["res"]["51011"], 0);
    EXPECT_EQ(Reply["costumes"]["res"]["50006"], 0);
    // The piece is again of the grade that level 4 took, so the refusal comes from the costume's
    // level.
    EXPECT_EQ(Make(80101, Piece(40101, 6)), JNetResult::AlreadyDone);
}

TEST_F(Costumes, SpecialMakingOpensWithTheEliteBattlesAndTakesScrolls) {
    // Materials and piece are complete before the first try, which leaves the chapter as the only
    // obstacle.
    Hold(50000, 200);
    Hold(51001, 100);
    Hold(50005, 10);
    const std::string piece = Piece(40101, 2);                      // any head piece of grade 2
    EXPECT_EQ(Make(90101, piece, false), JNetResult::UnknownError); // locked

    Arrange("set_chapter", R"({"c1": 19, "c2": 1})");
    // Grade 2 is right here, so the part alone is wrong; the refusal takes no materials, as the
    // next making still finds its exact price.
    EXPECT_EQ(Make(90101, Piece(40102, 2), false), JNetResult::StrangeEquipment); // an armour piece
    ASSERT_EQ(Make(90101, piece, false), JNetResult::Success);
    EXPECT_EQ(Reply["costumes"]["90101"]["lv"], 1);
    EXPECT_EQ(Held(51001), 0);
    EXPECT_EQ(Held(50000), 0);
    EXPECT_EQ(Held(50005), 0);

    // A special costume ends at level 3, where the crow hood goes on to 4.
    Own(90101, 3);
    EXPECT_EQ(Make(90101, Piece(40101, 6), false), JNetResult::AlreadyDone);
}

TEST_F(Costumes, TenScrollsMakeOneMythicScrollWhoseKindTheServerDraws) {
    Hold(51001, 25);
    Hold(51002, 10);
    // 20 and 10 scrolls make 3 mythic ones, and 5 of the 25 stay. The request names 51011, but the
    // server may give other kinds.
    ASSERT_EQ(Try("fusion_costume_res",
                  R"({"use_mid": [51001, 51002], "use_num": [20, 10], "add_mid": [51011], "add_num": [3]})"),
              JNetResult::Success);
    EXPECT_EQ(Reply["costumes"]["res"]["51001"], 5);
    EXPECT_EQ(Reply["costumes"]["res"]["51002"], 0);
    int made = 0;
    // The draw cannot be foretold, so the test checks the range of kinds and the sum. None was
    // held before, so each stock equals what was made.
    for (const auto& [mid, count] : Reply["made"].Members()) {
        EXPECT_GE(ParseInt(mid), 51011);
        EXPECT_LE(ParseInt(mid), 51020);
        EXPECT_EQ(Reply["costumes"]["res"][mid], count);
        made += count.AsInt();
    }
    EXPECT_EQ(made, 3);
}

TEST_F(Costumes, ACombinationThatDoesNotAddUpIsRefused) {
    Hold(51001, 30);
    Hold(51011, 0);
    // Several requests look right if checked carelessly. 30 and 10 of the same scroll each fit the
    // 30 held, but together they are 40. In the last one, twice 9223372036854775807 plus 4 is 2
    // more than 2 to the power of 64, so a wrapping 64-bit sum would give 2, just what 20 scrolls
    // make.
    for (const char* request : {
             R"({"use_mid": [51001], "use_num": [15], "add_mid": [51011], "add_num": [1]})", // not ten at a time
             R"({"use_mid": [51001], "use_num": [40], "add_mid": [51011], "add_num": [4]})", // more than held
             R"({"use_mid": [51001], "use_num": [20], "add_mid": [51011], "add_num": [5]})", // more than it makes
             R"({"use_mid": [51011], "use_num": [10], "add_mid": [51012], "add_num": [1]})", // a mythic scroll
             R"({"use_mid": [51001, 51001], "use_num": [30, 10], "add_mid": [], "add_num": [4]})",
             R"({"use_mid": [51001], "use_num": [-10, 10], "add_mid": [], "add_num": [0]})",
             R"({"use_mid": [], "use_num": [], "add_mid": [], "add_num": []})",
             // Amounts whose sum no number holds.
             R"({"use_mid": [51001], "use_num": [20], "add_mid": [51011, 51012],
                 "add_num": [9223372036854775807, 9223372036854775807, 4]})",
         })
        EXPECT_NE(Try("fusion_costume_res", request), JNetResult::Success) << request;
    // Any refusal code passes above; what counts is that none of the requests used up a scroll.
    EXPECT_EQ(Held(51001), 30);
}

} // namespace
