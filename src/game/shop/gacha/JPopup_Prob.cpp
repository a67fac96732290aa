/*
 * Builds the list of chances for one chest or egg. SetProb picks the setter for the shop id and
 * loads the tables it reads; the setter turns table rows and fixed weights into ProbData in
 * percent, and Show sorts them and makes a line for each. The piece-count texts are shown for eggs
 * only, so the chest setters hide them and SetPetNum shows them.
 */
#include "game/shop/gacha/JPopup_Prob.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/PetGachaRules.h"
#include "rules/items/ShopIds.h"

#include <algorithm>
#include <array>

COMPONENT(JPopup_Prob, JPopup, TextProbTitle, TextNormal, TextPetNumTitle, TextPetNum, ListAnchor, ObjectProb,
          ObjPetNum)

namespace {

using namespace CurrencyKeys;

// Weights of grades 1 to 5 in the normal box, and the grades that the special box can give with their rates.
constexpr std::array<int, 5> NormalBoxWeights{945, 315, 63, 0, 0};
// SetSpecialProb uses these only to tell which grades can come out, those that are not 0; the
// percentages shown are in SpecialBoxRates, so a new grade needs an entry in both.
constexpr std::array<int, 5> SpecialBoxWeights{0, 0, 880, 180, 40};
constexpr std::array<float, 5> SpecialBoxRates{0, 0, 1.535f, 0.384f, 0.081f};
// The normal divisor is the sum of the weights, 945 + 315 + 63 = 1323, and must follow them when
// they change. Each grade's chance is then split evenly over 50 kinds, so a grade 1 row shows 945
// / 1323 / 50 * 100 = 1.429%. The rows add up to 100% only while the equipment table holds 50
// items.
constexpr float NormalBoxDivisor = 1323, NormalBoxKinds = 50, LuckyDivisor = 864;

const char* const GradeTags[] = {"<color=#8b8b8b>", "<color=#18b509>", "<color=#477eff>", "<color=#e666ff>",
                                 "<color=#e2e103>"};

// The rank becomes the row's `rare`, and the lucky chest lists the highest rank first.
struct LuckyKind {
    const char* type;
    const char* label;
    int rank;
};
constexpr LuckyKind LuckyKinds[] = {{HeadStone, "투구 마법석", 6},     {ArmorStone, "방어구 마법석", 5},
                                    {WeaponStone, "무기 마법석", 4},   {WingStone, "날개 마법석", 3},
                                    {RingStone, "액세서리 마법석", 2}, {"ss", "영혼석", 1}};

LuckyKind KindOf(const std::string& type) {
    for (const LuckyKind& kind : LuckyKinds)
        if (type == kind.type) return kind;
    // A type that is not in the list still gets a row, with rank 0, which puts it after all the
    // known kinds.
    return {"", "???", 0};
}

} // namespace

// The equipment and pet setters read their tables without loading them, so InitTable has to come
// first. SetLuckyProb loads its own.
void JPopup_Prob::SetProb(int pid) {
    switch (pid) {
    case ShopIds::NormalChest: Tables::InitTable("equipment", "Table/equipment"); return SetNormalProb();
    case ShopIds::SpecialChest: Tables::InitTable("equipment", "Table/equipment"); return SetSpecialProb();
    case ShopIds::LuckyChest: return SetLuckyProb();
    case ShopIds::NormalEgg:
        Tables::InitTable("pet", "Table/pet");
        SetPetNum();
        return SetPetNormalProb();
    case ShopIds::SpecialEgg:
        Tables::InitTable("pet", "Table/pet");
        SetPetNum();
        return SetPetSpecialProb();
    default: return;
    }
}

// Sorts by rarity in the direction asked, then by rising `eid`; rows equal in both keep the order
// of the table. Lines are only ever added under ListAnchor, so one popup takes one call of
// SetProb.
void JPopup_Prob::Show(std::vector<ProbData> rows, bool rarestFirst) {
    std::stable_sort(rows.begin(), rows.end(), [rarestFirst](const ProbData& a, const ProbData& b) {
        if (a.rare != b.rare) return rarestFirst ? a.rare > b.rare : a.rare < b.rare;
        return a.eid < b.eid;
    });
    for (const ProbData& row : rows) {
        const Ref<SceneObject> line = Instantiate(ObjectProb, ListAnchor);
        line->SetActive(true);
        // The line's prefab must keep the name as its first child and the percentage as its
        // second.
        line->Children()[0]->GetComponent<Text>()->SetText(row.name);
        line->Children()[1]->GetComponent<Text>()->SetText(Format("{0:0.000}%", row.prob));
    }
}

