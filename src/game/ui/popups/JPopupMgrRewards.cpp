// Chooses how each reward is presented: on the reward panel, out of a chest, or on a card of its own.
#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/popups/rewards/UI_PopupLevelup.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/RewardCodes.h"

namespace {

using namespace CurrencyKeys;

// Turns pairs of reward key and value into popups. The key decides the route: drawn keys go to a
// Chest, equipment and costumes to cards, and countable things to a reward panel. One
// MakeGetRewardPoopup shows a single pair; the other feeds a list through RewardSorter, which
// gathers one chest and at most one panel and shows them after the last entry. The order of the
// list matters, because a drawn entry redirects what follows it. Both overloads end by animating
// the top bar.
constexpr int BestGradeOfNormalBox = 2;
constexpr int LegendaryTicketGrade = 4;

// What a chest calls each currency.
constexpr std::pair<std::string_view, int> ChestKinds[] = {
    {ShownHeadStone, 0}, {ShownArmorStone, 1}, {ShownWeaponStone, 2}, {ShownWingStone, 3},
    {ShownRingStone, 4}, {"sstone", 5},        {"gold", 7},           {"cash", 8},
};

// The added underscores make whole parts match: "gold" fits "gold" and "gold_g" but not
// "golden_g".
bool HasFirstParts(const std::string& key, std::string_view parts) {
    return (key + "_").starts_with(std::string(parts) + "_");
}

bool ComesFromChest(const std::string& key) {
    // Both endings are needed, since a key ending in "_lg" does not end in "_g".
    return key.ends_with("_g") || key.ends_with("_lg");
}

// What is gathered for one chest opening.
struct Chest {
    // Stands unless a drawn entry changes it. AddDrawn overwrites it, so the last entry to set it
    // wins.
    GachaBoxType BoxType = GachaBoxType::lucky;
    std::vector<std::string> EquipmentIds;
    std::vector<GachaPet> Pets;
    std::vector<std::vector<int>> Lines;

    // A line is the kind followed by the amount: "gold_g" with 500 becomes {7, 500}. A key that
    // matches no kind leaves the amount alone in its line.
    void AddLine(const std::string& key, int amount) {
        std::vector<int>& line = Lines.emplace_back();
        for (const auto& [name, kind] : ChestKinds)
            if (HasFirstParts(key, name)) line.push_back(kind);
        line.push_back(amount);
    }

    // Equipment chooses the chest by its grade only when it is all there is.
    void AddDrawn(const std::string& key, const std::string& value, bool isAlone) {
        // Tested before the pet and equipment branches, so any key with this ending becomes a
        // counted line, whatever its first part is.
        if (key.ends_with("_lg")) {
            AddLine(key, ParseInt(value));
            BoxType = GachaBoxType::lucky;
        } else if (HasFirstParts(key, "pet")) {
            GachaPet& pet = Pets.emplace_back();
            // One number carries both the pet's id and its experience; RewardCodes takes them
            // apart.
            pet.puid = RewardCodes::IdOf(ParseInt(value));
            pet.exp = RewardCodes::DetailOf(ParseInt(value));
            BoxType = GachaBoxType::pet;
        } else if (const auto item =
                       HasFirstParts(key, "equipment") ? JEquipmentData::Instance->Find(value) : nullptr) {
            // Reached only when the player's equipment contains this id. Otherwise nothing is
            // added and the box type stays as it was.
            EquipmentIds.push_back(value);
            // Grade 2 still opens the normal box, and grade 3 is the first to open the special
            // one.
            if (isAlone) BoxType = item->grade > BestGradeOfNormalBox ? GachaBoxType::special : GachaBoxType::normal;
        }
    }

