// The published rates of a shop chest: a row per possible result with its chance, and for pet chests the chances of
// the piece counts. The rates are fixed display values; the draws are made elsewhere.
#pragma once

#include "game/ui/popups/JPopup.h"

#include <array>
#include <string>
#include <vector>

class Text;

struct ProbData {
    std::string name;
    float prob = 0; // percent
    int eid = 0;
    int rare = 0;
    ProbData(std::string name, float prob, int eid, int rare)
        : name(std::move(name)), prob(prob), eid(eid), rare(rare) {}
};

class JPopup_Prob : public JPopup {
public:
    Ref<Text> TextProbTitle, TextNormal, TextPetNumTitle, TextPetNum;
    Ref<SceneObject> ListAnchor, ObjectProb, ObjPetNum;

    // `pid` is the shop id of a chest or an egg (`ShopIds`): the normal, special or lucky chest, or the normal or
    // special egg; any other leaves the list empty.
    void SetProb(int pid);
    void SetNormalProb();
    void SetSpecialProb();
    void SetLuckyProb();
    void SetPetNum();
    void SetPetNormalProb();
    void SetPetSpecialProb();

private:
    void Show(std::vector<ProbData> rows, bool rarestFirst);
    void ShowPetNum(bool shown);
    void PetRows(const std::array<int, 5>& weights, int divisor);
};
