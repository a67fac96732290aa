// Changing a setting of the data folder's settings.ini, which the game reads when it starts.

#include "base/files/Files.h"
#include "base/text/Format.h"
#include "drive/Command.h"
#include "engine/platform/Application.h"

namespace {

// "backend.operators player@example.com" adds the section and the line; a later line of the same key wins.
void Setting(Driver&, const ScriptLine& line) {
    const std::string key = line.Text(0);
    const size_t dot = key.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == key.size()) Fail("a setting is SECTION.KEY, not {0}", key);
    const std::string path = Files::Join(Files::Folder(Application::PersistentDataPath()), "settings.ini");
    const std::string kept = Files::Exists(path) ? Files::Read(path) : "";
    Files::Write(path, kept + Format("\n[{0}]\n{1} = {2}\n", key.substr(0, dot), key.substr(dot + 1),
                                     line.Count() > 1 ? line.Rest(1) : ""));
}

} // namespace

DRIVER_COMMAND("setting", "SECTION.KEY [VALUE]", 1, INT_MAX, Setting);
