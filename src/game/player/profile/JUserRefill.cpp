/*
 * Brings the player's refilling counters up to date on demand, by giving RefillRules a pool's
 * rule, its count, its last-used instant and the server time. The IsEnough methods run the
 * matching Calc method before they compare, so asking about energy also changes the user's fields.
 * The GetRemain methods refill nothing: they subtract the server time from a full-at instant
 * stored by an earlier Calc, so their answer is only as fresh as that call.
 */
#include "game/player/profile/JUser.h"

#include "base/math/Numeric.h"
#include "game/framework/JServerTime.h"

namespace {

int64_t Now() {
    return JServerTime::Instance->Now();
}

// Without a server clock the count and both instants stay as they are.
void RefillNow(const RefillRules::Pool& pool, int& count, int64_t& usedAt, int64_t& fullAt) {
    if (JServerTime::Instance) fullAt = RefillRules::Refill(pool, count, usedAt, Now());
}

// A boss pool with nothing to refill keeps the full-at instant of its last refill.
void RefillBossPool(const RefillRules::Pool& pool, int& count, int64_t& usedAt, int64_t& fullAt) {
    // Starting at zero makes a missing clock look like a pool with nothing to refill, so the
    // stored instant survives both cases.
    int64_t newFullAt = 0;
    RefillNow(pool, count, usedAt, newFullAt);
    if (newFullAt != 0) fullAt = newFullAt;
}

} // namespace

void JUser::CalcStamina() {
    RefillNow(RefillRules::Stamina, Stamina, StaminaUsedAt, MaxStaminaTick);
}

void JUser::CalcEquipConvertCount() {
    RefillNow(RefillRules::EquipConvert, EquipConvertCount, EquipConverCountUsedAt, MaxEquipConverCountTick);
}

void JUser::CalcInfiniteStamina() {
    RefillNow(RefillRules::Infinite, StaminaInfinite, StaminaInfiniteUsedAt, MaxStaminaInfiniteTick);
}

void JUser::CalcInfiniteArcadeStamina() {
    RefillNow(RefillRules::InfiniteArcade, StaminaInfiniteArcade, StaminaInfiniteArcadeUsedAt,
              MaxStaminaInfiniteArcadeTick);
}

void JUser::CalcDimensionStamina() {
    RefillNow(RefillRules::Dimension, StaminaDimension, StaminaDimensionUsedAt, MaxStaminaDimensionTick);
}

void JUser::CalcDoubleBossStamina() {
    RefillBossPool(RefillRules::DoubleBoss, StaminaDoubleBoss, StaminaDoubleBossUsedAt, MaxStaminaDoubleBossTick);
}

void JUser::CalcWorldBossStamina() {
    RefillBossPool(RefillRules::WorldBoss, StaminaWorldBoss, StaminaWorldBossUsedAt, MaxStaminaWorldBossTick);
}

void JUser::CalcAdStamina() {
    // The full-at result is dropped here; NextAdEnergyEnableTime works out its instant from
    // AdViewAt instead.
    if (JServerTime::Instance) RefillRules::Refill(RefillRules::AdRevive, AdViewBoxStamina, AdViewAt, Now());
}

int64_t JUser::GetRemainTime() const {
    // Goes negative once the stored instant has passed, and needs the server clock to exist. The
    // other GetRemain methods behave the same way.
    return MaxStaminaTick - Now();
}

int64_t JUser::GetRemainEquipConverRefillTime() const {
    return MaxEquipConverCountTick - Now();
}

int64_t JUser::GetRemainInfiniteRefillTime() const {
    return MaxStaminaInfiniteTick - Now();
}

int64_t JUser::GetRemainInfiniteArcadeRefillTime() const {
    return MaxStaminaInfiniteArcadeTick - Now();
}

int64_t JUser::GetRemainDimensionRefillTime() const {
    return MaxStaminaDimensionTick - Now();
}

int64_t JUser::GetRemainDoubleBossRefillTime() const {
    return MaxStaminaDoubleBossTick - Now();
}

int64_t JUser::GetRemainWorldbossRefillTime() const {
    return MaxStaminaWorldBossTick - Now();
}

bool JUser::IsEnoughEnergy(int energy) {
    CalcStamina();
    return Stamina >= energy;
}

bool JUser::IsEnoughInfiniteEnergy(int energy) {
    CalcInfiniteStamina();
    return StaminaInfinite >= energy;
}

bool JUser::IsEnoughInfiniteArcadeEnergy(int energy) {
    CalcInfiniteArcadeStamina();
    return StaminaInfiniteArcade >= energy;
}

bool JUser::IsEnoughDimensionEnergy(int energy) {
    CalcDimensionStamina();
    return StaminaDimension >= energy;
}

bool JUser::IsEnoughDoubleBossEnergy(int energy) {
    CalcDoubleBossStamina();
    return StaminaDoubleBoss >= energy;
}

bool JUser::IsEnoughWorldBossEnergy(int energy) {
    CalcWorldBossStamina();
    return StaminaWorldBoss >= energy;
}

bool JUser::IsEnoughAdEnergy(int energy) {
    CalcAdStamina();
    // Reaching the daily number of views refuses the request however full the box is.
    return AdViewBoxStamina >= energy && AdViewCount < RefillRules::MaxAdRevivesPerDay;
}

int64_t JUser::NextAdEnergyEnableTime(int energy, bool minusNow) {
    CalcAdStamina();
    // With energy 3 and 1 in the box, the answer is AdViewAt plus two refill times. Widening
    // energy first keeps the product in 64 bits.
    int64_t readyAt = AdViewAt + (int64_t{energy} - AdViewBoxStamina) * AdViewRefillTime;
    if (AdViewCount >= RefillRules::MaxAdRevivesPerDay) {
        JServerTime& clock = *JServerTime::Instance;
        // Once the daily limit is reached, waiting for a refill is not enough: the later of the
        // refill and the next Korean day counts.
        readyAt = Max(readyAt, clock.DateTimeToMilliSecondsGmtOffset(clock.GetNextDayDateTimeKorea(), false));
    }
    // Either a duration, negative when the instant has already passed, or the absolute instant.
    return minusNow ? readyAt - Now() : readyAt;
}
