// The waves of one stage. Templates write a wave as its level or range of levels and its traits: "2", "2-3 elite",
// "boss", "10 supporter".
#pragma once

#include <string_view>
#include <vector>

namespace Common {

struct WaveInfo {
    int diff = 1;        // the level, which selects a group of maps
    int diff_offset = 0; // the level may be drawn up to this much higher
    bool is_supporter = false;
    bool is_elite = false;
    bool is_boss = false;
};

void ParseField(WaveInfo& wave, std::string_view text);

struct StageWaveInfo {
    std::vector<WaveInfo> Waves;
};

} // namespace Common
