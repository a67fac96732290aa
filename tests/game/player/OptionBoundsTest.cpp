// The options file holds each member to what the screens that set it can set: a member beyond that is not the game's
// own and takes its default, while the rest of the file, and the ends of every range, read back as they were stored.
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "game/AccountTest.h"
#include "game/framework/EditedSave.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"
#include "game/ui/JApp.h"

#include <gtest/gtest.h>

using Common::JData;

namespace {

struct Edit {
    const char* member;
    std::string json;
};

class OptionBounds : public AccountTest {
protected:
    static OptionData& Options() { return JOption::Instance->Option; }
    // A choice that the player made, which a fresh start loses.
    static void SaveChosen() {
        Options().bgm = 0.25f;
        Options().effect = 0.5f;
        JOption::Instance->Save();
    }
    static void StoreEdited(const Edit& edit) {
        ::StoreEdited(JOption::GetSaveFilePath(), true, edit.member, Value::Parse(edit.json));
    }
    static bool KeepsChoiceWith(const Edit& edit) {
        SaveChosen();
        StoreEdited(edit);
        JOption::Instance->Load();
        return edit.member == std::string("bgm") ? Options().effect == 0.5f : Options().bgm == 0.25f;
    }
    // The options as the next save writes them.
    static Value Saved() {
        JOption::Instance->Save();
        return *JData::_LoadJsonFile<Value>(JOption::GetSaveFilePath(), true, true);
    }
    // The member as a new record has it, laid out as the first frame lays it out.
    static bool HoldsDefault(const Edit& edit) {
        const OptionData loaded = Options();
        const Value stored = Saved();
        Options() = OptionData();
        Options().lang = loaded.lang;
        Options().skillPositionList = {JOption::DefaultSkillPos_1, JOption::DefaultSkillPos_2};
        const Value fresh = Saved();
        Options() = loaded;
        return stored[edit.member] == fresh[edit.member];
    }
};

std::string Later(int64_t milliseconds) {
    return ToText(Clock::NowMs() + milliseconds);
}

std::string PlaceJson(Vec2 place) {
    return Format(R"({{"x": {0}, "y": {1}}})", place.X, place.Y);
}

constexpr int64_t Days = 24 * 3'600'000;

// The later of the device's clock and the server's.
int64_t Now() {
    return JServerTime::CountedInstant(INT64_MAX);
}

// Made in the test, whose clock is the game's.
std::vector<Edit> Outside() {
    return {
        {"skillSizeList", "[1e30, 1e30]"},
        {"skillSizeList", "[0.49, 1]"},
        {"skillSizeList", "[1, 1.6]"},
        {"skillSizeList", "[1, 1, 1]"},
        {"skillSizeList", "[0, 1]"},
        {"skillPositionList", R"([{"x": 1e30, "y": 1e30}, {"x": -135, "y": 135}])"},
        {"skillPositionList", R"([{"x": -135, "y": -1}, {"x": -135, "y": 135}])"},
        {"skillPositionList", R"([{"x": -135, "y": 335}, {"x": -135, "y": 135}, {"x": -135, "y": 535}])"},
        {"skillPosition", R"({"x": 10, "y": 135})"},
        {"joystickPosition", R"({"x": -1e30, "y": 175})"},
        {"joystickPosition", R"({"x": 175, "y": -1})"},
        {"joystickSensitive", "1e30"},
        {"joystickSensitive", "0.05"},
        {"joystickSensitive", "2.1"},
        {"ButtonTransparency", "91"},
        {"ButtonTransparency", "-1"},
        {"ButtonTransparency", "2147483647"},
        {"joystick", "3"},
        {"joystick", "-1"},
        {"diagonalType", "2"},
        {"handed", "7"},
        {"bgm", "-3"},
        {"bgm", "1.5"},
        {"effect", "-0.1"},
        {"TransparencyMissileIdx", "99"},
        {"TransparencyMissileIdx", "-1"},
        {"equipInvenSortIndex", "99"},
        {"equipInvenSortIndex", "3"},
        {"equipInvenSortIndex", "-2"},
        {"lastPlayAbyssFloor", "100000"},
        {"lastPlayAbyssFloor", "-2"},
        {"IsTutorialExplanList", "[1, 2, 1]"},
        {"IsTutorialExplanList", "[0]"},
        {"autoUpgradePosNumSelectList", "[1, 0, 1, 1, 1, 1, 1, 0]"},
        {"autoUpgradePosNumSelectList", "[2]"},
        {"autoUpgradeGradeSelectList", "[1, 1, 1, 1, 1, 1]"},
        {"autoUpgradeGradeSelectList", "[-1]"},
        {"AutoUpgradeCostumeMaterial", "[true, true, true, true, true, true, true, true, true, true, true]"},
        {"latestSelectPetIDForEvent", "-1"},
        {"IsOpenPackagePromotion", "-5"},
        {"PresetName", R"(["", "", "", "", "Dawn", "", "", "", "", "", ""])"},
        {"PresetName", R"(["", "", "", "", "a b", "", "", "", "", ""])"},
        {"PresetName", R"(["", "", "", "", "x", "", "", "", "", ""])"},
        {"PresetName", R"(["", "", "", "", "abcdefghijklm", "", "", "", "", ""])"},
        {"LoginType", R"("admin")"},
        {"GuestUID", "\"" + std::string(129, 'a') + "\""},
        {"lastReviewAt", "-1"},
        {"lastFreeGachaStartAt", "-5"},
        {"lastPromotionGoldAt", "-1"},
    };
}

TEST_F(OptionBounds, AValueThatNoScreenSetsCostsOnlyItsMember) {
    for (const Edit& edit : Outside()) {
        EXPECT_TRUE(KeepsChoiceWith(edit)) << edit.member << " " << edit.json;
        EXPECT_TRUE(HoldsDefault(edit)) << edit.member << " " << edit.json;
    }
    EXPECT_TRUE(Logged("option holds what the game never writes in"));
    EXPECT_FALSE(Logged("option: it holds values out of range"));

    // A language of no list takes the device's, as a new record does.
    for (const char* language : {R"("xx")", R"("../en")"}) {
        EXPECT_TRUE(KeepsChoiceWith({"lang", language}));
        EXPECT_EQ(Options().lang, OrvikTrans::Localization());
    }
}

// A clock set back, or the server's clock that the device lags, leaves instants ahead of the clocks: each counts as
// now, and the free draw's timer keeps what was played before the quit.
TEST_F(OptionBounds, AnInstantAheadOfTheClocksCountsAsNow) {
    for (const char* member : {"lastPromotionMonthlyAt", "lastVoteEventAt", "lastPromotionWelcomeAt",
                               "lastPromotionLimitedAt", "lastReviewAt", "lastAppQuitAt"}) {
        for (const std::string& ahead :
             {Later(2 * Days), std::string("4102444800000"), std::string("9223372036854775807")}) {
            EXPECT_TRUE(KeepsChoiceWith({member, ahead})) << member << " " << ahead;
            EXPECT_EQ(Saved()[member].AsInt64(), Now()) << member << " " << ahead;
        }
    }
    SaveChosen();
    StoreEdited({"lastFreeGachaStartAt", Later(2 * Days - 600'000)});
    StoreEdited({"lastAppQuitAt", Later(2 * Days)});
    JOption::Instance->Load();
    EXPECT_EQ(Options().bgm, 0.25f);
    EXPECT_EQ(Options().lastAppQuitAt, Now());
    EXPECT_EQ(Options().lastFreeGachaStartAt, Now() - 600'000);
    EXPECT_FALSE(Logged("option"));
}

// The ends of the sliders, the last choice of each list, and instants of now: a device's clock may also lag the
// server's, which wrote some of them, by up to a day.
std::vector<Edit> Inside() {
    return {
        {"skillSizeList", "[0.5, 1.5]"},
        {"skillSizeList", "[0, 0]"},
        {"skillPositionList", R"([{"x": -1145, "y": 620}, {"x": 0, "y": 0}])"},
        {"joystickPosition", R"({"x": 1100, "y": 600})"},
        {"joystickSensitive", "0.1"},
        {"joystickSensitive", "2"},
        {"ButtonTransparency", "90"},
        {"joystick", "2"},
        {"diagonalType", "1"},
        {"effect", "0"},
        {"TransparencyMissileIdx", "2"},
        {"equipInvenSortIndex", "2"},
        {"lastPlayAbyssFloor", "252"},
        {"IsTutorialExplanList", "[12, 10, 11, 1]"},
        {"autoUpgradePosNumSelectList", "[1, 0, 1, 1, 1, 1, 0]"},
        {"autoUpgradeGradeSelectList", "[1, 1, 0, 0, 1]"},
        {"PresetName", R"(["", "", "", "", "새벽12", "", "", "", "", "abcdefghijkl"])"},
        {"LoginType", R"("guest")"},
        {"GuestUID", R"("4f1c0d2e9a")"},
        {"lastAppQuitAt", Later(0)},
        {"lastVoteEventAt", Later(-Days / 2)},
    };
}

TEST_F(OptionBounds, WhatTheScreensSetReadsBackAsItWasStored) {
    for (const Edit& edit : Inside())
        EXPECT_TRUE(KeepsChoiceWith(edit)) << edit.member << " " << edit.json;
    EXPECT_FALSE(Logged("option: it holds values out of range"));
}

// A layout made in a wider or taller window than this one is kept as the player set it, and laid out for this window:
// what lies beyond its far edges comes in just far enough to show whole, and what fits stays where it was set.
TEST_F(OptionBounds, ALayoutOfAnotherWindowIsKeptAndLaidOutForThisOne) {
    const float width = Common::JApp::GetRealWidth(), height = Common::JApp::GetRealHeight();
    const float margin = JOption::FarEdgeMargin;
    const Vec2 wide(-width - 300, 300), tall(-200, height + 10), near(-200, 300);
    SaveChosen();
    StoreEdited({"skillPositionList", "[" + PlaceJson(wide) + ", " + PlaceJson(tall) + "]"});
    StoreEdited({"joystickPosition", PlaceJson(Vec2(width + 10, 175))});
    JOption::Instance->Load();
    EXPECT_EQ(Options().bgm, 0.25f);
    EXPECT_EQ(Options().skillPositionList, (std::vector<Vec2>{wide, tall}));
    EXPECT_EQ(Options().joystickPosition, Vec2(width + 10, 175));
    EXPECT_EQ(JOption::SkillPlaceOnScreen(wide), Vec2(margin - width, 300));
    EXPECT_EQ(JOption::SkillPlaceOnScreen(tall), Vec2(-200, height - margin));
    EXPECT_EQ(JOption::SkillPlaceOnScreen(near), near);
    EXPECT_EQ(JOption::StickPlaceOnScreen(Options().joystickPosition), Vec2(width - margin, 175));
    EXPECT_EQ(JOption::StickPlaceOnScreen(Vec2(175, 175)), Vec2(175, 175));

    // The next save, from any screen, writes the places as they were set.
    JOption::Instance->Save();
    JOption::Instance->Load();
    EXPECT_EQ(Options().skillPositionList, (std::vector<Vec2>{wide, tall}));
}

} // namespace
