// What the merchant lays out, and at which prices.
#include "game/battle/hud/results/JPopup_MerchantShop.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/hud/results/MerchantStall.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/JRandom.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/modes/BattleGold.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/UI_IconMaterial.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"

#include <algorithm>

using Common::JRandom;

namespace {

// Indexed by the draw in ApplySalePrice, so the order must match the rates listed there: full
// price first, then 10, 15, 20 and 25 percent off.
constexpr float SaleFactors[] = {1, 0.9f, 0.85f, 0.8f, 0.75f};
constexpr int GoldByGrade[] = {10000, 50000, 250000, 1250000, 6250000}, GemsByGrade[] = {70, 280, 840, 2240, 5600};
constexpr int LargePack = 2; // each material's third candidate is for the rich only

struct MaterialPack {
    int Index, Amount, Gems, Gold;
};

// Range gives 0 to 99, so a chance of 0 fails each time, 100 succeeds each time, and 90 covers the
// draws 0 to 89.
bool DrawPercent(int chance) {
    return Random::Range(0, 100) < chance;
}

} // namespace

// With the default rates, 70 draws in 100 keep the full price and 2 take a quarter off, which
// turns 250000 into 187500. Fractions are dropped in the buyer's favour.
MerchantPrice JPopup_MerchantShop::ApplySalePrice(int listPrice, bool isGold) const {
    const int sale = JRandom::SelectIdxByRate({RateNoSale, RateSale10, RateSale15, RateSale20, RateSale25});
    return {listPrice, FloorToInt(float(listPrice) * At(SaleFactors, sale)), isGold};
}

int JPopup_MerchantShop::GetEquipmentPrice(int grade, bool isGold) {
    // Grades count from 1 and the tables from 0: grade 3 costs 250000 gold or 840 gems.
    return At(isGold ? GoldByGrade : GemsByGrade, grade - 1);
}

// These are weights for grades 1 to 5 and not percentages. The first three add up to 1296, so with
// the fourth grade open its 20 is a share of 1316, about 1.5 percent. The fifth needs more gold,
// an expired wait and no legendary item laid out earlier in this visit.
std::vector<int> JPopup_MerchantShop::GradeRates(int bestGradeOffered) const {
    const JUser& user = *JUser::Instance;
    const bool offersHeroic = user.Gold >= FirstGoldCondition;
    const bool offersLegendary = user.Gold >= SecondGoldCondition && bestGradeOffered < LegendaryGrade &&
                                 JServerTime::Instance->Now() > user.AvailableLegendaryPurchase;
    return {945, 315, 36, offersHeroic ? 20 : 0, offersLegendary ? 20 : 0};
}

void JPopup_MerchantShop::InitSkills() {
    const JDungeonData& run = *JDungeonData::Instance;
    std::vector<std::string> sids;
    std::vector<int> levels;
    Skills::Instance->GetSkillDicEnableLevelup(sids, levels);
    // Stops early when the skills run out, which leaves the remaining stalls without an offer.
    // Filling from the first slot keeps each icon's index equal to its stall's.
    for (int slot = 0; slot < Count(SkillSlots) && !sids.empty(); ++slot) {
        const int pick = JRandom::SelectIdx(sids);
        const Ref<UI_SkillIcon> card = Instantiate(ResSkillIcon, SkillSlots[slot]->Slot);
        card->Init(sids[pick], levels[pick], true, false, false);
        card->ButtonSkill->Interactable = true;
        Hud::OnTap(card->ButtonSkill, {this, [this, slot] { MakeBuySkillPopup(slot); }});
        SkillIcons.push_back(card);

        // Skills are sold for gold alone, at a price that follows the chapter and difficulty: a
        // special skill with a multiplier of 2.5 lists at 2500, before any discount.
        const int base =
            Tables::GetAsString("skill", sids[pick], "type") == "special" ? PriceSpecialSkill : PriceNormalSkill;
        const int price = FloorToInt(BattleGold::GetGoldMulti(run.CurChapter(), run.CurDiff) * float(base));
        SkillSlots[slot]->Offer(ApplySalePrice(price, true), false);
        // Both lists lose the same entry, which keeps ids and levels paired and stops a skill from
        // being offered twice.
        sids.erase(sids.begin() + pick);
        levels.erase(levels.begin() + pick);
    }
}

