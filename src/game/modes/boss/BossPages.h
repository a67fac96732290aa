// What the boss-battle pages share: the boss record, the line of entries left in a pool, the rewards of a boss, and the
// tips and the essence of the day.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

class BossBattleData;
class Image;
class SceneObject;
class Text;

namespace BossPages {

BossBattleData& Bosses();

// "Entries left : n", with the time to the next entry until the pool is full. False once it is full: the label need
// not be written again until the page is shown anew.
bool WriteEntriesLeft(Text& label, int count, int64_t untilFull, int64_t refillPeriod);
// The pools of the double and the world boss, brought up to date first.
bool WriteDoubleBossEntries(Text& label);
bool WriteWorldBossEntries(Text& label);

// The five rewards of a boss, as the table "boss_reward" lists them: the type and the value of slot i.
struct RewardCell {
    std::string Type;
    std::string Value;
};
RewardCell RewardOf(const std::string& eid, int slot);
constexpr int RewardSlots = 5;

// The portrait of a boss of the table "enemy".
Sprite Portrait(const std::string& eid);

// A tip over an object, `up` above it.
void ShowTip(const SceneObject& over, float up, const std::string& title, const std::string& contents);
// The tip of the essence that the danger area gives today.
void ShowTodayEssenceTip(const SceneObject& over);
// Shows only today's essence of the marks, which go by essence.
void ShowTodayEssence(const std::vector<Ref<SceneObject>>& marks);
// Why the danger area and its essence are locked.
void ExplainHellLock();

} // namespace BossPages
