/*
 * Copies a reply record into the user by looking up each of its keys in a set of tables. ApplyData
 * tries plain int fields first, then 64-bit instants, then the chest times kept by JRealTimeDB,
 * and last the small functions for values that need conversion or merging. The first table that
 * knows a key wins, and a key that none knows is skipped. Fields whose keys are absent keep their
 * values, so a partial record is enough for an update. DataApplied runs once all keys have been
 * handled.
 */
#include "game/player/profile/JUser.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "game/backend/JRealTimeDB.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/options/JOption.h"
#include "rules/DateCode.h"
#include "rules/items/CurrencyKeys.h"

namespace {

// Maps a key to a pointer to member, so one lookup tells ApplyData which field to write. This
// table is asked before the others, so a key added here hides the same key in any of them.
const OrderedMap<std::string, int JUser::*> IntKeys = {
    {"ulv", &JUser::Level},
    {"uexp", &JUser::Exp},
    {"gold", &JUser::Gold},
    {"bwp", &JUser::BossPoint},
    {"pcash", &JUser::Pcash},
    {"fcash", &JUser::Fcash},
    {"st", &JUser::Stamina},
    {"sp", &JUser::SkillPoint},
    {"ss", &JUser::SkillStone},
    {"el", &JUser::Elixir},
    {"wbs", &JUser::AnotherPiece},
    {"mps", &JUser::MagicPowerStone},
    {"mts", &JUser::MythicStone},
    {"mstg", &JUser::MaxStage_Normal},
    {"mstg_h", &JUser::MaxStage_Hard},
    {"mstg_i", &JUser::MaxStage_Inferno},
    {"lh", &JUser::LatestHid},
    {"adst", &JUser::AdViewBoxStamina},
    {"adest", &JUser::AdViewEnergyStamina},
    {"adstused", &JUser::AdViewCount},
    {"ldf", &JUser::LatestDiff},
    {"arsidx", &JUser::AutoRewardStoneIdx},
    {"adbst", &JUser::AdGameBonusStamina},
    {"mdepth", &JUser::MaxDepthNormal},
    {"mdepth_h", &JUser::MaxDepthHard},
    {"mdepth_i", &JUser::MaxDepthInferino},
    {"iifc", &JUser::ItemInitFreeCount},
    {"ssgc", &JUser::SingleSpecialGachaCount},
    {"smgc", &JUser::MultiSpecialGachaCount},
    {"dcnt", &JUser::WarningRefreshCount},
    {"spgc", &JUser::SpecialPetGachaCount},
    {"pif", &JUser::IsPassiveSkillFreeInit},
    {"ibu", &JUser::IsComeBack},
    {"cbr", &JUser::ChapterBonusRandomSeed},
    {"cbs", &JUser::ChapterBonusState},
    {"cbe", &JUser::ChapterBonusExcept},
    {"eust", &JUser::EquipConvertCount},
    {"adepth", &JUser::AbyssMaxClearStage},
    {"asst", &JUser::AbyssStamina},
    {"aast", &JUser::AbyssAutoStamina},
    {"ist", &JUser::StaminaInfinite},
    {"ista", &JUser::StaminaInfiniteArcade},
    {"irrf", &JUser::StaminaInfiniteRefillCount},
    {"evst", &JUser::StaminaEvent},
    {"bdst", &JUser::StaminaDoubleBoss},
    {"wbst", &JUser::StaminaWorldBoss},
    {"dmst", &JUser::StaminaDimension},
    {"dmrf", &JUser::StaminaDimensionRefillCount},
};

// The counters of the magic stones and essences, in the order of the parts.
constexpr int JUser::* StoneCounters[] = {&JUser::MagicStone_Head, &JUser::MagicStone_Armor, &JUser::MagicStone_Weapon,
                                          &JUser::MagicStone_Wing, &JUser::MagicStone_Ring};
// The index must agree with CurrencyKeys::Essences, as that of the array above must with
// CurrencyKeys::MagicStones. Index 2 gives the weapon counter in both arrays, so reordering one
// side alone would credit the wrong part. A further part needs an entry in each array, because
// IntField indexes them up to CurrencyKeys::Parts.
constexpr int JUser::* EssenceCounters[] = {&JUser::Essence_Head, &JUser::Essence_Armor, &JUser::Essence_Weapon,
                                            &JUser::Essence_Wing, &JUser::Essence_Ring};

// These are read as 64-bit numbers because instants in milliseconds do not fit an int. The used-at
// instants are the starting points for the Calc methods of JUser; the matching full-at ticks have
// no key here, since those methods compute them.
const OrderedMap<std::string, int64_t JUser::*> InstantKeys = {
    {"stuat", &JUser::StaminaUsedAt},
    {"adstuat", &JUser::AdViewAt},
    {"ght", &JUser::GoldHotTime},
    {"arat", &JUser::AutoRewardedAt},
    {"aradat", &JUser::AutoRewardedAdAt},
    {"eustat", &JUser::EquipConverCountUsedAt},
    {"lpat", &JUser::AvailableLegendaryPurchase},
    {"istuat", &JUser::StaminaInfiniteUsedAt},
    {"istauat", &JUser::StaminaInfiniteArcadeUsedAt},
    {"estuat", &JUser::StaminaEventUsedAt},
    {"bdstuat", &JUser::StaminaDoubleBossUsedAt},
    {"wbstat", &JUser::StaminaWorldBossUsedAt},
    {"dmstuat", &JUser::StaminaDimensionUsedAt},
};

// These times are not stored in the user: each is passed to the named method of the JRealTimeDB
// instance.
const OrderedMap<std::string, void (JRealTimeDB::*)(int64_t)> FreeChestKeys = {
    {"bnat", &JRealTimeDB::ApplyNormalOpenAt},     {"bsat", &JRealTimeDB::ApplySpecialOpenAt},
    {"blat", &JRealTimeDB::ApplyLuckyboxOpenAt},   {"pnat", &JRealTimeDB::ApplyNormalPetOpenAt},
    {"psat", &JRealTimeDB::ApplySpecialPetOpenAt},
};

// Caps a stored chapter at the last one this build knows. There is no lower bound, so zero and
// negative numbers pass unchanged.
int Chapter(const Value& value) {
    return Min(value.AsInt(), JDungeonData::MAX_STAGE);
}

// A ranking value of the infinite tower has the floor above its last seven digits.
int Floor(const Value& rankingValue) {
    // For example, 1,230,045,678 gives floor 123. The division comes before the narrowing, so a
    // value too large for an int is still read correctly.
    return static_cast<int>(rankingValue.AsInt64() / 10'000'000);
}

// The whole-number division drops the part below MaxTime, so a value one short of 4 * MaxTime
// still scores 3.
int DimensionScore(const Value& rankingValue) {
    return static_cast<int>(rankingValue.AsInt64() / DodgeData::MaxTime);
}

// Keeps what the list already holds and appends only new items, so receiving the same array twice
// changes nothing. Repeats within one array collapse as well, because each check sees the items
// just added.
template <class T>
void AddMissing(std::vector<T>& list, const Value& items) {
    for (const Value& item : items.ArrayItems())
        if (!Contains(list, item.As<T>())) list.push_back(item.As<T>());
}

// Overwrites the entries that the reply names and keeps the others; nothing is removed.
template <class T>
void Merge(OrderedMap<std::string, T>& map, const Value& entries) {
    for (const auto& [key, value] : entries.ObjectMembers())
        map[key] = value.template As<T>();
}

// Unlike the merged lists, this one is replaced, so an empty array clears it. The ids arrive as
// numbers and are kept as text.
void ApplyPotentialSkills(JUser& user, const Value& ids) {
    // Read before the clear, so that a null throws while the old list is still intact.
    const std::vector<Value> items = ids.ArrayItems();
    user.PotentialSkills.clear();
    for (const Value& id : items)
        user.PotentialSkills.push_back(ToText(id.AsInt()));
}

void ApplyWarningBosses(const Value& ids) {
    // Until the boss data exists, the ids in the reply are dropped.
    if (!BossBattleData::Instance) return;
    ids.ArrayItems(); // a null throws before the list is cleared
    BossBattleData::Instance->TodayPlayWarningBossIds.clear();
    // On the emptied list this amounts to a copy without duplicates.
    AddMissing(BossBattleData::Instance->TodayPlayWarningBossIds, ids);
}

// While the change of the settlement time was being announced, its notice came back once a day.
void RenewCheckTimeNotice(int serverDate) {
    const DateTime now = Clock::UtcNow();
    // The server's date number is compared with the device's current date in UTC.
    const bool isSameDay = serverDate == DateCode(now);
    // The start belongs to the window and the end does not. Outside it the option is left alone,
    // whatever date the server sent, and nothing here ever turns it off.
    const bool isAnnouncing = now >= DateTime(2022, 5, 10, 10) && now < DateTime(2022, 5, 23, 4);
    if (!isSameDay && isAnnouncing) JOption::Instance->Option.IsFirstChangeCheckTime = true;
}

// The keys that are more than a plain assignment.
const OrderedMap<std::string, void (*)(JUser&, const Value&)> OtherKeys = {
    {"nick", [](JUser& user, const Value& value) { user.Nickname = UrlDecode(value.AsText()); }},
    {"cdate", [](JUser& user, const Value& value) { user.CreatedAt = value["_seconds"].AsInt64() * 1000; }},
    {"fplay", [](JUser& user, const Value& value) { user.IsFirstPlay = value.AsInt() == 1; }},
    {"lcp", [](JUser& user, const Value& value) { user.LatestChapter = Chapter(value); }},
    {"lcp_h", [](JUser& user, const Value& value) { user.LatestChapter_Hard = Chapter(value); }},
    {"lcp_i", [](JUser& user, const Value& value) { user.LatestChapter_Inferno = Chapter(value); }},
    {"miwr", [](JUser& user, const Value& value) { user.InfiniteMaxFloor = Floor(value); }},
    {"miwra", [](JUser& user, const Value& value) { user.InfiniteArcadeMaxFloor = Floor(value); }},
    {"dmmwr", [](JUser& user, const Value& value) { user.DimensionMaxScore = DimensionScore(value); }},
    {"ssrs", [](JUser& user, const Value& value) { user.SetSubSkillRandomSeed(value.AsInt()); }},
    {"dridx", [](JUser& user, const Value& value) { user.SetWarningAreaRandomSeed(value.AsInt()); }},
    {"rtmails", [](JUser& user, const Value& value) { AddMissing(user.ReadTriggerMails, value); }},
    {"dts", [](JUser& user, const Value& value) { AddMissing(user.Tutorials, value); }},
    {"arlv", [](JUser& user, const Value& value) { Merge(user.SmeltryLvDic, value); }},
    {"arsp", [](JUser& user, const Value& value) { Merge(user.SmeltryEquipPets, value); }},
    {"dbids", [](JUser&, const Value& value) { ApplyWarningBosses(value); }},
    {"cdatenum", [](JUser&, const Value& value) { RenewCheckTimeNotice(value.AsInt()); }},
    {"pss", ApplyPotentialSkills},
};

} // namespace

