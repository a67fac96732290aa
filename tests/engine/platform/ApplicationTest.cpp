#include "engine/platform/Application.h"

#include "engine/EngineTest.h"

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, OpensOnlyWebAndMailAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/a", true}, {"file:///etc/passwd", false}, {"--help", false},
        {"", false},                     {"mailto:a@example.org", true},
    };
    for (const auto& [url, opens] : cases)
        EXPECT_EQ(Application::OpenUrl(url), opens) << url;
    EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.org/a", "mailto:a@example.org"}));
}
