// Opens a chest and shows what came out: one icon per result, an opening, then every icon stamped into its slot. At
// the end it shows OK and, when its maker asked for them, buttons that draw again; what those do is the maker's.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/frame/Routine.h"
#include "game/framework/StateMachine.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/gacha/GachaBoxType.h"

#include <string>
#include <vector>

class Button;
class ParticleSystem;
class Skeleton;
class Text;
class UI_IconCostume;
class UI_IconEquipment;
class UI_IconItem;
class UI_IconPet;
class UI_PopupGachaResultBox;

enum class GachaResultState {
    start = 0,
    idle = 1,
    open = 2,
    pick_one_start = 3,
    pick_one_idle = 4,
    pick_one = 5,
    pick_one_finish = 6,
    playing_ready = 7,
    playing = 8,
    finish = 9,
};

// A chest skeleton that idles and opens, or the magic circle that reveals the results one at a time.
enum class GachaGraphicType { box = 0, magicSquare = 1 };

struct GachaPet {
    int puid = 0;
    int exp = 0; // pieces that this occurrence gave
};

// Its maker fills the fields after creating it and before its first frame.
class JPopup_GachaResult : public JPopup {
public:
    int Dia = 0, Gold = 0;
    int Stone_1 = 0, Stone_2 = 0, Stone_3 = 0, Stone_4 = 0, Stone_5 = 0;
    int SkillStone = 0;
    int MainMagicPowerStone = 0; // shown as an icon
    int MagicPowerStone = 0;     // a bonus, shown only as a text
    int Essence_1 = 0, Essence_2 = 0, Essence_3 = 0, Essence_4 = 0, Essence_5 = 0;
    int Elixir = 0, MythicStone = 0;
    int EventXmasBall = 0, EventXmasSock = 0, EventXmasStar = 0;
    int ChoiceEquipGrade = -1; // grade * 100 + count
    std::vector<std::string> EquipmentIds;
    std::vector<std::string> CostumeIds;
    // [type, amount]: 0 to 4 magic stones of that kind, 5 soul stones, 6 magic power stones, 7 gold, 8 gems.
    std::vector<std::vector<int>> AddItemList;
    std::vector<GachaPet> petItems;
    // From pet id to the pieces that all its occurrences in `petItems` gave.
    OrderedMap<int, int> DicPetData;
    GachaBoxType BoxType = GachaBoxType::normal;
    bool NeedAddOneButton = false, NeedAddTenButton = false, NeedAddSaleButton = false;
    bool ShuffleOrder = false;
    bool EquipPriority = false;
    bool IsPackagePet = false;

    // Template parts.
    Ref<SceneObject> Box, SlotPlusOne, ObjPlusOne, ObjSaleButton, ObjTopTitle;
    Ref<UI_IconItem> ResItem;
    Ref<UI_IconEquipment> ResEquipmentIcon;
    Ref<UI_IconCostume> ResCostumeIcon;
    Ref<UI_IconPet> ResPet;
    Ref<UI_PopupGachaResultBox> ResGachaBox;
    Ref<Skeleton> gachaGraphic;
    std::string ResBoxPackage, ResBoxLucky; // chest skeleton data
    Ref<Button> ButtonNextStep, ButtonSkip, ButtonAddOne, ButtonAddTen, ButtonAddSale, ButtonClick;
    Ref<Text> TextTransTitle, TextTransAddSale, TextTransClick, TextSkip, TextValueAddOnePrice, TextValueAddTenPrice,
        TextValueAddTenTitle, TextValueAddSalePrice, TextBonusMagicPowerStone, TextNewBonusMagicPowerStone,
        TextInfomation;
    Ref<ParticleSystem> ParticleScene_1, ParticleScene_2, ParticleScene_3, ParticleScene_Result;

    // Under the UI root, or under `parent`.
    static Ref<JPopup_GachaResult> Create();
    static Ref<JPopup_GachaResult> Create(const Ref<SceneObject>& parent);

    // A price of 0 keeps the button hidden.
    void SetAddOneMoreButton(int price, const Action<>& action);
    void SetAddTenMoreButton(int price, bool tenPlusOne, const Action<>& action);
    // Only add the action; the caller sets the flag and the price text.
    void AddListenerAddOneButton(const Action<>& action);
    void AddListenerAddTenButton(const Action<>& action);
    void AddListenerAddSaleButton(const Action<>& action);

    GachaResultState CurrentState() const { return State.GetState(); }

    // Internal state, readable for tests.
    // A skip overrides the locked step that a press of Next asked for in the same frame.
    Entity::StateMachine<GachaResultState> State{GachaResultState::start, {GachaResultState::playing_ready}};
    GachaGraphicType GraphicType = GachaGraphicType::magicSquare;
    int CurrentIdx = 0;
    Ref<SceneObject> CurrentObject;
    int CurrentItemGrade = 1;
    int TotalGachaCount = 0;
    bool IsFinished = false;
    float PlayingTime = 0;
    Ref<ParticleSystem> CurrentParticle;
    std::vector<std::pair<int, int>> petExpList; // [gain, pieces right after it]
    Ref<UI_IconItem> IconDia, IconGold, IconSkillStone, IconMainMagicPowerStone;
    std::vector<Ref<UI_IconItem>> IconItems;
    std::vector<Ref<UI_IconEquipment>> IconEquipments;
    std::vector<Ref<UI_IconCostume>> IconCostumes;
    std::vector<Ref<UI_IconPet>> ObjPets;
    Ref<UI_PopupGachaResultBox> GachaBox;
    Ref<Skeleton> ChestAnimation;

protected:
    void OnPopupStart() override;
    void OnUpdate() override;

private:
    void ShowSlots();
    void MakeIcons();
    Ref<UI_IconItem> PrepareItem(const Ref<UI_IconItem>& icon, bool gachaLook = true);
    void MakeAmountIcons();
    void MakeAddedItemIcons();
    void MakePetIcons();
    void MakeEquipmentIcons();
    void MakeCostumeIcons();
    void Prepare(const Ref<SceneObject>& icon);
    Ref<SceneObject> CurrentIconItem();
    void PlayOpening();
    void InitIconMoving(const Ref<SceneObject>& icon, int idx, bool plusOne);
    void PlaceAll();
    void PlayResultScene();
    std::vector<std::pair<Ref<SceneObject>, bool>> Placements();
    void StampAll(std::vector<std::pair<Ref<SceneObject>, bool>> placed);
    void ShowBoxBonus();
    Routine ShowPetsBonus(float delay);
    Ref<UI_PopupGachaResultBox> Box_();
    void NextStep();
    void Skip();
    // One step a frame, by a method a state.
    void Step();
    bool IsCircle() const;
    void Start();
    void Idle();
    void Open();
    void PickOne();
    void ShowRevealedDetail();
    void PickOneFinish();
    void PlayingReady();
    void Playing();
    void Finish();
    std::vector<RoutineHandle> sounds;
    std::vector<Ref<SceneObject>> RevealOrder() const;
};
