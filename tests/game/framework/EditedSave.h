// A save file as the game wrote it with one member of its record replaced, as a damaged file or another program's
// may hold it while it still reads.
#pragma once

#include "base/data/Value.h"
#include "game/framework/data/JData.h"

#include <string>

// `soft`: the file is enciphered with the soft pass phrase.
inline void StoreEdited(const std::string& path, bool soft, const std::string& member, const Value& value) {
    const Value record = *Common::JData::_LoadJsonFile<Value>(path, true, soft);
    record.Set(member, value);
    Common::JData::_SaveJsonFile(path, record, true, soft);
}
