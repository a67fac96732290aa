/*
 * Loads each listed template and scene once, and names in the failure the one that throws.
 */
#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "engine/EngineTest.h"
#include "engine/assets/Assets.h"
#include "engine/templates/Templates.h"

namespace {

class ShippedContent : public EngineTest {
protected:
    ShippedContent() { Settings::LoadDefaults(Files::Join(BuildInfo::ContentFolder, "settings.ini")); }
};

TEST_F(ShippedContent, EveryTemplateLoads) {
    for (const std::string& path : Templates::AllPaths())
        EXPECT_NO_THROW(Templates::Load(path)) << path;
}

TEST_F(ShippedContent, EverySceneLoads) {
    // LoadScene takes a name relative to the scenes folder and without extension: "scenes/a/b.xml"
    // is loaded as "a/b".
    for (const std::string& file : Assets::List("scenes", ".xml"))
        EXPECT_NO_THROW(Templates::LoadScene(Files::WithoutExtension(Files::Relative(file, "scenes")))) << file;
}

} // namespace
