// A player's equipment, pets and costumes, and which of them the hero takes into battle. The game rolls items; the
// server checks that they are possible, records them and gives them ids. Changes reach the reply by themselves.
#pragma once

#include "server/player/Profile.h"

namespace Server::Inventory {

// Item ids are their rows in the table "items" counted from here, so that none is mistaken for a count.
constexpr int64_t FirstItemId = 100'000'000'000;

// Returns the new item's id. Refuses a record that no item can have.
std::string AddItem(Profile& player, const Value& record);
// Returns the new records by id.
Value AddItems(Profile& player, const std::vector<Value>& records);

// What the game's roll of a new item can make: a kind of the rarity (0 for any) and the part (-1 for any), of a grade
// in the range, at level 0 and not awakened, its main roll and its options' rolls within its rarity's ranges, its sub
// options the kind's candidates for the places of its grade, and a mythic option only on a mythic item.
struct NewItem {
    int LowGrade, HighGrade;
    int Rarity = 0;
    int Part = -1;
};
// The chests of the shop and the rewards that hold one: the normal chest's grades, and the special chest's.
constexpr NewItem NormalChestItem{1, 2, 1}, SpecialChestItem{3, 5, 1};
// What battles drop, the merchant's goods among them.
constexpr NewItem DroppedItem{1, 5, 1};
// An item that the game rolled as new. Refuses any record that such a roll cannot make.
std::string AddRolledItem(Profile& player, const Value& record, const NewItem& roll);
Value AddRolledItems(Profile& player, const std::vector<Value>& records, const NewItem& roll);
// The whole inventory by id, each item with its "owner".
Value AllItems(const Profile& player);
void RemoveAllItems(Profile& player);
// One owned item's stored record with its "owner", or null when the player does not own that id.
Value FindItem(const Profile& player, const std::string& id);
// Replaces an owned item's record, checked as a new one is, and puts it into the reply, where it says nothing of who
// wears it. Refuses an id not owned.
void SaveItem(Profile& player, const std::string& id, const Value& record);
// Takes an owned item away, and off the hero. Refuses an id not owned.
void RemoveItem(Profile& player, const std::string& id);

bool IsWorn(const Profile& player, const std::string& id);
// A new record of that kind and grade at level 0, its rolls and options drawn here as a drop's would be.
Value RollItem(Profile& player, int eid, int grade);
// Draws the sub options that the grade has room for and, on a mythic item, the mythic option (`moid` when it is one
// of the kind's, else a drawn one).
void FillOptions(Profile& player, const Value& record, int moid = 0);

// A pet is "puid", "grade" (1 once acquired), "lv" and "exp" (its pieces). Both refuse an unknown pet.
void SetPet(Profile& player, int puid, int grade, int lv, int pieces);
void AddPetPieces(Profile& player, int puid, int pieces);
// What a normal or a special pet chest holds.
int DrawPet(Profile& player, bool isSpecial);

void SetCostume(Profile& player, int cid, int lv);
// Keeps a higher level that the player has already.
void AddCostume(Profile& player, int cid, int lv);
void AddCostumeMaterial(Profile& player, int mid, int amount);

// The pets or the costumes, followed by "equipped".
Value AllPets(const Profile& player);
Value AllCostumes(const Profile& player);

// Takes over the changes that a battle's start request carries, leaving out what the player does not own.
void ApplyLoadout(Profile& player);

} // namespace Server::Inventory
