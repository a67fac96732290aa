// The chat's announcements, which other players' games write as "code/account/nickname/field/..." and each reader words
// in their own language, with the names of the table rows that the fields give. Any text gives a line or nothing.
#include "fuzz/Quiet.h"
#include "game/GameTest.h"
#include "game/chat/JChat.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game's fixture gives the tables and English texts that the wording needs.
    Fuzz::StandUp<GameTest>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)JChat::SystemCodeTranslate(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
