/*
 * Tests the parts that the event boards share: drawing a free prize, reading and keeping the won
 * list, the highlight run before a prize is shown, the piece labels of the pet poster and the
 * slots of the bingo lines. The run is a routine that works through the Board interface, so a
 * probe component stands in for a page and records what it is told while the test lets time pass.
 */
#include "base/data/Value.h"
#include "engine/scene/Reflect.h"
#include "game/GameTest.h"
#include "game/events/draw/EventDrawBoard.h"
#include "game/events/wanted/UI_IconEventWantedItem.h"
#include "game/events/wanted/UI_PopupEventChoicePet.h"
#include "rules/events/EventBoardRules.h"

#include <algorithm>
#include <map>

namespace {

// A board of prizes that writes down each change of a highlight.
class BoardProbe : public Component, public EventDrawBoard::Board {
public:
    // The test fills Keys and Won, and the run reads them. Changes keeps the order of the calls,
    // Lit only the last state of each key.
    std::vector<int> Keys, Won;
    std::vector<std::pair<int, bool>> Changes;
    std::map<int, bool> Lit;

    std::vector<int> BoardKeys() const override { return Keys; }
    const std::vector<int>& WonKeys() const override { return Won; }
    void SetButtonsInteractable(bool) override {}
    void Highlight(int key, bool on) override {
        Changes.emplace_back(key, on);
        Lit[key] = on;
    }
};

} // namespace

// The macro stands at global scope, so the unnamed namespace is closed before it and opened again
// after it. BoardProbe is still found, since names of an unnamed namespace are visible in the
// scope around it.
COMPONENT(BoardProbe, Component)

