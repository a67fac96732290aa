// The pet screen: every pet of the table as an inventory, the hero between two deploy slots, the detail panel of the
// selected pet with its enchant and promotion, five presets of pets and gear, and the summary of their effects.
// Made once by the lobby and shown again later; it lives, hidden, until the lobby scene ends.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "base/math/Color.h"
#include "engine/frame/Routine.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class Dropdown;
class GridLayout;
class Image;
class JPopup;
class RepeatButton;
class ScrollView;
class Skeleton;
class TableRow;
class Text;
class Toggle;
class UI_Gauge;
class UI_IconPet;
class Value;
struct Pet;

// Selection drives the detail half: SelectItem takes an icon, ShowItemInfo paints the panel from
// SelectedItemId and SelectedIcon, and EnchantStep, Promote, Deploy and Release act on that same
// pair. Deploying goes through TempEquippedPet, which is handed to PetData with SetEquipped before
// SaveEquipmentState writes the preset and the current set. Replies from the server go into the
// shared player data first and touch widgets only while the screen is alive.
class UI_PetSetting : public Component {
public:
    // Template parts of the frame.
    std::vector<Ref<SceneObject>> LeftRegions, RightRegions;
    Ref<SceneObject> MenuHolderHorizontal, MenuHolderVertical, FilterMenu, ButtonGroup;
    Ref<SceneObject> InvenContainer, ObjInventory, ObjHeroView, CharacterSlot, PreviewSlot, Slot1, Slot2, SlotChooser;
    Ref<GridLayout> InvenGrid;
    // The template that IconToSlot clones when a deploy slot has no icon yet.
    Ref<UI_IconPet> ResIcon;
    Ref<Text> TextMenuTitle, TextInvenCount, TextSummary, TextTransDeployEffects, TextTransPassive,
        TextTransDeployEffectsTitle, TextTransPassiveTitle, TextPresetTitle;
    Ref<Toggle> ToggleDeployEffects, TogglePassive;
    Ref<SceneObject> ImageDeployEffectsTab, ImagePassiveTab;
    // Indexed like the presets, from 0 to 4.
    std::vector<Ref<Toggle>> PresetToggles;
    Ref<Dropdown> SortDropdown;
    Ref<Button> ButtonClose, ButtonHelp, ButtonCloseDetail, ButtonSlot1, ButtonSlot2, ButtonPresetName;

    // Template parts of the detail panel.
    Ref<SceneObject> ObjItemInfo, DeployButtonGroup;
    Ref<Text> TextName, TextLevel, TextSkillValue;
    Ref<Image> ImageElement, ImageRarity;
    Ref<UI_Gauge> GaugePiece;
    Ref<ScrollView> OptionsScroll;
    std::vector<Ref<Text>> MainOptionRows, PassiveRows, PassiveValueTexts;
    // ShowPetPassives pulses entries 0, 1 and 2 when the pet stands at level 3, 7 or 10.
    std::vector<Ref<SceneObject>> PassiveHolders;
    std::vector<Ref<Skeleton>> MainOptionEffects;
    Ref<Skeleton> DamageEffect, GaugeEffect;
    Ref<RepeatButton> EnchantButton;
    Ref<Text> TextEnchantGold, TextEnchantStone, TextEnchantLabel;
    Ref<Button> PromoteButton, DeployButton, ReleaseButton;
    Ref<Text> TextPromoteGold, TextPromoteStone, TextPromoteLabel, TextDeployLabel;
    // Shown by UpgradeResult when the selected pet is at grade 1 after the reply.
    Ref<JPopup> ResGetPetPopup;
    Color ColorActive, ColorInactive;

