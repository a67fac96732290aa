#include "game/framework/JRandom.h"

#include "base/Log.h"
#include "base/math/Random.h"
#include "base/time/Clock.h"
#include "game/battle/flow/chapter/DungeonType.h"
#include "game/battle/flow/chapter/StageRate.h"
#include "game/battle/modes/chapter/JDungeonData.h"

namespace Common {
namespace {

std::vector<int> NumbersBetween(int min, int max) {
    std::vector<int> numbers;
    for (int64_t number = min; number <= max; ++number)
        numbers.push_back(int(number));
    return numbers;
}

int EliteFactor() {
    constexpr int Hell = 3, FactorOnHell = 4;
    return JDungeonData::Instance && JDungeonData::Instance->CurDiff == Hell ? FactorOnHell : 1;
}

} // namespace

int JRandom::DrawBelow(int count) {
    return Random::Range(0, count);
}

int JRandom::SelectIdxByRate(const std::vector<int>& rates) {
    const int draw = Random::Range(1, Sum(rates) + 1);
    int total = 0;
    for (int i = 0; i < Count(rates); ++i)
        if (rates[i] > 0 && (total += rates[i]) >= draw) return i;
    return 0;
}

int JRandom::SelectIdxByRate(std::vector<int>& rates, const std::vector<int>& except) {
    for (int index : except)
        if (IsIndexOf(rates, index)) rates[index] = 0;
    return SelectIdxByRate(rates);
}

int JRandom::SelectNumberRate(const std::vector<NumberRate>& rates) {
    std::vector<int> weights;
    for (const NumberRate& entry : rates)
        weights.push_back(entry.rate);
    return SelectByRate(rates, weights).num;
}

int JRandom::SelectNumberInRange(int min, int max, const std::vector<int>& excepts) {
    return Select(NumbersBetween(min, max), excepts);
}

std::vector<int> JRandom::GetRandomNumberList(int min, int max, int count) {
    std::vector<int> picks;
    if (max - min + 1 < count) {
        Log::Error("error in JRandom.GetRandomNumberList. range is strange!");
        return picks;
    }
    while (Count(picks) < count)
        picks.push_back(SelectNumberInRange(min, max, picks));
    return picks;
}

std::vector<int> JRandom::GetRandomShuffleList(int min, int max) {
    std::vector<int> numbers = NumbersBetween(min, max);
    RandomGenerator::Fresh().Shuffle(numbers);
    return numbers;
}

DungeonType JRandom::SelectDungeonTypeRate(const StageRate& rate) {
    const std::pair<DungeonType, int> candidates[] = {
        {DungeonType::normal, rate.RateNormalStage},
        {DungeonType::elite, rate.RateEliteStage * EliteFactor()},
        {DungeonType::boss, rate.RateBossStage},
        {DungeonType::boss_rush, rate.RateBossRushStage},
        {DungeonType::boss_single, rate.RateBossSingleStage},
        {DungeonType::supporter, rate.RateSupporterStage},
        {DungeonType::bonus_gold, rate.RateBonusGoldStage},
        {DungeonType::bonus_stone, rate.RateBonusStoneStage},
        {DungeonType::bonus_soulstone, rate.RateBonusSoulStoneStage},
        {DungeonType::bonus_pet, rate.RateBonusPetStage},
        {DungeonType::shop, rate.RateShopStage},
        {DungeonType::random, rate.RateIconToRandom},
    };
    std::vector<DungeonType> kinds;
    std::vector<int> weights;
    for (const auto& [kind, weight] : candidates) {
        if (weight <= 0) continue;
        kinds.push_back(kind);
        weights.push_back(weight);
    }
    return kinds.empty() ? DungeonType::normal : SelectByRate(kinds, weights);
}

int JRandom::GetRandomSeed() {
    const DateTime now = Clock::Now();
    return now.Minute() * now.Second() * now.Millisecond();
}

} // namespace Common