namespace {

using DrawBoard = GameTest;

TEST_F(DrawBoard, TheRandomPrizeIsAFreeOneEachEquallyLikelyAndNoneWhenAllAreWon) {
    const std::vector<int> keys = {11, 12, 13, 14, 15};
    std::map<int, int> seen;
    // With 12 and 14 won, three keys share 2000 draws, about 667 each. The spread of such a count
    // is about 21, so a margin of 90 hardly ever fails by chance.
    for (int i = 0; i < 2000; ++i)
        ++seen[EventDrawBoard::GetRandIndex(keys, {12, 14})];
    // Checked before the loop below, whose seen[key] would insert a missing key and hide its
    // absence.
    EXPECT_EQ(seen.size(), 3u);
    for (int key : {11, 13, 15})
        EXPECT_NEAR(seen[key], 667, 90) << key;
    EXPECT_EQ(EventDrawBoard::GetRandIndex(keys, {11, 12, 13, 15}), 14);
    EXPECT_EQ(EventDrawBoard::GetRandIndex(keys, keys), -1);
    EXPECT_EQ(EventDrawBoard::GetRandIndex({}, {}), -1);
}

TEST_F(DrawBoard, TheWonListStaysAscending) {
    std::vector<int> won;
    for (int key : {7, 3, 9, 1})
        EventDrawBoard::AddSorted(won, key);
    EXPECT_EQ(won, (std::vector<int>{1, 3, 7, 9}));
    // A number written as a string is accepted, so "5" is read as 5; an absent value gives an
    // empty list.
    EXPECT_EQ(EventDrawBoard::ReadList(Value::Parse(R"([3, "5", 8])")), (std::vector<int>{3, 5, 8}));
    EXPECT_TRUE(EventDrawBoard::ReadList(Value()).empty());
    // A list that is not one, or an entry that is no number, is the server's fault and is not read as fewer prizes.
    for (const char* flaw : {R"({"1": 3})", "7", R"([3, "x"])", "[3, null]"})
        EXPECT_ANY_THROW(EventDrawBoard::ReadList(Value::Parse(flaw))) << flaw;
}

// With the draw's values the run lights eleven random prizes, 0.07 s each with as long a gap, then flickers the
// target twice and leaves it lit.
TEST_F(DrawBoard, TheHighlightRunLightsOnlyFreePrizesAndEndsOnTheTarget) {
    const Ref<BoardProbe> board = SceneObject::Create("board")->AddComponent<BoardProbe>();
    board->Keys = {1, 2, 3, 4, 5, 6};
    board->Won = {2, 5};
    // One light and its gap take 0.14 s, so eleven rounds, 1.54 s, are the first to cover the 1.5
    // s asked for. The run is therefore still going at 1.2 s and over by 2.2 s.
    const RoutineHandle run = board->StartRoutine(EventDrawBoard::ChooseRandom(board.Get(), 1.5f, 0.07f, 2, 4));
    RunSeconds(1.2f);
    EXPECT_TRUE(run);
    RunSeconds(1.0f);
    EXPECT_FALSE(run);

    ASSERT_EQ(board->Changes.size(), 11u * 2 + 2 * 2);
    // Changes come in pairs: each prize goes dark before the next lights up, so two are never lit
    // together.
    for (int i = 0; i < 22; i += 2) {
        const auto [key, on] = board->Changes[i];
        EXPECT_TRUE(on);
        EXPECT_EQ(board->Changes[i + 1], std::make_pair(key, false));
        EXPECT_FALSE(std::ranges::count(board->Won, key)) << key << " is won already";
    }
    // The flicker starts with off, so its two rounds are off, on, off, on, and the target ends
    // lit.
    EXPECT_EQ(board->Changes[22], std::make_pair(4, false));
    EXPECT_EQ(board->Changes.back(), std::make_pair(4, true));
    EXPECT_TRUE(board->Lit[4]);
}

// No free prize means nothing to light, and the target -1 means nothing to flicker, so the probe
// must record no call at all.
TEST_F(DrawBoard, AHighlightRunOnAFullBoardOrWithoutATargetOnlyWaits) {
    const Ref<BoardProbe> board = SceneObject::Create("board")->AddComponent<BoardProbe>();
    board->Keys = {1, 2};
    board->Won = {1, 2};
    board->StartRoutine(EventDrawBoard::ChooseRandom(board.Get(), 1.5f, 0.07f, 3, -1));
    RunSeconds(2.5f);
    EXPECT_TRUE(board->Changes.empty());
}

TEST_F(DrawBoard, ThePetPosterGivesPiecesByThePetsRarity) {
    const std::pair<int, std::string> labels[] = {{1, "x50"}, {2, "x30"}, {3, "x10"}, {4, "x5"},
                                                  {5, "x2"},  {0, ""},    {6, ""}};
    for (const auto& [rare, label] : labels)
        EXPECT_EQ(UI_IconEventWantedItem::BonusLabel(rare), label) << rare;
    // Pets 61001 and 65001 of the table have rarities 1 and 5; an unknown pet has none.
    EXPECT_EQ(UI_PopupEventChoicePet::GetCount(61001), "x50");
    EXPECT_EQ(UI_PopupEventChoicePet::GetCount(65001), "x2");
    // The fallback differs from the label's: an unknown rarity gives an empty text there, an
    // unknown pet "x0" here.
    EXPECT_EQ(UI_PopupEventChoicePet::GetCount(12345), "x0");
}

TEST_F(DrawBoard, TheBingoLinesAreTheRowsTheDiagonalsAndTheColumns) {
    using EventBoardRules::BingoLineSlots;
    EXPECT_EQ(BingoLineSlots(0), (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(BingoLineSlots(4), (std::array<int, 5>{20, 21, 22, 23, 24}));
    EXPECT_EQ(BingoLineSlots(5), (std::array<int, 5>{0, 6, 12, 18, 24}));
    EXPECT_EQ(BingoLineSlots(6), (std::array<int, 5>{4, 8, 12, 16, 20}));
    EXPECT_EQ(BingoLineSlots(7), (std::array<int, 5>{0, 5, 10, 15, 20}));
    EXPECT_EQ(BingoLineSlots(11), (std::array<int, 5>{4, 9, 14, 19, 24}));
}

} // namespace