    void Open(const Ref<SceneObject>& parent, int mpsCount) const {
        const auto popup = JPopup_GachaResult::Create(parent);
        popup->SetUseOkButton(true);
        popup->BoxType = BoxType;
        // Shuffles only when the chest mixes counted lines with equipment.
        popup->ShuffleOrder = !Lines.empty() && !EquipmentIds.empty();
        popup->EquipmentIds = EquipmentIds;
        popup->petItems = Pets;
        // Sums experience by pet: two entries for one puid with 10 and 20 give 30 here, while
        // petItems keeps both entries.
        for (const GachaPet& pet : Pets)
            popup->DicPetData[pet.puid] += pet.exp;
        popup->MagicPowerStone = mpsCount;
        popup->AddItemList = Lines;
    }
};

Ref<JPopup_UpgradeResult> OpenItemCard() {
    return JPreloader::Instance->InstantiateTemp<JPopup_UpgradeResult>("UI/Popup/popup_flexible_upgrade_item",
                                                                       UI_Root::Root);
}

// The item must already be among the player's equipment, so the server's data has to be applied
// before the reward is shown. If it is not found, a warning is logged and no card opens.
void ShowEquipment(const std::string& id) {
    const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
    if (!item) return Log::Warning(Format("the rewarded equipment {0} is not owned", id));
    const Ref<JPopup_UpgradeResult> card = OpenItemCard();
    card->Celebrate(UI_IconEquipment::Create(card->ResEquip, id, card->IconSlot()));
    card->Init(item, OrvikTrans::Str("수령 완료"), false);
}

void ShowCostume(int code) {
    // The code holds both the costume and its step. As with equipment, the costume must already be
    // owned for the card to open.
    const Shared<CostumeEquipData> costume = CostumeData::Instance->Find(CostumeRules::CostumeOf(code));
    if (!costume) return Log::Warning(Format("the rewarded costume {0} is not owned", code));
    const Ref<JPopup_UpgradeResult> card = OpenItemCard();
    card->Celebrate(
        UI_IconCostume::Create(card->ResCostume, costume->cid, CostumeRules::StepOf(code), card->IconSlot()));
    card->InitGetCostume(costume, OrvikTrans::Str("수령 완료"), CostumeRules::StepOf(code));
}

void ShowCostumeSet(int code) {
    const int first = CostumeRules::CostumeOf(code);
    const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeSimpleRewardPopup();
    // The set is four consecutive costume ids at one step: a first id of 40 shows 40, 41, 42 and
    // 43.
    panel->AddResult_Costume({first, first + 1, first + 2, first + 3}, CostumeRules::StepOf(code));
    panel->PlayRewardPanel();
}

// Compares the level remembered in JPurchase with the current one, so it needs the old values
// recorded before the reward was applied. An unchanged level opens nothing.
void CheckLevelUp() {
    const JPurchase& before = *JPurchase::Instance;
    const int level = JUser::Instance->Level;
    if (before.OldUserLv < level) JPopupMgr::Instance->MakeLevelUpPopup(before.OldUserStamina, before.OldUserLv, level);
}

void AddToPanel(UI_PopupRewardPanel& panel, const std::string& key, int amount) {
    // The plain "pet" key is shown as pet pieces and returns before the general item line.
    if (key == "pet") return panel.AddResult_PetPiece(amount, true);
    panel.AddResult_RewardItem(key, amount);
    // Hooked to OK, so the level-up popup waits until the player has dismissed the reward panel.
    if (key == "exp") panel.AddListenerOkButton(CheckLevelUp);
}

void AnimateTopBar() {
    for (BuyType type : {BuyType::Gold, BuyType::Stone, BuyType::MagicPowerStone, BuyType::Diamond})
        UI_TopBar::UpdateWithAniForced(type);
}

// Sorts a server's list. From its first drawn entry on, whatever can be counted comes out of the chest.
struct RewardSorter {
    // UsesChest starts from the caller's useGachaResult and is only ever switched on. IsSingle
    // lets a lone piece of equipment choose the chest by its grade.
    bool UsesChest, IsSingle;
    Chest Drawn;
    Ref<UI_PopupRewardPanel> Panel;

    void Add(const std::string& key, const std::string& value) {
        // Must be tested first, because this branch switches the chest on for later entries. With
        // it off at the start, gold, equipment_g, cash puts the gold on the panel and the cash in
        // the chest.
        if (ComesFromChest(key)) {
            Drawn.AddDrawn(key, value, IsSingle);
            UsesChest = true;
        } else if (key.ends_with("_s")) {
            UI_PopupRewardPanel& panel = NeedPanel();
            if (HasFirstParts(key, "equipment_ll"))
                panel.AddResult_EquipmentSelect(LegendaryTicketGrade, ParseInt(value));
        } else if (key == "equipment") {
            // Equipment that follows a drawn entry joins the chest without changing its type;
            // before that it gets its own card.
            UsesChest ? Drawn.EquipmentIds.push_back(value) : ShowEquipment(value);
        } else if (key == "costume") {
            ShowCostume(ParseInt(value));
        } else {
            const int amount = ParseInt(value);
            UsesChest ? Drawn.AddLine(key, amount) : AddToPanel(NeedPanel(), key, amount);
        }
    }

    // Makes the panel on first use and then shares it, so a list that never needs one leaves Panel
    // null.
    UI_PopupRewardPanel& NeedPanel() {
        if (!Panel) Panel = JPopupMgr::Instance->MakeSimpleRewardPopup({}, true);
        return *Panel;
    }
};

} // namespace

