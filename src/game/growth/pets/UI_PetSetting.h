// The pet screen: every pet of the table as an inventory, the hero between two deploy slots, the detail panel of the
// selected pet with its enchant and promotion, five presets of pets and gear, and the summary of their effects.
// Made once by the lobby and shown again later; it lives, hidden, until the lobby scene ends.
#pragma once

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class Dropdown;
class GridLayout;
class Image;
class RepeatButton;
class ScrollView;
class Skeleton;
class Text;
class Toggle;
class UI_Gauge;
class UI_IconPet;
class Value;
struct Pet;

class UI_PetSetting : public Component {
public:
    // The state of the screen.
    int CurHid = 0;
    Ref<Skeleton> Hero;
    std::optional<std::string> SelectedItemId;
    Ref<UI_IconPet> SelectedIcon;
    Ref<Skeleton> SelectedPet;
    OrderedMap<int, Ref<Skeleton>> DicPetAnims;
    std::vector<int> TempEquippedPet;
    int TotalEnchantCount = 0;
    int CurNewbieQid = 0;
    int TutorialStep = 0;
    bool IsFirstInstance = true;
    int DefaultCellSize = 110;
    int MinCellSize = 90;

    // Frame (the pet screen).
    void SetInvenCanvasSize();
    void SetInvenContents();
    void SortIcon(int idx);
    static int SortByRare(const UI_IconPet& a, const UI_IconPet& b);
    static int SortByLv(const UI_IconPet& a, const UI_IconPet& b);
    static int SortByAttri(const UI_IconPet& a, const UI_IconPet& b);
    static int SortByEID(const UI_IconPet& a, const UI_IconPet& b);
    void ShowInventory(bool closeItemInfo);
    void SelectItem(const Ref<UI_IconPet>& icon);
    void ClearSelectedItem();
    void ShowOffItemInfo(bool updateHero);
    void RefreshResources();
    void SetTutorial();
    void SetCurNewbidQid();
    void SetButtonsText();
    void SetButtonsCallback();
    void RunBackKey();
    // The two summary texts.
    std::string DeployEffectsText() const;
    std::string PassiveTotalText() const;

    // Detail panel, enchant and promotion.
    void ShowItemInfo(bool updateBaseInfo, bool updateMainOption, bool updateSubOption, bool updateSetOption,
                      bool playAni);
    void SetItemEnchantButtonColor(const Ref<UI_IconPet>& icon);
    void SetItemUpgradeButtonColor(const Ref<UI_IconPet>& icon);
    void SetItemUpgradeRunButtonText(const Shared<Pet>& pet);
    void EnchantResult(const Value& reply);
    void UpgradeResult(const Value& reply);
    void RefreshEquippedIconSlot();
    void EnchantStep();
    void Promote();

    // Deploy slots and presets. A slot is 1 or 2; 0 is none.
    void SetEquipped();
    void EquipItem(const std::string& id, int slot, int slotNum);
    void EquipItemToSimple(const std::string& id, int slot);
    void EquipItemAll(int slotNum);
    void UnequipItem(const std::string& id, int slotNum);
    void UnequipItemAll(int slotNum);
    bool IsEnableToEquip(const std::string& id, int slot) const;
    int GetTargetSlot(int idx) const;
    int GetTargetSlotByPetId(int id) const;
    void IconToSlot(const std::string& id, int slot);
    void SelectSlot();
    void EquipmentItemAll(int slotNum);
    void UnequipmentItemAll(int slotNum);
    void SelectPreset(int idx);
    std::string PresetTitle() const;

protected:
    void OnShow() override;
    void OnHide() override;
};
