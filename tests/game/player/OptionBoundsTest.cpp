// The options file holds each member to what the screens that set it can set: a file beyond that is not the game's
// own and starts afresh, as an unreadable one does, while the ends of every range read back as they were stored.
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "game/AccountTest.h"
#include "game/framework/EditedSave.h"
#include "game/framework/data/JData.h"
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
        JOption::Instance->Save();
    }
    static void StoreEdited(const Edit& edit) {
        ::StoreEdited(JOption::GetSaveFilePath(), true, edit.member, Value::Parse(edit.json));
    }
    static bool KeepsChoiceWith(const Edit& edit) {
        SaveChosen();
        StoreEdited(edit);
        JOption::Instance->Load();
        return Options().bgm == 0.25f;
    }
};

std::string Later(int64_t milliseconds) {
    return ToText(Clock::NowMs() + milliseconds);
}

std::string PlaceJson(Vec2 place) {
    return Format(R"({{"x": {0}, "y": {1}}})", place.X, place.Y);
}

constexpr int64_t Days = 24 * 3'600'000;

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
        {"lastPromotionMonthlyAt", "4102444800000"}, // the year 2100
        {"lastFreeGachaStartAt", "9223372036854775807"},
        {"lastAppQuitAt", Later(2 * Days)},
        {"lastVoteEventAt", Later(2 * Days)},
        {"lastPromotionWelcomeAt", Later(2 * Days)},
        {"lastPromotionLimitedAt", Later(2 * Days)},
        {"lastPromotionGoldAt", "-1"},
    };
}

TEST_F(OptionBounds, AValueThatNoScreenSetsStartsTheOptionsAfresh) {
    for (const Edit& edit : Outside())
        EXPECT_FALSE(KeepsChoiceWith(edit)) << edit.member << " " << edit.json;
    EXPECT_TRUE(Logged("option: it holds values out of range"));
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
        {"lastVoteEventAt", Later(Days / 2)},
    };
}

TEST_F(OptionBounds, WhatTheScreensSetReadsBackAsItWasStored) {
    for (const Edit& edit : Inside())
        EXPECT_TRUE(KeepsChoiceWith(edit)) << edit.member << " " << edit.json;
    EXPECT_FALSE(Logged("option: it holds values out of range"));
}

// A layout made on a wider screen than this one: what lies beyond its edges takes its default place, and the rest of
// the options stay.
TEST_F(OptionBounds, ControlsBeyondTheScreensEdgesTakeTheirDefaultPlaces) {
    const float width = Common::JApp::GetRealWidth(), height = Common::JApp::GetRealHeight();
    const Vec2 nearPlaces[] = {{-200, 300}, {-400, 300}};
    for (const std::string& skills :
         {PlaceJson(Vec2(-width - 10, 300)), PlaceJson(Vec2(-200, height + 10)), PlaceJson(nearPlaces[0])}) {
        SaveChosen();
        StoreEdited({"skillPositionList", "[" + skills + ", " + PlaceJson(nearPlaces[1]) + "]"});
        StoreEdited({"joystickPosition", PlaceJson(Vec2(width + 10, 175))});
        JOption::Instance->Load();
        const bool fits = skills == PlaceJson(nearPlaces[0]);
        EXPECT_EQ(Options().bgm, 0.25f);
        EXPECT_EQ(Options().joystickPosition, OptionData().joystickPosition) << skills;
        EXPECT_EQ(Options().skillPositionList.at(0), fits ? nearPlaces[0] : JOption::DefaultSkillPos_1) << skills;
        EXPECT_EQ(Options().skillPositionList.at(1), fits ? nearPlaces[1] : JOption::DefaultSkillPos_2) << skills;
    }
}

} // namespace
