// The player's account as the server last described it: level, currencies, best progress, stamina pools, draw counters
// and seeds. Replies fill it through ApplyData; between replies it refills the timed pools itself from the server
// clock, so that screens can count down. Instants are milliseconds since the epoch.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/scene/Callback.h"
#include "game/framework/Singleton.h"
#include "game/player/profile/MenuNotificationType.h"
#include "rules/RefillRules.h"
#include "rules/items/EquipmentRules.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Value;

// What the profile keeps on this device only: the menus whose "new" mark the player has seen.
struct LocalUserData {
    std::vector<int> NewMenuNotifications;
};

class JUser : public SingletonAllTime<JUser> {
public:
    // The game has a single hero.
    static constexpr int MainHeroId = 1001;

    static constexpr int MaxStaminaGameAdBonus = RefillRules::MaxAdGameBonuses;
    static constexpr int MaxItemInitFreeCount = EquipmentRules::MaxItemInitFreeCount;
    static constexpr int MaxStaminaStack = RefillRules::MaxStaminaStack;

    static constexpr int MaxStaminaCharged = RefillRules::Stamina.Cap;
    static constexpr int MaxEquipConvertCountCharged = RefillRules::EquipConvert.Cap;
    static constexpr int MaxStaminaInfiniteCharged = RefillRules::Infinite.Cap;
    static constexpr int MaxStaminaInfiniteArcadeCharged = RefillRules::InfiniteArcade.Cap;
    static constexpr int MaxStaminaDimensionCharged = RefillRules::Dimension.Cap;
    static constexpr int MaxStaminaDoubleBoss = RefillRules::DoubleBoss.Cap;
    static constexpr int MaxStaminaWorldBoss = RefillRules::WorldBoss.Cap;
    static constexpr int MaxStaminaEventCharged = RefillRules::MaxEventEntries;

    static constexpr int64_t StaminaRefillTime = RefillRules::Stamina.Period;
    static constexpr int64_t EquipConverCountRefillTime = RefillRules::EquipConvert.Period;
    static constexpr int64_t StaminaInfiniteRefillTime = RefillRules::Infinite.Period;
    static constexpr int64_t StaminaInfiniteArcadeRefillTime = RefillRules::InfiniteArcade.Period;
    static constexpr int64_t StaminaDimensionRefillTime = RefillRules::Dimension.Period;
    static constexpr int64_t StaminaDoubleBossRefillTime = RefillRules::DoubleBoss.Period;
    static constexpr int64_t StaminaWorldBossRefillTime = RefillRules::WorldBoss.Period;
    static constexpr int64_t AdViewRefillTime = RefillRules::AdRevive.Period;

    // Account
    int Level = 0;
    int Exp = 0;
    std::string Nickname;
    int64_t CreatedAt = 0;
    std::string Adid = "temp"; // the advertising identifier, which names the node of the free-chest timers
    bool IsFirstPlay = false;
    bool IsFirstLoginToday = false;
    int IsComeBack = 0;             // the server's returning-player flag
    std::vector<int> Tutorials;     // completed
    std::vector<int> TutorialsTemp; // played since the game was started
    std::vector<std::string> ReadTriggerMails;
    ::LocalUserData LocalUserData; // loaded by InitTempData

    // Currencies
    int Gold = 0;
    int Pcash = 0; // paid gems
    int Fcash = 0; // free gems
    int BossPoint = 0;
    int SkillPoint = 0;
    int SkillStone = 0;
    int Elixir = 0;
    int AnotherPiece = 0;
    int MagicPowerStone = 0;
    int MythicStone = 0;
    int MagicStone = 0; // bought from the merchant in battle; the server does not send it
    int MagicStone_Head = 0, MagicStone_Armor = 0, MagicStone_Weapon = 0, MagicStone_Wing = 0, MagicStone_Ring = 0;
    int Essence_Head = 0, Essence_Armor = 0, Essence_Weapon = 0, Essence_Wing = 0, Essence_Ring = 0;
    int64_t GoldHotTime = 0; // when the gold hot time ends

