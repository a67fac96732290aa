// Growing pets: a level bought with gold, magic power stones and the pet's pieces, and a pet acquired with gold and
// its pieces. The costs come from the rules and the stored pet, never from the request; a call that cannot pay every
// step changes nothing.
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/PetRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"

namespace Server {
namespace {

// The beginner quest that teaches acquiring a pet; while it runs, the first pet costs no gold.

struct StoredPet {
    int puid = 0, rare = 0, grade = 0, lv = 1, exp = 0;
};

// The request names the pet as decimal text.
StoredPet Load(Profile& player) {
    const Value key = player.Call.Request.At("puid");
    const std::optional<int64_t> puid = TryParseInt64(key.IsText() ? key.AsText() : ToText(key));
    Require(puid.has_value() && *puid > 0 && *puid < INT32_MAX, JNetResult::NoItem, "no such pet");
    const TableRow row = player.Call.Tables["pet"].Find(int(*puid));
    Require(bool(row), JNetResult::NoItem, "no such pet");
    const Value stored = player.Section("pets")[ToText(*puid)];
    return {int(*puid), row.Int("rare"), stored["grade"].Or(0).AsInt(), stored["lv"].Or(1).AsInt(),
            stored["exp"].Or(0).AsInt()};
}

// The quest is running: the one before it is claimed, it is not, and its acquisition is still to be done.
bool IsPetTutorial(Profile& player) {
    const Value claimed = Quests::Claimed(player);
    const TableRow quest = player.Call.Tables["quest"].Find(BeginnerQuests::Pet);
    return quest && !Holds(claimed, BeginnerQuests::Pet) && Holds(claimed, quest.Int("condition_value")) &&
           Quests::Counters(player)[quest["type"]].Or(0).AsInt() < quest.Int("value");
}

} // namespace

// "inc" levels at once, each paid at the level it starts from.
PLAYER_FUNCTION(pet_levelup) {
    StoredPet pet = Load(player);
    Require(pet.grade >= 1, JNetResult::NoItem, "the pet is not acquired");
    const int steps = call.Number("inc", 1, PetRules::MaxLevel);
    for (int step = 0; step < steps; ++step) {
        Require(pet.lv < PetRules::MaxLevel, JNetResult::AlreadyDone, "the pet is at its highest level");
        const int need = PetRules::GetNeedExp(pet.lv, pet.rare);
        Require(pet.exp >= need, JNetResult::SyncError, "too few pieces");
        Wallet::Spend(player, "gold", PetRules::EnchantGold(pet.lv, pet.rare));
        Wallet::Spend(player, "mps", PetRules::EnchantStone(pet.lv, pet.rare));
        pet.exp -= need;
        ++pet.lv;
    }
    Inventory::SetPet(player, pet.puid, pet.grade, pet.lv, pet.exp);
}

// Acquires a pet that is not owned yet. "is_tutorial" waives the gold only while the pet quest runs; outside it the
// gold is taken as usual.
PLAYER_FUNCTION(pet_upgrade) {
    const StoredPet pet = Load(player);
    Require(pet.grade < PetRules::MaxGrade, JNetResult::AlreadyDone, "the pet is acquired already");
    const int need = PetRules::GetNeedExp(pet.lv, pet.rare);
    Require(pet.exp >= need, JNetResult::SyncError, "too few pieces");
    if (!(call.Flag("is_tutorial") && IsPetTutorial(player)))
        Wallet::Spend(player, "gold", PetRules::UpgradeGold(pet.rare));
    Inventory::SetPet(player, pet.puid, pet.grade + 1, pet.lv, pet.exp - need);
}

} // namespace Server
