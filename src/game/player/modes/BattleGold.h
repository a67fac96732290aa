// The gold multiplier of a battle: its chapter's, its abyss stage's, or that of the infinite tower, which grows with
// each wave.
#pragma once

namespace BattleGold {

// For the battle being played; the arguments count only in a chapter run or a boss battle.
float GetGoldMulti(int chapter, int diff);
float GetGoldMulti(int chapter, int diff, int stage, int mode, bool arcade);

} // namespace BattleGold
