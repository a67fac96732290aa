#include "base/Files.h"
#include "engine/EngineTest.h"
#include "engine/assets/Assets.h"
#include "engine/templates/Templates.h"

namespace {

using ShippedContent = EngineTest;

TEST_F(ShippedContent, EveryTemplateLoads) {
    for (const std::string& path : Templates::AllPaths())
        EXPECT_NO_THROW(Templates::Load(path)) << path;
}

TEST_F(ShippedContent, EverySceneLoads) {
    for (const std::string& file : Assets::List("scenes", ".xml"))
        EXPECT_NO_THROW(Templates::LoadScene(Files::WithoutExtension(Files::Relative(file, "scenes")))) << file;
}

} // namespace