    // The state of the screen.
    int CurHid = 0;
    Ref<Skeleton> Hero;
    // Empty while no pet is selected, and the methods that act on a pet return early then. The
    // text is the pet's number in the table and is parsed with ParseInt where a number is needed.
    std::optional<std::string> SelectedItemId;
    // Can be an icon of a deploy slot as well, because IconToSlot gives its clones a callback to
    // SelectItem. Release therefore compares it with the slot's icon before destroying that one.
    Ref<UI_IconPet> SelectedIcon;
    Ref<Skeleton> SelectedPet;
    OrderedMap<int, Ref<Skeleton>> DicPetAnims;
    // Position is meaning: entry 0 is slot 1, entry 1 is slot 2, and a 0 marks an empty slot. {0,
    // 12} means that only slot 2 is filled, with pet 12. Entries are zeroed and not erased, since
    // erasing would move the pet of slot 2 into slot 1.
    std::vector<int> TempEquippedPet;
    // Levels taken but not yet sent. EnchantStep raises it, sends it with the request and sets it
    // back to 0.
    int TotalEnchantCount = 0;
    int CurNewbieQid = 0;
    // Becomes 1 when the promotion's question is first answered with yes. During the pet quest,
    // step 1 moves the tutorial finger to the deploy button and, once that is pressed, to the
    // close button.
    int TutorialStep = 0;
    bool IsFirstInstance = true;
    int DefaultCellSize = 110;
    int MinCellSize = 90;

    // Frame.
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
    static std::string DeployEffectsText(const std::vector<int>& deployed);
    static std::string PassiveTotalText();
    void RefreshSummary();
    // The inventory's icons in their order.
    std::vector<Ref<UI_IconPet>> InventoryIcons() const;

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
    // The routines take the object by value because they run on after the call returns; a
    // reference parameter could outlive the caller's temporary.
    Routine ScaleUpDown(Ref<SceneObject> t, float targetScale, float upTime, float waitTime, float downTime);
    Routine ScaleUp(Ref<SceneObject> t, float targetScale, float upTime);
    Routine ScaleDown(Ref<SceneObject> t, float targetScale, float downTime);
    void PlayTextAni(const Ref<SceneObject>& t);

    // Deploy slots and presets. A slot is 1 or 2; 0 is none.
    void SetEquipped();
    // Here slot is the place beside the hero, 1 or 2, while slotNum is the preset, 0 to 4, whose
    // file is saved along with the current set.
    void EquipItem(const std::string& id, int slot, int slotNum);
    void EquipItemToSimple(const std::string& id, int slot);
    void EquipItemAll(int slotNum);
    void UnequipItem(const std::string& id, int slotNum);
    void UnequipItemAll(int slotNum);
    bool IsEnableToEquip(const std::string& id, int slot) const;
    int GetTargetSlot(int idx) const;
    // Searches the icons in the slots and not TempEquippedPet, so it still finds a pet whose entry
    // was already zeroed.
    int GetTargetSlotByPetId(int id) const;
    void IconToSlot(const std::string& id, int slot);
    void SelectSlot();
    void EquipmentItemAll(int slotNum);
    void UnequipmentItemAll(int slotNum);
    void SelectPreset(int idx);
    void Deploy();
    void Release();
    void ChooseSlot(int slot);
    void EditPresetName();
    std::string PresetTitle() const;
    Ref<SceneObject> SlotObject(int slot) const;
    Ref<UI_IconPet> SlotIcon(int slot) const;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    void Close();
    void SetFinger(const Ref<SceneObject>& target);
    void DressHero();
    // Applies only the sections that the reply contains.
    void ApplyReply(const Value& reply);
    // The steps of ShowItemInfo.
    void ShowPetBase(UI_IconPet& icon, const Shared<Pet>& pet, const TableRow& row, bool playAni);
    void ShowPetSkill(const UI_IconPet& icon, int puid, bool playAni);
    void ShowPetMainOptions(const Shared<Pet>& pet, int puid, bool playAni);
    void ShowPetPassives(const Shared<Pet>& pet, int puid, bool playAni);
    void ShowDeployButtons(int puid);
    Vec2 lastSize;
};
