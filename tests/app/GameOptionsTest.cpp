/*
 * Checks which command lines GameOptions accepts and which it refuses.
 */
#include "app/GameOptions.h"

#include "base/text/Strings.h"

#include <gtest/gtest.h>

namespace {

// The line is cut at spaces, so no value in these tests can contain one.
GameOptions Parse(std::string_view line) {
    return GameOptions::Parse(CommandLine(Split(line, ' ')));
}

TEST(GameOptionsTest, ReadsValuesAndFlags) {
    GameOptions options = Parse("--size 800x600 --dev --data-dir /tmp/a --scene Lobby");
    EXPECT_EQ(std::pair(options.Width, options.Height), std::pair(800, 600));
    EXPECT_EQ(options.DataFolder, "/tmp/a");
    EXPECT_EQ(options.Scene, "Lobby");
    EXPECT_TRUE(options.Development);
    EXPECT_FALSE(options.Fullscreen);
    EXPECT_FALSE(options.QuitAtTouchPrompt);
    EXPECT_TRUE(Parse("--quit-at-touch-prompt").QuitAtTouchPrompt);
}

TEST(GameOptionsTest, RefusesWhatItCannotUse) {
    // A size needs two positive numbers and nothing after them. The last case does not fit a
    // 32-bit int, and must still end in a runtime_error, which the standard library's out_of_range
    // is not.
    for (const char* line : {"--fast", "Lobby", "--scene", "--data-dir ", "--size 800", "--size 800x", "--size 0x600",
                             "--size 800x600x400", "--size 99999999999x600"})
        EXPECT_THROW(Parse(line), std::runtime_error) << line;
}

} // namespace
