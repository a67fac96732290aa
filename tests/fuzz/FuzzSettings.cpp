// The settings.ini in the data folder, which the player may edit. A malformed line, an undeclared key or a value of the
// wrong kind throws std::runtime_error; the declared kinds of the defaults stay readable.
#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

std::string defaults, overrides;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    defaults = Files::Join(BuildInfo::ContentFolder, "settings.ini");
    overrides = "/tmp/lumentale-fuzz-settings-" + std::to_string(getpid()) + ".ini";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(overrides, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Settings::LoadDefaults(defaults);
    try {
        Settings::LoadOverrides(overrides);
    } catch (const std::runtime_error&) {
    }
    // A truth value stays one, whatever the file said; the title's notice is a format for the year.
    (void)Settings::Bool("ads.ask_for_consent");
    try {
        (void)Format(Settings::Text("title.notice"), 2026);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
