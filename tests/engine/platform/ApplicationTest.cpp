#include "engine/platform/Application.h"

#include "base/time/DateTime.h"

#include "engine/EngineTest.h"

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
    for (const auto& [format, shown] : cases)
        EXPECT_EQ(ToText(day, Application::DatePatternOfCFormat(format)), shown) << format;
}
