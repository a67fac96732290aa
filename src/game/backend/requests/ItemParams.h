// How requests describe equipment.
#pragma once

#include "base/Value.h"

struct EquipData;

namespace Common::JNet {

// An item without its identity: the form in which the server is told of one that the client has rolled.
Value ItemToParam(const EquipData& data);
// A weapon of at least that grade.
bool IsLegendlyWeapon(const EquipData& data, int grade);

// Of owned items, by their unique ids. An unknown id has rarity 1 and part 0.
int GetItemRareGrade(const std::string& id);
int GetItemPosNum(const std::string& id);
std::vector<int> GetItemRareGrades(const std::vector<std::string>& ids);
std::vector<int> GetItemPosNums(const std::vector<std::string>& ids);

} // namespace Common::JNet
