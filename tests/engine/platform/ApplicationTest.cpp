/*
 * Checks which addresses the game agrees to open, how they reach the desktop's opener, and how a C
 * library date format turns into the game's own pattern. OpenUrl answers whether an address was
 * opened, and OpenedUrls keeps those that were, so the tests compare the two. The desktop test
 * also changes the PATH of the whole process and the attached flag, and must put both back before
 * it ends.
 */
#include "engine/platform/Application.h"

#include "base/files/Files.h"
#include "base/time/DateTime.h"

#include "engine/EngineTest.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, OpensOnlyWebAndMailAddressesThatLeadSomewhere) {
    const std::pair<const char*, bool> cases[] = {
        {"https://lumentale.net/a", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"", false},
        {"mailto:help@lumentale.net", true},
        {"https://lumentale.example/terms", false},
        {"http://WWW.Example.COM./a", false},
        {"https://user@shop.example.org:8080/x", false},
        {"https://example.community/", true},
        {"https://pages.test?x", false},
        {"mailto:someone@support.invalid", false},
        {"https://", false},
    };
    for (const auto& [url, opens] : cases)
        EXPECT_EQ(Application::OpenUrl(url), opens) << url;
    EXPECT_EQ(Application::OpenedUrls(),
              (std::vector<std::string>{"https://lumentale.net/a", "mailto:help@lumentale.net",
                                        "https://example.community/"}));
}

#if !defined(_WIN32) && !defined(__APPLE__)
// On the desktop the address goes to the desktop's opener, and where there is none the game hears that it failed.
TEST_F(ApplicationTest, OnTheDesktopAnAddressOpensOnlyThroughTheDesktopsOpener) {
    const std::string folder = Files::MakeTemporaryFolder(), opened = Files::Join(folder, "opened");
    const char* path = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string oldPath = path ? path : "";
    // The folder is still empty, so the first call finds no opener, returns false and records
    // nothing.
    setenv("PATH", folder.c_str(), 1);
    Application::SetDesktopAttached(true);

    EXPECT_FALSE(Application::OpenUrl("https://lumentale.net/a"));
    EXPECT_TRUE(Application::OpenedUrls().empty());

    const std::string opener = Files::Join(folder, "xdg-open");
    // The script works with PATH cut down to this folder because the shell is named by its full
    // path and echo is built into it.
    Files::Write(opener, "#!/bin/sh\necho \"$1\" > " + opened + "\n");
    chmod(opener.c_str(), 0755);
    EXPECT_TRUE(Application::OpenUrl("https://lumentale.net/a"));
    // The opener runs on its own; it has a moment to write what it was given. Its file is there, empty, before the
    // line is written into it, so the wait is for the whole line.
    const auto written = [&opened] { return Files::Exists(opened) ? Files::Read(opened) : ""; };
    // Waits at most 200 times 10 ms, about two seconds, then lets the comparison below report what
    // was written.
    for (int wait = 0; wait < 200 && !written().ends_with('\n'); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(written(), "https://lumentale.net/a\n");

    setenv("PATH", oldPath.c_str(), 1);
    Application::SetDesktopAttached(false);
    Files::Remove(folder);
}
#endif

TEST(ShortDatePatternTest, TheCLibrarysFormOfADayIsReadAsAPattern) {
    const DateTime day(2026, 3, 7);
    const std::pair<const char*, const char*> cases[] = {
        {"%m/%d/%Y", "03/07/2026"},
        {"%m/%d/%y", "03/07/26"},
        {"%d.%m.%Y", "07.03.2026"},
        {"%Y\xeb\x85\x84 %m\xec\x9b\x94 %d\xec\x9d\xbc", "2026\xeb\x85\x84 03\xec\x9b\x94 07\xec\x9d\xbc"},
        {"%F", "2026-03-07"},
        {"%-d/%-m/%Y", "7/3/2026"},
        {"day %e of %B", "day 7 of March"},
        {"%Y'%m", "2026'03"},
        {"100%%", "100%"}};
    // The pattern is judged by the text it yields, not by its spelling. A one-digit day shows the
    // padding: %d gives 07, %-d and %e give 7. Letters and quotes outside the % codes must come
    // out as they are.
    for (const auto& [format, shown] : cases)
        EXPECT_EQ(ToText(day, Application::DatePatternOfCFormat(format)), shown) << format;
}