    // Progress. A "stage" here is a whole chapter, and "inferno" is the hell difficulty.
    int MaxStage_Normal = 0, MaxStage_Hard = 0, MaxStage_Inferno = 0;
    int MaxDepthNormal = -1, MaxDepthHard = -1, MaxDepthInferino = -1;
    int LatestChapter = 1, LatestChapter_Hard = 1, LatestChapter_Inferno = 1;
    int LatestDiff = 1;
    int LatestHid = 0;
    int InfiniteMaxFloor = 0;
    int InfiniteArcadeMaxFloor = 0;
    int DimensionMaxScore = 0;
    int AbyssMaxClearStage = 0;
    int ChapterBonusRandomSeed = 0;
    int ChapterBonusState = 0;  // the claimed chapter bonuses, a bit set
    int ChapterBonusExcept = 0; // difficulty * 100 + chapter, left out of the next bonus draw
    int WarningRefreshCount = 0;

    // Timed pools: the count, its last use, and when the last refill reckoned that it would be full.
    int Stamina = 0;
    int64_t StaminaUsedAt = 0, MaxStaminaTick = 0;
    int EquipConvertCount = MaxEquipConvertCountCharged;
    int64_t EquipConverCountUsedAt = 0, MaxEquipConverCountTick = 0;
    int StaminaInfinite = MaxStaminaInfiniteCharged;
    int64_t StaminaInfiniteUsedAt = 0, MaxStaminaInfiniteTick = 0;
    int StaminaInfiniteArcade = MaxStaminaInfiniteArcadeCharged;
    int64_t StaminaInfiniteArcadeUsedAt = 0, MaxStaminaInfiniteArcadeTick = 0;
    int StaminaDimension = MaxStaminaDimensionCharged;
    int64_t StaminaDimensionUsedAt = 0, MaxStaminaDimensionTick = 0;
    int StaminaDoubleBoss = MaxStaminaDoubleBoss;
    int64_t StaminaDoubleBossUsedAt = 0, MaxStaminaDoubleBossTick = 0;
    int StaminaWorldBoss = MaxStaminaWorldBoss;
    int64_t StaminaWorldBossUsedAt = 0, MaxStaminaWorldBossTick = 0;
    int AdViewBoxStamina = 0; // the free revive that an ad buys
    int64_t AdViewAt = 0;

    // Allowances that only the server counts and resets.
    int StaminaEvent = MaxStaminaEventCharged;
    int64_t StaminaEventUsedAt = 0;
    int AbyssStamina = 0;
    int AbyssAutoStamina = 50;
    int StaminaInfiniteRefillCount = 0;
    int StaminaDimensionRefillCount = 0;
    int AdViewCount = 0;         // free revives watched today
    int AdViewEnergyStamina = 0; // free stamina recharges taken today
    int AdGameBonusStamina = 0;  // game bonuses taken for an ad
    int ItemInitFreeCount = 0;

    // Draws and the merchant
    int SingleSpecialGachaCount = 0;
    int MultiSpecialGachaCount = 0;
    int SpecialPetGachaCount = 0;
    std::vector<std::string> LuckyEquipEidList;
    int64_t AvailableLegendaryPurchase = 0; // from when the merchant may offer a legendary item again
    bool IsBuyLegendary = false;            // he sold one in this run

    // Laboratory
    int64_t AutoRewardedAt = 0;   // when the research income was last taken
    int64_t AutoRewardedAdAt = 0; // when it was last doubled by an ad
    int AutoRewardStoneIdx = 0;
    OrderedMap<std::string, int> SmeltryLvDic;
    OrderedMap<std::string, std::string> SmeltryEquipPets;
    std::vector<std::string> PotentialSkills;
    int IsPassiveSkillFreeInit = 0;

