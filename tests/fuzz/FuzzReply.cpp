// The server's replies as the game takes them in: the first byte chooses the record that the JSON after it fills (the
// account, items, pets, costumes, skills or mail), as a reply's sub-object would. A reply that does not fit may throw,
// which the engine catches and logs; nothing else may go wrong.
#include "fuzz/Quiet.h"
#include "game/player/PlayerTest.h"
#include "game/player/mail/JMailData.h"
#include "game/player/skills/JSkillData.h"

#include <cstdint>
#include <exception>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::StandUp<PlayerTest>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::optional<Value> reply =
        Value::TryParse(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!reply) return 0;
    const bool overwrite = data[0] & 8;
    try {
        switch (data[0] % 6) {
        case 0: JUser::Instance->ApplyData(*reply); break;
        case 1: JEquipmentData::Instance->ApplyData(*reply, overwrite); break;
        case 2: PetData::Instance->ApplyData(*reply); break;
        case 3: CostumeData::Instance->ApplyData(*reply, overwrite); break;
        case 4: JSkillData::Instance->ApplyData(*reply); break;
        case 5: JMailData::Instance->ApplyData(*reply, overwrite); break;
        }
    } catch (const std::exception&) {
    }
    return 0;
}