// Finds the int field behind a key, or a null pointer to member when there is none. The stone and
// essence keys come from CurrencyKeys rather than from literals in the table, so they are compared
// part by part first.
int JUser::* JUser::IntField(std::string_view key) {
    for (int part = 0; part < CurrencyKeys::Parts; ++part) {
        if (key == CurrencyKeys::MagicStones[part]) return StoneCounters[part];
        if (key == CurrencyKeys::Essences[part]) return EssenceCounters[part];
    }
    return IntKeys.GetOr(key);
}

void JUser::ApplyData(const Value& record) {
    // A null record also skips DataApplied, so nothing that hangs on it runs.
    if (record.IsNull()) return;
    for (const auto& [key, value] : record.Members()) {
        // Only a null pointer to member tests false; one to the first field of the class is still
        // true.
        if (const auto number = IntField(key))
            this->*number = value.AsInt();
        else if (const auto instant = InstantKeys.GetOr(key))
            this->*instant = value.AsInt64();
        else if (const auto applyOpenAt = FreeChestKeys.GetOr(key))
            (*JRealTimeDB::Instance.*applyOpenAt)(value.AsInt64());
        else if (const auto apply = OtherKeys.GetOr(key))
            apply(*this, value);
    }
    // Called after the loop, so it sees the whole record and not a half-updated user.
    DataApplied();
}
