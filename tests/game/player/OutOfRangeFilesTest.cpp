// Local files that read well but hold what the game never writes: an index past its list, a list too short for its
// readers. Such a member takes its default, a file of nothing else starts afresh as an unreadable one does, and a file
// that the game wrote reads as it was.
#include "base/data/Value.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "game/AccountTest.h"
#include "game/framework/EditedSave.h"
#include "game/framework/data/JData.h"
#include "game/lobby/UI_Lobby.h"
#include "game/player/Loadouts.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/options/JOption.h"

#include <gtest/gtest.h>

using Common::JData;

namespace {

struct Edit {
    const char* member;
    const char* json;
};

class OutOfRangeFiles : public AccountTest {
protected:
    // The file as the game writes it, with one member of its record replaced.
    static void StoreEdited(const std::string& path, bool soft, const Edit& edit) {
        ::StoreEdited(path, soft, edit.member, Value::Parse(edit.json));
    }
    static OptionData& Options() { return JOption::Instance->Option; }
    // Settings that a player has made, for the file to hold.
    static void SaveChosenOptions() {
        Options().bgm = 0.25f;
        Options().equippedPresetIdx = 4;
        Options().PresetName[4] = "Night";
        JOption::Instance->Save();
    }
};

// Each member that the screens never write takes its default; the player's other settings stay.
const Edit OptionEdits[] = {
    {"equippedPresetIdx", "5"},  {"equippedPresetIdx", "12"},
    {"equippedPresetIdx", "-2"}, {"skillPositionList", R"([{"x": 1, "y": 2}])"},
    {"skillPositionList", "[]"}, {"skillSizeList", "[1]"},
    {"joystickSensitive", "0"},  {"joystickSensitive", "-1"},
};

TEST_F(OutOfRangeFiles, OptionsKeepWhatTheScreensWrote) {
    for (const Edit& edit : OptionEdits) {
        SaveChosenOptions();
        StoreEdited(JOption::GetSaveFilePath(), true, edit);
        JOption::Instance->Load();
        EXPECT_EQ(Options().bgm, 0.25f) << edit.member << " " << edit.json;
        EXPECT_EQ(Options().PresetName.at(4), "Night") << edit.member << " " << edit.json;
        EXPECT_EQ(Count(Options().skillPositionList), OptionData::SkillButtonCount);
        EXPECT_EQ(Count(Options().skillSizeList), OptionData::SkillButtonCount);
    }
    EXPECT_EQ(Options().equippedPresetIdx, 4);
    for (const char* names : {R"(["a", "b", "c", "d", "e"])", "[]"}) {
        SaveChosenOptions();
        StoreEdited(JOption::GetSaveFilePath(), true, {"PresetName", names});
        JOption::Instance->Load();
        EXPECT_EQ(Options().bgm, 0.25f);
        EXPECT_EQ(Options().PresetName, std::vector<std::string>(OptionData::PresetNameCount));
    }
    EXPECT_TRUE(Logged("option holds what the game never writes in"));

    SaveChosenOptions();
    StoreEdited(JOption::GetSaveFilePath(), true, {"PresetName", R"(["", "", "", "", "Dawn", "", "", "", "", ""])"});
    JOption::Instance->Load();
    EXPECT_EQ(Options().bgm, 0.25f);
    EXPECT_EQ(Options().equippedPresetIdx, 4);
    EXPECT_EQ(Options().PresetName.at(4), "Dawn");
}

// The lobby names the selected preset as it opens.
TEST_F(OutOfRangeFiles, TheLobbyOpensOnAPresetPastItsNames) {
    SaveChosenOptions();
    StoreEdited(JOption::GetSaveFilePath(), true, {"equippedPresetIdx", "12"});
    JOption::Instance->Load();
    EnterLobby();
    RunSeconds(1);
    ASSERT_TRUE(UI_Lobby::Instance);
    EXPECT_FALSE(UI_Lobby::Instance->ObjPresetName->IsActiveSelf());
}

// The worn costumes are short codes, which the lobby puts on as it opens.
TEST_F(OutOfRangeFiles, TheLobbyOpensOnWornCostumesThatAreNoCodes) {
    Loadouts::WriteIds(CostumeData::GetSaveFilePath(), {"abc", "99999999999"});
    EnterLobby();
    RunSeconds(1);
    EXPECT_TRUE(UI_Lobby::Instance);
    EXPECT_TRUE(Logged("co: it holds values out of range"));
}

} // namespace
