// How requests describe equipment.
#pragma once

#include "base/data/Value.h"

struct EquipData;

namespace Common::JNet {

inline constexpr int LegendaryGrade = 5;

// An item without its identity: the form in which the server is told of one that the client has rolled.
Value ItemToParam(const EquipData& data);
// A weapon of at least that grade.
bool IsLegendlyWeapon(const EquipData& data, int grade);
// Adds a chest's one item as "equipments", and marks a legendary weapon.
void AddDrawnItem(const Value& request, const EquipData& item);

// Of owned items, by their unique ids. An unknown id has rarity 1 and part 0.
int GetItemRareGrade(const std::string& id);
int GetItemPosNum(const std::string& id);
std::vector<int> GetItemRareGrades(const std::vector<std::string>& ids);
std::vector<int> GetItemPosNums(const std::vector<std::string>& ids);

} // namespace Common::JNet
