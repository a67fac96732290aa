// What chests hold and what monsters drop. The client rolls these itself from the shared generator, and the requests
// report the results to the server. A roll that may fail gives an empty record.
#pragma once

#include "base/data/Shared.h"

#include <vector>

struct EquipData;
struct Pet;

namespace Common::Gacha {

// Weights of the grades from 1 up, or of the parts from 0 up. Empty stands for the rule's own.
using Rates = std::vector<int>;

Shared<EquipData> GachaNormal();
// With `applyUpgrade` every tenth single draw is grade 4 or better. A grade below 1 and a negative part are left to
// chance; `customRates` weigh the parts.
Shared<EquipData> GachaSpecial(bool applyUpgrade, int fixedGrade = 0, int fixedEquipPos = -1,
                               const Rates& customRates = {});
// Favours the kinds on the player's lucky list. The part is always left to chance.
Shared<EquipData> GachaSpecial_Lucky(bool applyUpgrade, int fixedGrade = 0, const Rates& customRates = {});
std::vector<Shared<EquipData>> GachaSpecial11(bool isLimitAcc);
// Here `customRates` weigh the grades.
Shared<EquipData> GachaMerchant(const Rates& customRates = {});

// Normal and elite monsters drop by chance; bosses and the item box always do.
Shared<EquipData> DropEquipmentNormal();
Shared<EquipData> DropEquipmentElite();
Shared<EquipData> DropEquipmentBoss();
Shared<Pet> DropPetPieceNormal();
Shared<Pet> DropPetPieceElite();
Shared<Pet> DropPetPieceItemBox();
Shared<Pet> DropPetPieceBoss();

// The loot of an abyss stage that is cleared without a battle: an item or a pet piece, and one of each event token.
struct AbyssAutoClearDrop {
    Shared<EquipData> Item;
    Shared<Pet> PetPiece;
    int EventBall = 1;
    int EventPaper = 1;
    int EventBingo = 1;
};

AbyssAutoClearDrop DropAbyssAutoClear(bool isEquip);

// The single picks that the rolls are made of.
int GetGachaGrade(int min, int max, const Rates& customRates = {});
int GetRandPosNum(bool isEvent, const Rates& customRates = {});
// The equipment kinds of a rarity and part (any part when negative), and the pets of a rarity, in table order.
std::vector<int> GetCandidates(int rare, int posNum);
std::vector<int> GetPetPieceCandidates(int rare);
Rates GetPetPieceDropRate();

} // namespace Common::Gacha
