#include "engine/platform/Application.h"

#include "engine/EngineTest.h"

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, OpensOnlyWebAndMailAddresses) {
    for (const char* url : {"https://example.org/a", "file:///etc/passwd", "--help", "", "mailto:a@example.org"})
        Application::OpenUrl(url);
    EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.org/a", "mailto:a@example.org"}));
}
