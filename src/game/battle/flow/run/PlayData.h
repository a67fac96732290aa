#pragma once

#include "base/data/Shared.h"

#include <optional>
#include <string>
#include <vector>

struct EquipData;

// The contents of the run file "/user". The field names are its keys.
struct PlayData {
    std::optional<std::string> uid;
    int hid = 1001;
    int lv = 1;
    int rcnt = 0; // revivals
    int exp = 0, texp = 0;
    int hp = 0;
    int gold = 0, ms = 0;
    int cstage = 101101, cwave = 0;
    std::optional<std::string> map, nmap;
    int srs = 0; // the seed of the skill cards
    int sp = 0;
    std::vector<std::string> opendMaps;
    std::vector<int> latestSelectedSkill;
    std::vector<Shared<EquipData>> dropped;
    std::vector<std::string> skills;
};
