#include "engine/platform/Window.h"

#include <gtest/gtest.h>

TEST(WindowTest, AWindowLargerThanTheDisplayStartsAtTheLargestSizeOfItsShapeThatFits) {
    using Size = Window::Size;
    const struct {
        Size Wanted, Room, Expected;
    } cases[] = {
        {{1280, 720}, {1920, 1040}, {1280, 720}}, // fits: as asked
        {{1280, 720}, {1280, 720}, {1280, 720}},  // exactly
        {{1280, 720}, {1024, 768}, {1024, 576}},  // too wide
        {{1280, 720}, {1366, 700}, {1244, 700}},  // too high, under a task bar
        {{960, 720}, {1280, 690}, {920, 690}},    // 4:3 on a low screen
        {{2560, 1080}, {1024, 740}, {1024, 432}}, // 21:9
        {{1280, 720}, {300, 100}, {320, 180}},    // never below the smallest window
        {{1280, 720}, {0, 0}, {1280, 720}},       // a display that tells no room
    };
    for (const auto& [wanted, room, expected] : cases) {
        const Size fitted = Window::FittingSize(wanted, room);
        EXPECT_EQ(fitted, expected) << wanted.Width << "x" << wanted.Height << " in " << room.Width << "x"
                                    << room.Height << " gave " << fitted.Width << "x" << fitted.Height;
    }
}
