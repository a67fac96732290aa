// The chat's announcements, which other players' games write as "code/account/nickname/field/..." and each reader words
// in their own language, with the names of the table rows that the fields give. Any text gives a line or nothing.
#include "base/Log.h"
#include "game/GameTest.h"
#include "game/social/JChat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The game's fixture gives the tables and English texts that the wording needs.
class Rig : public GameTest {
public:
    void TestBody() override {}
};

class Quiet : public Log::Sink {
    void Write(Log::Level, std::string_view) override {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static std::unique_ptr<Rig> rig = std::make_unique<Rig>();
    static Quiet quiet;
    Log::SetSink(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)JChat::SystemCodeTranslate(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
