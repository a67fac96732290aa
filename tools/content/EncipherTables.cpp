// Turns each tables/NAME.csv into the enciphered asset Table/encrypt_NAME.
#include "base/bytes/Cipher.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Strings.h"
#include "content/ContentBuild.h"

namespace {

void EncipherTables(ContentBuild& build) {
    const std::string key = Settings::Text("security.table_key");
    for (const std::string& source : build.Sources("tables", ".csv")) {
        const std::string output = "Table/encrypt_" + Files::Stem(source) + ".bytes";
        if (!build.IsStale(output, {source, "settings.ini"})) continue;
        // The game would read a final line break as one more row.
        build.Write(output, DesEncrypt(TrimEnd(build.Read(source), "\r\n"), key, key));
    }
    build.RemoveLeftovers("Table");
}

} // namespace

CONTENT_STEP(EncipherTables)
