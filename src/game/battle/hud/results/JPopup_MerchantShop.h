// The shop of the merchant on the battlefield. One visit sells at most one skill, and one item or material. The player
// pays at once, and gets the goods on leaving. The offers follow from the run's skill seed.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "game/ui/popups/JPopup.h"

class MerchantStall;
class Missile_Merchant;
class UI_IconMaterial;
class UI_SkillIcon;
struct EquipData;
struct MerchantPrice;

class JPopup_MerchantShop : public JPopup {
public:
    int RateNoSale = 70, RateSale10 = 15, RateSale15 = 8, RateSale20 = 5, RateSale25 = 2;
    int PriceNormalSkill = 500, PriceSpecialSkill = 1000;
    int RateEquipmentSellByGold = 90, RateStoneSellByGold = 90;     // percent
    int FirstGoldCondition = 500000, SecondGoldCondition = 5000000; // richer players are shown better goods
    std::vector<int> StoneCandidatesValues, StoneCandidatesDiaPrices, StoneCandidatesGoldPrices, StoneCandidatesRates;
    std::vector<int> SoulStoneCandidateValues, SoulStoneCandidatesDiaPrices, SoulStoneCandidatesGoldPrices,
        SoulStoneCandidatesRates;
    std::vector<int> MagicPowerStoneCandidateValues, MagicPowerStoneCandidatesDiaPrices,
        MagicPowerStoneCandidatesGoldPrices, MagicPowerStoneCandidatesRates;

    std::vector<Ref<MerchantStall>> SkillSlots, EquipmentSlots, MaterialSlots;
    Ref<Text> TextTransSpeech, TextGold, TextCash;
    Ref<UI_SkillIcon> ResSkillIcon;
    Ref<UI_IconEquipment> ResEquipmentIcon;
    Ref<UI_IconMaterial> ResMaterialIcon;
    Ref<Missile_Merchant> ParentMissile;

    std::vector<Ref<UI_SkillIcon>> SkillIcons;
    std::vector<Ref<UI_IconEquipment>> EquipmentIcons;
    std::vector<Ref<UI_IconMaterial>> MaterialIcons;

    int UsedGold = 0, UsedCash = 0;
    OrderedMap<int, int> AddedMaterials; // by the material icon's index
    std::vector<std::string> AddedSkills;
    std::vector<Shared<EquipData>> AddedEquipments;
    bool IsBuy = false; // an item or a material

    static int GetEquipmentPrice(int grade, bool isGold);
    // The price of an offer once its discount has been drawn by the sale rates above.
    MerchantPrice ApplySalePrice(int listPrice, bool isGold) const;
    std::vector<int> GradeRates(int bestGradeOffered) const;
    void UpdateResourcesFromUserData();
    void MakeBuySkillPopup(int slot);
    void MakeBuyEquipmentPopup(int slot);
    void MakeBuyStonePopup(int slot);
    void MakeClosePopup();
    // Hands the goods over, and sends the merchant away.
    void UpdateCachingData();

private:
    static constexpr int LegendaryGrade = 5, StoneKinds = 5, SoulStoneIdx = 30, MagicPowerStoneIdx = 31;

    void OnPopupStart() override;
    void InitSkills();
    void InitEquipments();
    void InitStones();
    Ref<UI_IconMaterial> MakeMaterialIcon(int index, int amount, const Ref<SceneObject>& parent) const;

    bool CheckFunds(const MerchantStall& stall);
    Ref<JPopup> Confirm(const std::string& name, const MerchantStall& stall, SceneObject& picture);
    // False when the stall has nothing to sell.
    bool Pay(MerchantStall& stall, bool isItem);
    void AllSkillToDisable();
    void CloseItemStalls();
    void HandOverEquipment();
    void HandOverToBattle(class GameMgr& game);
};