void JPopup_MerchantShop::InitEquipments() {
    int bestGrade = 0;
    for (int slot = 0; slot < Count(EquipmentSlots); ++slot) {
        const Shared<EquipData> item = Common::Gacha::GachaMerchant(GradeRates(bestGrade));
        const bool isGold = DrawPercent(RateEquipmentSellByGold);
        EquipmentSlots[slot]->Offer(ApplySalePrice(GetEquipmentPrice(item->grade, isGold), isGold), true);

        const Ref<UI_IconEquipment> icon =
            UI_IconEquipment::Create(ResEquipmentIcon, item->eid, item->grade, EquipmentSlots[slot]->Slot);
        // This is the item that MakeBuyEquipmentPopup describes and sells; the drawn one gives
        // just the id, the grade and the price.
        icon->VirtualData = EquipData::Create(item->eid, item->grade);
        Hud::Show(icon->TextTitle);
        Hud::OnTap(icon->ButtonClick, {this, [this, slot] { MakeBuyEquipmentPopup(slot); }});
        EquipmentIcons.push_back(icon);
        // Feeds the next slot's GradeRates, so that a visit shows one legendary item at most.
        bestGrade = std::max(bestGrade, item->grade);
    }
}

void JPopup_MerchantShop::InitStones() {
    using Numbers = const std::vector<int>&;
    const bool isRich = JUser::Instance->Gold >= FirstGoldCondition;
    std::vector<MaterialPack> packs;
    std::vector<int> rates, drawn;
    // Appends one kind of goods to packs and rates, which share their indexes. The weights set the
    // number of candidates, so the other three lists must be at least as long.
    const auto addGroup = [&](int index, Numbers amounts, Numbers gems, Numbers gold, Numbers weights) {
        for (int i = 0; i < Count(weights); ++i) {
            packs.push_back({index, At(amounts, i), At(gems, i), At(gold, i)});
            // A pack that is out of reach keeps its place with a weight of 0, since dropping it
            // would shift the rates against the packs.
            rates.push_back(i == LargePack && !isRich ? 0 : weights[i]);
        }
    };
    addGroup(0, StoneCandidatesValues, StoneCandidatesDiaPrices, StoneCandidatesGoldPrices, StoneCandidatesRates);
    addGroup(SoulStoneIdx, SoulStoneCandidateValues, SoulStoneCandidatesDiaPrices, SoulStoneCandidatesGoldPrices,
             SoulStoneCandidatesRates);
    addGroup(MagicPowerStoneIdx, MagicPowerStoneCandidateValues, MagicPowerStoneCandidatesDiaPrices,
             MagicPowerStoneCandidatesGoldPrices, MagicPowerStoneCandidatesRates);

    for (int slot = 0; slot < Count(MaterialSlots); ++slot) {
        // The earlier picks go into the draw along with the rates, so that the slots do not repeat
        // a pack.
        drawn.push_back(JRandom::SelectIdxByRate(rates, drawn));
        const MaterialPack& pack = At(packs, drawn.back());
        // Ordinary stones are entered under index 0, and their kind, 0 to 4, is drawn here. The
        // other two materials keep their own index.
        const int index = pack.Index < StoneKinds ? Random::Range(0, StoneKinds) : pack.Index;
        MaterialIcons.push_back(MakeMaterialIcon(index, pack.Amount, MaterialSlots[slot]->Slot));
        Hud::OnTap(MaterialIcons.back()->ButtonIcon, {this, [this, slot] { MakeBuyStonePopup(slot); }});
        const bool isGold = DrawPercent(RateStoneSellByGold);
        MaterialSlots[slot]->Offer(ApplySalePrice(isGold ? pack.Gold : pack.Gems, isGold), true);
    }
}

// Serves both the stalls and the picture in the confirmation. MakeBuyStonePopup reads the index
// and amount back from the stall's icon, so they decide what is sold as well as what is shown.
Ref<UI_IconMaterial> JPopup_MerchantShop::MakeMaterialIcon(int index, int amount,
                                                           const Ref<SceneObject>& parent) const {
    const Ref<UI_IconMaterial> icon = Instantiate(ResMaterialIcon, parent);
    icon->MaterialIdx = index;
    icon->Value = amount;
    icon->ShowTitle = true;
    return icon;
}