Ref<UI_PopupRewardPanel> JPopupMgr::MakeSimpleRewardPopup(const std::optional<std::string>& title, bool frontRoot) {
    const Ref<JPopup> panel =
        MakePopup(Preloaded("UI/Popup/popup_reward_panel"), "reward_panel", true, "", false, false, frontRoot);
    // Only a missing title falls back to the standard text; an empty string that is passed in is
    // kept.
    panel->TextTitle->SetText(title.value_or(OrvikTrans::Str("수령 완료")));
    return panel.As<UI_PopupRewardPanel>();
}

void JPopupMgr::MakeGetRewardPoopup(const std::string& rtype, const std::string& rvalue, int mpsCount) {
    if (ComesFromChest(rtype)) {
        Chest chest;
        chest.AddDrawn(rtype, rvalue, true);
        // The stone count is passed on only for a chest that holds pets; any other gets 0.
        chest.Open(UI_Root::Root, chest.Pets.empty() ? 0 : mpsCount);
    } else if (rtype == "equipment") {
        ShowEquipment(rvalue);
    } else if (rtype == "costume") {
        ShowCostume(ParseInt(rvalue));
    } else if (rtype == "costume_select") {
        ShowCostumeSet(ParseInt(rvalue));
    } else {
        const int amount = ParseInt(rvalue);
        const Ref<UI_PopupRewardPanel> panel = MakeSimpleRewardPopup({}, true);
        AddToPanel(*panel, rtype, amount);
        panel->PlayRewardPanel();
    }
    AnimateTopBar();
}

// Returns null when no entry needed a panel, so the caller must test the result before using it.
Ref<UI_PopupRewardPanel> JPopupMgr::MakeGetRewardPoopup(const Value& reward, int mpsCount, bool useGachaResult) {
    // IsSingle counts the entries of the list, not the keys inside an entry.
    RewardSorter sorter{useGachaResult, reward.Size() == 1, {}, {}};
    for (const Value& entry : reward.Items())
        for (const auto& [key, value] : entry.ObjectMembers())
            sorter.Add(key, value.AsText());
    // Played after the loop, once every line has been added. The chest below opens even without a
    // drawn entry if useGachaResult asked for it.
    if (sorter.Panel) sorter.Panel->PlayRewardPanel();
    if (sorter.UsesChest) sorter.Drawn.Open(UI_RootFront::Root, mpsCount);
    AnimateTopBar();
    return sorter.Panel;
}

Ref<UI_PopupLevelup> JPopupMgr::MakeLevelUpPopup(int oldStamina, int oldLv, int Lv) {
    const Ref<UI_PopupLevelup> popup = Open("UI/Popup/popup_level_up", "level_up").As<UI_PopupLevelup>();
    popup->ButtonOk->Object().SetActive(false);
    popup->PlayLevelup(oldStamina, oldLv, Lv);
    // The amount is fixed now from the levels gained: 10 to 13 gives three times GemsPerLevel. The
    // panel only displays it; no balance changes here.
    const auto showGems = [this, gems = (Lv - oldLv) * UI_PopupLevelup::GemsPerLevel] {
        // Runs when the level-up popup closes, by which time the manager may have been destroyed
        // or switched off.
        if (!IsAlive() || !Object().IsActive()) return;
        const Ref<UI_PopupRewardPanel> panel = MakeSimpleRewardPopup();
        panel->AddResult_RewardItem("cash", gems);
        panel->PlayRewardPanel();
    };
    popup->ClosedAction.Add({this, showGems});
    return popup;
}

Ref<JPopup> JPopupMgr::MakeAutoCostumeMaterialUpgrade(const OrderedMap<int, int>& makedMythicCostumeMaterial) {
    const Ref<JPopup> popup = Instantiate(Templates::Load<JPopup>("UI/Popup/popup_result_list"), UI_Root::Root);
    popup->TextTitle->SetText(OrvikTrans::Str("자동 합성 결과"));
    // Counts filled lines, not materials, so skipped materials leave no gaps. Counts of 0, 2 and 1
    // fill slots 0 and 1.
    int slot = 0;
    for (int i = 0; i < CostumeData::MYTHIC_COSTUME_MATETIAL_NUM; ++i) {
        const int material = CostumeData::FIRST_MYTHIC_COSTUME_MATERIAL_MID + i;
        const int count = makedMythicCostumeMaterial.GetOr(material);
        if (count == 0) continue;
        const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("costume_materials", material, "t_name"));
        popup->SetSlotText(slot++, name + " : " + OrvikTrans::Str("{0}개", count));
    }
    // Hides the slots left over, one for each material that was not made.
    while (slot < CostumeData::MYTHIC_COSTUME_MATETIAL_NUM)
        popup->ShowSlot(slot++, false);
    return popup;
}
