// The contents of the local id files of equipment and costumes: presets, current sets, new marks and locks.
#pragma once

#include <string>
#include <vector>

struct EquippedIds {
    std::vector<std::string> ids;
    std::vector<std::string> uids; // part of the file format, always empty
};