void JPopup_Prob::ShowPetNum(bool shown) {
    ObjPetNum->SetActive(shown);
    TextPetNumTitle->Object().SetActive(shown);
}

void JPopup_Prob::SetNormalProb() {
    ShowPetNum(false);
    TextNormal->SetText(OrvikTrans::Str("일반 상자"));
    std::vector<ProbData> rows;
    // An item gives one row for each grade with a weight, so three here. Grades run from 1 to 5
    // while the arrays and `rare` start at 0.
    for (const TableRow& item : Tables::Get("equipment"))
        for (int grade = 1; grade <= 5; ++grade)
            if (const int weight = NormalBoxWeights[grade - 1]; weight != 0)
                rows.emplace_back(GradeTags[grade - 1] + OrvikTrans::Str(item["t_name"]) + "</color>",
                                  float(weight) / NormalBoxDivisor / NormalBoxKinds * 100.f, item.Int("eid"),
                                  grade - 1);
    Show(std::move(rows), false);
}

void JPopup_Prob::SetSpecialProb() {
    ShowPetNum(false);
    TextNormal->SetText(OrvikTrans::Str("전설 상자"));
    std::vector<ProbData> rows;
    for (const TableRow& item : Tables::Get("equipment"))
        for (int grade = 1; grade <= 5; ++grade)
            if (SpecialBoxWeights[grade - 1] != 0)
                rows.emplace_back(GradeTags[grade - 1] + OrvikTrans::Str(item["t_name"]) + "</color>",
                                  SpecialBoxRates[grade - 1], item.Int("eid"), grade - 1);
    Show(std::move(rows), false);
}

void JPopup_Prob::SetLuckyProb() {
    ShowPetNum(false);
    TextNormal->SetText(OrvikTrans::Str("행운 상자"));
    Tables::InitTable("lucky_chest", "Table/lucky_chest");
    std::vector<ProbData> rows;
    for (const TableRow& row : Tables::Get("lucky_chest")) {
        const LuckyKind kind = KindOf(row["type"]);
        // The amount takes the place of the item id, so within one kind the smaller amounts come
        // first.
        rows.emplace_back(Format("{0} {1}", OrvikTrans::Str(kind.label), row.Int("value")),
                          float(row.Int("rate")) / LuckyDivisor * 100.f, row.Int("value"), kind.rank);
    }
    Show(std::move(rows), true);
}

void JPopup_Prob::SetPetNum() {
    ShowPetNum(true);
    TextPetNumTitle->SetText(OrvikTrans::Str("획득 수량"));
    std::string text;
    // All the piece counts go into one text, with spaces between them and none before the first.
    for (size_t i = 0; i < PetGachaRules::PieceCounts.size(); ++i) {
        if (i > 0) text += "        ";
        text += Format("<color=#8bff00>{0}</color> : {1:0.000}%", PetGachaRules::PieceCounts[i],
                       float(PetGachaRules::PieceWeights[i]) / float(PetGachaRules::PieceDivisor) * 100.f);
    }
    TextPetNum->SetText(text);
}

// The weight is the chance of the single pet, not one shared by its rarity, so two pets of the
// same rarity show the same percentage. A weight of 0 leaves the pet out.
void JPopup_Prob::PetRows(const std::array<int, 5>& weights, int divisor) {
    std::vector<ProbData> rows;
    for (const TableRow& pet : Tables::Get("pet")) {
        const int rare = pet.Int("rare");
        // The rarity indexes the five weights below, so any other value would read outside the
        // array.
        if (rare < 1 || rare > 5) Fail("the pet {0} has the rarity {1}", pet.Key(), rare);
        // Both numbers are integers; without the casts a weight smaller than the divisor would
        // give 0%.
        if (const int weight = weights[rare - 1]; weight != 0)
            rows.emplace_back(OrvikTrans::Str(pet["t_name"]), float(weight) / float(divisor) * 100.f, pet.Int("suid"),
                              rare);
    }
    Show(std::move(rows), false);
}

void JPopup_Prob::SetPetNormalProb() {
    TextNormal->SetText(OrvikTrans::Str("일반 소환"));
    PetRows(PetGachaRules::NormalWeights, PetGachaRules::NormalDivisor);
}

void JPopup_Prob::SetPetSpecialProb() {
    TextNormal->SetText(OrvikTrans::Str("고급 소환"));
    PetRows(PetGachaRules::SpecialWeights, PetGachaRules::SpecialDivisor);
}
