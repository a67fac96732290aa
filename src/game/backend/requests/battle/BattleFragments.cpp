/*
 * Adds groups of fields to a request that the caller has started. A const Value still takes new
 * members, so the helpers write into the caller's own object. Loadout, gear and hero id are read
 * from singletons at the moment of the call, while drops and counters come from the BattleData
 * passed in. A key may be added only once, so a caller must not combine two helpers that write the
 * same one.
 */
#include "game/backend/requests/battle/BattleFragments.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/platform/Application.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/battle/skills/Skills.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/BattleData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"

namespace Common::JNet {

// Each list is sent only when its data object reports a change, so a missing key means unchanged,
// not empty. The hero id goes along with the equipment list alone. Nothing is deleted here;
// SendStart does that after the reply.
void AddChangedLoadout(const Value& request) {
    if (const auto items = JEquipmentData::Instance->GetChangedEquippedList(JUser::MainHeroId, false))
        AddAll(request, {{"equipped_hid", JUser::MainHeroId}, {"equipped", *items}});
    if (const auto pets = PetData::Instance->GetChangedEquippedList(false)) request.Add("pets", *pets);
    if (const auto costumes = CostumeData::Instance->GetChangedEquippedList(JUser::MainHeroId, false))
        request.Add("costumes", *costumes);
}

void AddAll(const Value& request, std::initializer_list<Value::Member> members) {
    for (const auto& [key, value] : members)
        request.Add(key, value);
}

// Zero amounts are sent too. Prefix "ms_" with 4, 0, 7 gives ms_1 = 4, ms_2 = 0 and ms_3 = 7.
void AddNumbered(const Value& request, std::string_view prefix, std::initializer_list<int> amounts) {
    int number = 0;
    for (int amount : amounts)
        request.Add(Format("{0}{1}", prefix, ++number), amount);
}

// Keys and amounts are paired by position. A braced list shorter than Parts leaves the remaining
// amounts at 0.
void AddEachPart(const Value& request, const CurrencyKeys::PartKeys& keys, const PartAmounts& amounts) {
    for (size_t part = 0; part < keys.size(); ++part)
        request.Add(keys[part], amounts[part]);
}

float AppVersion() {
    return ParseFloat(Application::Version()) * 10000;
}

// Before the purchases are known neither subscription counts.
int SubscriptionCount() {
    if (!JPurchase::Instance) return 0;
    // Both flags can be set at once, so "is_subscribing" may carry 2 and is a count rather than a
    // yes or no.
    return int(JPurchase::Instance->IsSubscribing) + int(JPurchase::Instance->IsSubscribingPremium);
}

// The pet and costume changes are forgotten only once the server has them, so that a start that fails or goes
// unanswered sends them again.
void SendStart(const std::string& function, const Value& request, const ReplyCallback& callback,
               const ErrorCallback& errorCallback) {
    // The callback is copied into the lambda, as the reply may come after this function has
    // returned. The files go before the callback runs, so code in it already finds them removed.
    const auto onStarted = [callback](const Value& reply) {
        PetData::Instance->RemoveEquipmentChangedStateFile();
        CostumeData::Instance->RemoveEquipmentChangedStateFile();
        callback(reply);
    };
    Send(function, request, {nullptr, onStarted}, errorCallback);
}

Value DroppedItemParams(const BattleData& record) {
    const Value items = Value::Array();
    for (const Shared<EquipData>& item : record.Dropped)
        items.Push(ItemToParam(*item));
    return items;
}

// Keeps the order of DroppedItemParams, entry for entry; a kind that dropped twice is listed
// twice.
std::vector<int> DroppedItemKinds(const BattleData& record) {
    std::vector<int> eids;
    for (const Shared<EquipData>& item : record.Dropped)
        eids.push_back(item->eid);
    return eids;
}

std::vector<int> DroppedPetIds(const BattleData& record) {
    std::vector<int> puids;
    for (const Shared<Pet>& piece : record.DroppedPet)
        puids.push_back(piece->puid);
    return puids;
}

void AddDropLists(const Value& request, const BattleData& record) {
    request.Add("equipments", DroppedItemParams(record));
    request.Add("dropped_equipments", DroppedItemKinds(record));
    request.Add("dropped_pets", DroppedPetIds(record));
}

std::vector<int> DroppedResources(const BattleData& record, int copies) {
    std::vector<int> resources;
    // With copies 2, kinds holding {1, 2} and {3} give 1, 2, 1, 2, 3, 3. With copies 0 the list is
    // empty.
    for (const auto& [kind, ids] : record.DroppedItems)
        for (int copy = 0; copy < copies; ++copy)
            Append(resources, ids);
    return resources;
}

void AddQuestCounters(const Value& request, const BattleData& record) {
    request.Add("mcnt", record.QuestDiedMonsterCount);
    request.Add("bcnt", record.QuestDiedBossCount);
    request.Add("gsps", record.QuestGotSpecialSkill);
    request.Add("gss", record.QuestGotSubSkill);
    request.Add("ues", record.QuestUseExtraSkill);
}

void AddUsedEquipments(const Value& request, GearForm form) {
    const JEquipmentData& gear = *JEquipmentData::Instance;
    request.Add("used_equipments", form == GearForm::FixedSlots ? gear.FindEquippedEidsWithFormatForInfinite()
                                                                : gear.FindEquippedEidsWithFormat());
}

void AddSkills(const Value& request) {
    // Without a Skills instance an empty list is sent, so the key is there in either case.
    request.Add("skill", Skills::Instance ? Value(Skills::Instance->skills) : Value::Array());
}

// Writes "skill", "hid", "used_equipments" and "is_subscribing", so a request that uses this must
// not add them itself. FinishAbyss adds them one by one instead.
void AddRunSummary(const Value& request, GearForm form) {
    AddSkills(request);
    request.Add("hid", JUser::MainHeroId);
    AddUsedEquipments(request, form);
    request.Add("is_subscribing", SubscriptionCount());
}

void AddHeroSnapshot(const Value& request, const HeroSnapshot& hero) {
    request.Add("hp", hero.hp);
    request.Add("maxhp", hero.maxhp);
    request.Add("fireperiod", hero.fireperiod);
    request.Add("fireperiodmulti", hero.fireperiodmulti);
    request.Add("def", hero.def);
    request.Add("cri", hero.cri);
    request.Add("cridamage", hero.cridamage);
}

void AddMultipliers(const Value& request, const RewardMultipliers& multipliers) {
    request.Add("gold_multi", multipliers.gold_mul);
    request.Add("exp_multi", multipliers.exp_mul);
}

Value RankingSlice(int min, int max, int includeTop, int lastSeason) {
    return Value::Object({{"min", min}, {"max", max}, {"include_top", includeTop}, {"last_season", lastSeason}});
}

} // namespace Common::JNet
