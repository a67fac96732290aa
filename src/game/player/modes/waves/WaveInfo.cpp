/*
 * Turns a wave's text into a WaveInfo, word by word: known traits set flags, and other words are
 * read as levels.
 */
#include "game/player/modes/waves/WaveInfo.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

namespace Common {

namespace {

// "2-3" gives diff 2 and diff_offset 1; "5" is both ends at once, so the offset is 0.
void ParseLevels(WaveInfo& wave, std::string_view text) {
    const std::vector<int> ends = ParseIntList(text, '-');
    if (ends.size() > 2 || ends.back() < ends.front()) Fail("\"{0}\" is no range of levels", text);
    wave.diff = ends.front();
    wave.diff_offset = ends.back() - ends.front();
}

} // namespace

void ParseField(WaveInfo& wave, std::string_view text) {
    // Starting from the defaults leaves "boss" alone at level 1.
    wave = {};
    for (const std::string& word : SplitNonEmpty(Trim(text), ' ')) {
        if (word == "supporter")
            wave.is_supporter = true;
        else if (word == "elite")
            wave.is_elite = true;
        else if (word == "boss")
            wave.is_boss = true;
        else
            ParseLevels(wave, word);
    }
}

} // namespace Common
