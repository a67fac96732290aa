// The pieces that the requests of all battle modes are put together from.
#pragma once

#include "game/backend/requests/EventPayload.h"
#include "game/backend/requests/Request.h"
#include "game/backend/requests/battle/HeroSnapshot.h"
#include "rules/items/CurrencyKeys.h"

namespace Common::JNet {

// Throws on a key that the request has already.
void AddAll(const Value& request, std::initializer_list<Value::Member> members);
// Under the prefix followed by 1, 2, ...
void AddNumbered(const Value& request, std::string_view prefix, std::initializer_list<int> amounts);
// One amount a part, from the first, under the keys of one kind of part currency.
using PartAmounts = std::array<int, CurrencyKeys::Parts>;
void AddEachPart(const Value& request, const CurrencyKeys::PartKeys& keys, const PartAmounts& amounts);

// The version as a number: 1.5 is 15000.
float AppVersion();
// 0, 1 or 2.
int SubscriptionCount();

// What the player has put on since the last battle, read from the change files.
void AddChangedLoadout(const Value& request);
// Sends a start that carries the changed loadout. The change files of the pets and costumes are deleted once the server
// has them; that of the equipment is the caller's to delete.
void SendStart(const std::string& function, const Value& request, const ReplyCallback& callback,
               const ErrorCallback& errorCallback);

// The run's drops: items in full, items by kind, pet pieces by pet.
Value DroppedItemParams(const BattleData& record);
std::vector<int> DroppedItemKinds(const BattleData& record);
std::vector<int> DroppedPetIds(const BattleData& record);
void AddDropLists(const Value& request, const BattleData& record);
// Kind after kind, each kind's list that many times over.
std::vector<int> DroppedResources(const BattleData& record, int copies = 1);

void AddQuestCounters(const Value& request, const BattleData& record);

// Ranked modes list the gear in fixed places, costumes included.
enum class GearForm { Worn, FixedSlots };
void AddUsedEquipments(const Value& request, GearForm form);
// The skills taken in the battle.
void AddSkills(const Value& request);
// The skills, the hero, the gear and the subscriptions.
void AddRunSummary(const Value& request, GearForm form);
// All but the power, whose key differs from mode to mode.
void AddHeroSnapshot(const Value& request, const HeroSnapshot& hero);
void AddMultipliers(const Value& request, const RewardMultipliers& multipliers);

Value RankingSlice(int min, int max, int includeTop, int lastSeason);

} // namespace Common::JNet