    // Merges a reply's "user" object; null does nothing. A malformed value throws, and the keys before it stay applied.
    void ApplyData(const Value& record);
    // Raised at the end of each ApplyData: the notifications work out their times again.
    static Event<> DataApplied;
    // Runs at each login, before ApplyData.
    void InitTempData();
    void FailSync() const;

    int Cash() const { return Pcash + Fcash; }
    // `currencyType` is "gold", "dia", "ss", "mps", "mts", or "ms_" or "mc_" with a part from 1 to 5.
    bool IsEnoughCurrency(std::string_view currencyType, int currencyValue) const;
    int64_t GetRemainGoldHotTime() const;

    // The highest cleared chapter of the difficulty now selected on the chapter screens.
    int MaxStage() const;
    int MaxStageCurByDiff() const { return MaxStage(); }
    int GetMaxClearedChapterByDiff(int diff) const;
    int LastCleardDiff() const;
    bool IsHardModeOpen() const;
    bool IsInfernoModeOpen() const;
    bool IsCostumeOpen() const;
    bool EnableToGameBonus() const { return AdGameBonusStamina < MaxStaminaGameAdBonus; }
    bool GetIsShowWelcomeGacha() const { return false; }
    std::vector<std::string> GetPotentialSkillIds() const;

    // Until the server hands out a seed, the account's creation time stands in for it.
    int SubSkillRandomSeed() const { return SeedOrDefault(subSkillRandomSeed); }
    void SetSubSkillRandomSeed(int seed) { subSkillRandomSeed = seed; }
    int WarningAreaRandomSeed() const { return SeedOrDefault(warningAreaRandomSeed); }
    void SetWarningAreaRandomSeed(int seed) { warningAreaRandomSeed = seed; }

    // The menus' "new" marks. A menu calls SetMenuNotification when it opens.
    void SetMenuNotification(MenuNotificationType type);
    bool CheckMenuNotification(MenuNotificationType type) const;
    void LoadLockEquipmentState();
    void SaveLockEquipmentState(MenuNotificationType type);
    static std::string GetMenuNotificationSaveFilePath();

    // Refill a pool up to now.
    void CalcStamina();
    void CalcEquipConvertCount();
    void CalcInfiniteStamina();
    void CalcInfiniteArcadeStamina();
    void CalcDimensionStamina();
    void CalcDoubleBossStamina();
    void CalcWorldBossStamina();
    void CalcAdStamina();

    // Milliseconds until a pool is full, as of its last refill; below 1 means full.
    int64_t GetRemainTime() const;
    int64_t GetRemainEquipConverRefillTime() const;
    int64_t GetRemainInfiniteRefillTime() const;
    int64_t GetRemainInfiniteArcadeRefillTime() const;
    int64_t GetRemainDimensionRefillTime() const;
    int64_t GetRemainDoubleBossRefillTime() const;
    int64_t GetRemainWorldbossRefillTime() const;

    // Refill a pool and tell whether it can pay. None of these spends: the server does.
    bool IsEnoughEnergy(int energy);
    bool StartGame(int energy) { return IsEnoughEnergy(energy); }
    bool IsEnoughInfiniteEnergy(int energy);
    bool IsEnoughInfiniteArcadeEnergy(int energy);
    bool IsEnoughDimensionEnergy(int energy);
    bool IsEnoughDoubleBossEnergy(int energy);
    bool IsEnoughWorldBossEnergy(int energy);
    bool IsEnoughEventEnergy(int energy) const { return StaminaEvent >= energy; }
    bool IsEnoughAdEnergy(int energy);
    // When the free revive can pay again: an instant, or with `minusNow` the milliseconds until then.
    int64_t NextAdEnergyEnableTime(int energy, bool minusNow);

private:
    int subSkillRandomSeed = 0;
    int warningAreaRandomSeed = 0;

    int SeedOrDefault(int seed) const;
    // The counter that a key of the server's user record names, null for any other key.
    static int JUser::* IntField(std::string_view key);
};
