/*
 * Plays the reveal of a draw's results as a state machine that OnUpdate steps once a frame. The
 * amounts, ids and BoxType must be filled in before OnPopupStart, which counts the slots from them
 * and chooses between circle and chest. The circle goes round idle, open, pick_one and
 * pick_one_finish for one icon after another, while the chest goes from open straight to playing.
 * Both then stamp the icons into the slots and end in finish. CurrentIdx, TotalGachaCount and
 * IsFinished decide when the circle stops going round.
 */
#include "game/ui/popups/gacha/JPopup_GachaResult.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/pets/PetData.h"
#include "game/ui/IAReview.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/gacha/UI_PopupGachaResultBox.h"
#include "rules/items/RewardCodes.h"

COMPONENT(JPopup_GachaResult, JPopup, Box, SlotPlusOne, ObjPlusOne, ObjSaleButton, ObjTopTitle, ResItem,
          ResEquipmentIcon, ResCostumeIcon, ResPet, ResGachaBox, gachaGraphic, ResBoxPackage, ResBoxLucky,
          ButtonNextStep, ButtonSkip, ButtonAddOne, ButtonAddTen, ButtonAddSale, ButtonClick, TextTransTitle,
          TextTransAddSale, TextTransClick, TextSkip, TextValueAddOnePrice, TextValueAddTenPrice, TextValueAddTenTitle,
          TextValueAddSalePrice, TextBonusMagicPowerStone, TextNewBonusMagicPowerStone, TextInfomation, ParticleScene_1,
          ParticleScene_2, ParticleScene_3, ParticleScene_Result)

namespace {

using State_ = GachaResultState;
// PlusOneIndex counts from zero: it is the eleventh result of a ten-plus-one draw, which gets a
// slot of its own.
constexpr int ElevenResults = 11, PlusOneIndex = 10;
// In a plain draw of eleven the extra icon starts at 10 * 0.1 + 0.5 = 1.5 seconds and has settled
// by 1.7, so a pets' bonus at 2.2 comes after the last stamp.
constexpr float StampDelay = 0.1f, StampTime = 0.1f, PlusOneDelay = 0.5f, PetsBonusDelay = 2.2f;

// The opening sounds of each circle, with their seconds.
struct Cue {
    // Names a field of JSoundMgr instead of holding a clip. PlayOpening reads it off the live
    // instance, so these tables can be built before there is one.
    AudioClip JSoundMgr::* clip;
    float at;
};
const std::vector<Cue> CuesLow = {{&JSoundMgr::Gacha_1, 0.3f},
                                  {&JSoundMgr::Gacha_4, 2.65f},
                                  {&JSoundMgr::SkillCardMoving, 3.9f},
                                  {&JSoundMgr::Gacha_9, 4.57f}};
const std::vector<Cue> CuesFour = {{&JSoundMgr::Gacha_1, 0.3f},
                                   {&JSoundMgr::Gacha_3, 3.4f},
                                   {&JSoundMgr::Gacha_4, 5.5f},
                                   {&JSoundMgr::Gacha_8, 6.8f},
                                   {&JSoundMgr::Gacha_9, 7.7f}};
const std::vector<Cue> CuesHigh = {
    {&JSoundMgr::Gacha_1, 0.3f}, {&JSoundMgr::Gacha_3, 3.4f}, {&JSoundMgr::Gacha_6, 4.8f},
    {&JSoundMgr::Gacha_2, 5.6f}, {&JSoundMgr::Gacha_5, 5.9f}, {&JSoundMgr::Gacha_4, 8.9f},
    {&JSoundMgr::Gacha_7, 9.4f}, {&JSoundMgr::Gacha_8, 9.4f}, {&JSoundMgr::Gacha_9, 10.5f}};

using Ui::Show;

std::string BonusText(int amount) {
    return "Bonus : " + OrvikTrans::Str("마력석 {0}개", Format("{0:N0}", amount));
}

} // namespace

Ref<JPopup_GachaResult> JPopup_GachaResult::Create() {
    return Create(UI_Root::Root);
}

Ref<JPopup_GachaResult> JPopup_GachaResult::Create(const Ref<SceneObject>& parent) {
    constexpr const char* Path = "UI/Popup/popup_gacha_result";
    return JPreloader::Instance->InstantiateTemp<JPopup_GachaResult>(Path, parent);
}

void JPopup_GachaResult::SetAddOneMoreButton(int price, const Action<>& action) {
    // The price only records whether the button is wanted. OnPopupStart hides it and Finish shows
    // it, so a price of 0 keeps it hidden for good.
    NeedAddOneButton = price > 0;
    TextValueAddOnePrice->SetText(ToText(price));
    ButtonAddOne->OnClick.Add(action);
}

void JPopup_GachaResult::SetAddTenMoreButton(int price, bool tenPlusOne, const Action<>& action) {
    NeedAddTenButton = price > 0;
    // The flag changes the label alone. Whether the extra slot is used follows from the number of
    // results, not from this.
    TextValueAddTenTitle->SetText(tenPlusOne ? "x10+1" : "x10");
    TextValueAddTenPrice->SetText(ToText(price));
    ButtonAddTen->OnClick.Add(action);
}

// The three listener methods add an action without touching the price or the Need flags, so a
// button whose flag is false stays hidden in Finish even with a listener.
void JPopup_GachaResult::AddListenerAddOneButton(const Action<>& action) {
    ButtonAddOne->OnClick.Add(action);
}
void JPopup_GachaResult::AddListenerAddTenButton(const Action<>& action) {
    ButtonAddTen->OnClick.Add(action);
}
void JPopup_GachaResult::AddListenerAddSaleButton(const Action<>& action) {
    ButtonAddSale->OnClick.Add(action);
}

// The start step.

void JPopup_GachaResult::OnPopupStart() {
    if (BoxType == GachaBoxType::package || BoxType == GachaBoxType::lucky) {
        GraphicType = GachaGraphicType::box;
        // The chest's skeleton depends on BoxType, and GraphicType, set beside it, steers every
        // later step, so changing BoxType after this point would not change the path taken.
        const std::string data = BoxType == GachaBoxType::package ? ResBoxPackage : ResBoxLucky;
        ChestAnimation = Skeleton::CreateForUI(SkeletonData::Load(data), Box);
        ChestAnimation->Object().SetLocalScale({0.75f, 0.75f, 1});
        gachaGraphic->Object().SetActive(false);
    } else {
        GraphicType = GachaGraphicType::magicSquare;
    }
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->FadeOutBgm(3, 0);
    // No icon exists yet, so the slots are counted from the result fields. MakeIcons makes the
    // icons later, in the start state.
    ShowSlots();
    Show(ButtonsOk, false);
    for (const Ref<Button>& button : {ButtonNextStep, ButtonClick, ButtonSkip, ButtonAddOne, ButtonAddTen})
        Show(button, false);
    Show(ObjTopTitle, false);
    Show(ObjSaleButton, false);
    if (ButtonOk)
        // The review runs on the main canvas, since this same OK closes the popup.
        ButtonOk->OnClick.Add({this, [] {
                                   if (OrvikUtils::IAReview::NeedToOpenReviewPopup)
                                       OrvikUtils::IAReview::StartReview(UI_Root::Instance);
                               }});
    TextTransTitle->SetText(OrvikTrans::Str("아이템 획득"));
    TextTransAddSale->SetText(OrvikTrans::Str("추가 열기 할인!"));
    TextTransClick->SetText(OrvikTrans::Str("클릭하세요"));
    TextSkip->SetText(OrvikTrans::Str("건너 뛰기"));
    ButtonSkip->OnClick.Add({this, [this] { Skip(); }});
    ButtonNextStep->OnClick.Add({this, [this] { NextStep(); }});
}

void JPopup_GachaResult::ShowSlots() {
    int shown = 0;
    // An amount takes one slot however large it is: Dia 50 and Gold 1000 make two. The list has to
    // name the same fields as MakeAmountIcons, or icons and slots would no longer match in number.
    const int amounts[] = {Dia,
                           Gold,
                           Stone_1,
                           Stone_2,
                           Stone_3,
                           Stone_4,
                           Stone_5,
                           SkillStone,
                           MainMagicPowerStone,
                           MythicStone,
                           Essence_1,
                           Essence_2,
                           Essence_3,
                           Essence_4,
                           Essence_5,
                           Elixir,
                           EventXmasBall,
                           EventXmasSock,
                           EventXmasStar,
                           ChoiceEquipGrade};
    for (int amount : amounts)
        if (amount > 0) ShowSlot(shown++);
    for (size_t i = 0; i < AddItemList.size(); ++i)
        ShowSlot(shown++);
    // Slots of pets, equipment and costumes begin here, after those of the amounts and added
    // items.
    const int firstItem = shown;
    for (size_t i = 0; i < petItems.size() + EquipmentIds.size() + CostumeIds.size(); ++i)
        ShowSlot(shown++);
    for (int i = shown; i < int(TransformSlots.size()); ++i)
        ShowSlot(i, false);
    // The eleventh result goes to SlotPlusOne, so one ordinary slot is given up. With Gold and
    // eleven items, firstItem is 1, twelve slots are shown, and slot 1 + 10 = 11 is hidden again.
    if (int(EquipmentIds.size()) == ElevenResults || int(petItems.size()) == ElevenResults)
        ShowSlot(firstItem + PlusOneIndex, false);
    else
        Show(ObjPlusOne, false);
}

// Icons, made invisible at the centre.

void JPopup_GachaResult::Prepare(const Ref<SceneObject>& icon) {
    // Scale and opacity start at zero so that the icon stays unseen until its reveal or its stamp.
    icon->SetLocalPosition({0, 0, 0});
    icon->SetLocalScale({0, 0, 0});
    // InitIconMoving uses the mover without checking for it, so it has to be put on here if the
    // icon's prefab has none.
    if (!icon->GetComponent<UI_Mover>()) icon->AddComponent<UI_Mover>();
    Ref<class CanvasGroup> group = icon->GetComponent<class CanvasGroup>();
    if (!group) group = icon->AddComponent<class CanvasGroup>();
    group->Alpha = 0;
    // Counts the icons really made. PickOne compares it with CurrentIdx and treats a total of one
    // as a special case.
    ++TotalGachaCount;
}

void JPopup_GachaResult::MakeIcons() {
    MakeAmountIcons();
    MakeAddedItemIcons();
    MakePetIcons();
    MakeEquipmentIcons();
    // ShowSlots leaves this visible for a draw of eleven. It is hidden during the reveal, and
    // PlaceAll brings it back when the slots fill.
    Show(ObjPlusOne, false);
    MakeCostumeIcons();
}

Ref<UI_IconItem> JPopup_GachaResult::PrepareItem(const Ref<UI_IconItem>& icon, bool gachaLook) {
    // A null icon is handed back unprepared, so it does not count towards TotalGachaCount.
    if (!icon) return icon;
    if (gachaLook) icon->IsGacha = true;
    Prepare(Ref<SceneObject>(icon->Object()));
    return icon;
}

// The choice ticket, then the amounts in the order of the fields.
void JPopup_GachaResult::MakeAmountIcons() {
    // Despite its name, ChoiceEquipGrade holds a whole reward code, which is split into its detail
    // and its id here. The ticket is the one icon made without the gacha look.
    if (ChoiceEquipGrade > 0)
        IconItems.push_back(
            PrepareItem(UI_IconItem::CreateChoiceEquip(ResItem, Box, RewardCodes::DetailOf(ChoiceEquipGrade),
                                                       RewardCodes::IdOf(ChoiceEquipGrade)),
                        false));
    // Dia, Gold, SkillStone and MainMagicPowerStone keep their icons in fields of their own,
    // outside IconItems. RevealOrder therefore passes over them, and they first appear in the
    // final placement.
    if (Dia > 0) IconDia = PrepareItem(UI_IconItem::CreateDia(ResItem, Box, Dia));
    if (Gold > 0) IconGold = PrepareItem(UI_IconItem::CreateGold(ResItem, Box, Gold));
    // The kind counts from zero: Stone_3 = 20 makes a stone icon of kind 2 with the amount 20.
    // Essences and ornaments below work the same way.
    const int stones[] = {Stone_1, Stone_2, Stone_3, Stone_4, Stone_5};
    for (int kind = 0; kind < 5; ++kind)
        if (stones[kind] > 0)
            IconItems.push_back(PrepareItem(UI_IconItem::CreateStone(ResItem, Box, stones[kind], kind)));
    if (SkillStone > 0) IconSkillStone = PrepareItem(UI_IconItem::CreateSkillStone(ResItem, Box, SkillStone));
    if (MainMagicPowerStone > 0)
        IconMainMagicPowerStone = PrepareItem(UI_IconItem::CreateMagicPowerStone(ResItem, Box, MainMagicPowerStone));
    if (MythicStone > 0) IconItems.push_back(PrepareItem(UI_IconItem::CreateMythicStone(ResItem, Box, MythicStone)));
    const int essences[] = {Essence_1, Essence_2, Essence_3, Essence_4, Essence_5};
    for (int kind = 0; kind < 5; ++kind)
        if (essences[kind] > 0)
            IconItems.push_back(PrepareItem(UI_IconItem::CreateEssence(ResItem, Box, essences[kind], kind)));
    if (Elixir > 0) IconItems.push_back(PrepareItem(UI_IconItem::CreateElixir(ResItem, Box, Elixir)));
    const int ornaments[] = {EventXmasBall, EventXmasSock, EventXmasStar};
    for (int kind = 0; kind < 3; ++kind)
        if (ornaments[kind] > 0)
            IconItems.push_back(PrepareItem(UI_IconItem::CreateXmasOrnament(ResItem, Box, ornaments[kind], kind)));
}

// The [type, amount] lines of AddItemList; a line of another type makes no icon.
void JPopup_GachaResult::MakeAddedItemIcons() {
    for (const std::vector<int>& line : AddItemList) {
        if (line.size() < 2) continue;
        // A line [2, 30] makes thirty stones of kind 2, and [7, 1000] makes a gold icon. These
        // icons all go into IconItems, so gold from a line gets a reveal of its own, unlike the
        // Gold field.
        const int type = line[0], amount = line[1];
        Ref<UI_IconItem> icon;
        if (type >= 0 && type <= 4)
            icon = UI_IconItem::CreateStone(ResItem, Box, amount, type);
        else if (type == 5)
            icon = UI_IconItem::CreateSkillStone(ResItem, Box, amount);
        else if (type == 6)
            icon = UI_IconItem::CreateMagicPowerStone(ResItem, Box, amount);
        else if (type == 7)
            icon = UI_IconItem::CreateGold(ResItem, Box, amount);
        else if (type == 8)
            icon = UI_IconItem::CreateDia(ResItem, Box, amount);
        if (icon) IconItems.push_back(PrepareItem(icon));
    }
}

// Each occurrence of a pet shows the pieces that the pet held right after it: the pieces held now less those of the
// occurrences still to come.
void JPopup_GachaResult::MakePetIcons() {
    for (const GachaPet& entry : petItems) {
        Ref<UI_IconPet> icon;
        // DicPetData starts with the pieces that this whole draw gave each pet, and the loop uses
        // it up. Running it twice would give wrong counts.
        if (DicPetData.contains(entry.puid)) {
            const Shared<Pet> owned = PetData::Instance->Get(entry.puid);
            const int now = owned ? owned->exp : 0;
            // With 30 pieces held now and a draw of 5 and then 3, the entry is 8. The first icon
            // shows 30 - 8 + 5 = 27 and leaves 3; the second shows 30 - 3 + 3 = 30 and leaves 0.
            const int after = now - DicPetData[entry.puid] + entry.exp;
            DicPetData[entry.puid] -= entry.exp;
            // Kept as gained pieces first, then the count after them; the detail box is given
            // both.
            petExpList.emplace_back(entry.exp, after);
            icon = UI_IconPet::Create(ResPet, ToText(entry.puid), Box, after, entry.exp);
        } else {
            // A pet without an entry shows its drawn pieces as the count, with no gain, and adds
            // nothing to petExpList.
            icon = UI_IconPet::Create(ResPet, ToText(entry.puid), Box, entry.exp, 0);
        }
        if (!icon) continue;
        Prepare(Ref<SceneObject>(icon->Object()));
        ObjPets.push_back(icon);
    }
}

void JPopup_GachaResult::MakeEquipmentIcons() {
    // Only a lone item in the circle asks for its description; in a chest, or among others, the
    // icon goes without.
    const bool singleItem = EquipmentIds.size() == 1 && GraphicType == GachaGraphicType::magicSquare;
    for (const std::string& id : EquipmentIds) {
        const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(ResEquipmentIcon, id, Box);
        // An id that yields no icon is passed over and not counted, so IconEquipments can be
        // shorter than EquipmentIds.
        if (!icon) continue;
        icon->SkipSubImages = true;
        Show(icon->TextTitle, true);
        icon->SetDesc(singleItem);
        Prepare(Ref<SceneObject>(icon->Object()));
        IconEquipments.push_back(icon);
    }
}

void JPopup_GachaResult::MakeCostumeIcons() {
    for (const std::string& id : CostumeIds) {
        const Ref<UI_IconCostume> icon = UI_IconCostume::Create(ResCostumeIcon, id, Box);
        if (!icon) continue;
        icon->SkipSubImages = true;
        Prepare(Ref<SceneObject>(icon->Object()));
        IconCostumes.push_back(icon);
    }
}

// The order is items, pets, equipment, costumes. The list is built anew on each call while
// CurrentIdx keeps its place in it, so the icon lists must not change once the reveal has begun.
std::vector<Ref<SceneObject>> JPopup_GachaResult::RevealOrder() const {
    std::vector<Ref<SceneObject>> order;
    for (const auto& icon : IconItems)
        order.emplace_back(icon->Object());
    for (const auto& icon : ObjPets)
        order.emplace_back(icon->Object());
    for (const auto& icon : IconEquipments)
        order.emplace_back(icon->Object());
    for (const auto& icon : IconCostumes)
        order.emplace_back(icon->Object());
    return order;
}

Ref<SceneObject> JPopup_GachaResult::CurrentIconItem() {
    const std::vector<Ref<SceneObject>> order = RevealOrder();
    // Null tells Idle that nothing is left to reveal. CurrentItemGrade then keeps the grade of the
    // last icon.
    if (CurrentIdx >= int(order.size())) return nullptr;
    // CurrentIdx moves on at once, so from here it is the number of icons revealed, and the
    // current one is at CurrentIdx - 1.
    const Ref<SceneObject> icon = order[CurrentIdx++];
    // Icons that carry no grade, such as stones, open with the lowest scene.
    CurrentItemGrade = 1;
    if (const Ref<UI_IconPet> pet = icon->GetComponent<UI_IconPet>())
        CurrentItemGrade = Tables::GetAsInt("pet", pet->Eid, "rare");
    else if (const Ref<UI_IconEquipment> equip = icon->GetComponent<UI_IconEquipment>())
        CurrentItemGrade = equip->Grade;
    else if (const Ref<UI_IconCostume> costume = icon->GetComponent<UI_IconCostume>())
        CurrentItemGrade = costume->Grade;
    return icon;
}

void JPopup_GachaResult::PlayOpening() {
    // Animation, particles and sounds must agree on the grade: 3 takes scene_1 with CuesLow, 4
    // takes scene_2 with CuesFour, and 5 or more takes scene_3 with CuesHigh.
    const int grade = CurrentItemGrade;
    const char* animation = grade < 4 ? "scene_1" : grade == 4 ? "scene_2" : "scene_3";
    const Ref<ParticleSystem> particle = grade < 4 ? ParticleScene_1 : grade == 4 ? ParticleScene_2 : ParticleScene_3;
    const std::vector<Cue>& cues = grade < 4 ? CuesLow : grade == 4 ? CuesFour : CuesHigh;
    if (JSoundMgr::Instance())
        for (const Cue& cue : cues)
            sounds.push_back(StartRoutine(JSoundMgr::PlaySoundForDealy((*JSoundMgr::Instance()).*cue.clip, cue.at)));
    gachaGraphic->Object().SetActive(true);
    gachaGraphic->TimeScale = 1;
    gachaGraphic->Play(animation, false);
    CurrentParticle = particle;
    Show(particle, true);
    particle->Play();
}

// Placement.

void JPopup_GachaResult::InitIconMoving(const Ref<SceneObject>& icon, int idx, bool plusOne) {
    const Ref<SceneObject> slot = plusOne ? SlotPlusOne : Slot(idx);
    // An icon without a slot stays invisible in the centre and does not change PlayingTime.
    if (!slot) return;
    icon->SetParent(slot, Keep::WorldPlacement);
    icon->SetLocalPosition({0, 0, 0});
    // Slot 3 starts after 0.3 seconds. The extra icon of eleven, at idx 10, starts after 1.0 + 0.5
    // = 1.5.
    const float delay = float(idx) * StampDelay + (plusOne ? PlusOneDelay : 0);
    const Ref<UI_Mover> mover = icon->GetComponent<UI_Mover>();
    mover->OpacityToWithAccel(1, StampTime, delay);
    mover->MoveToWithAccel({0, 0, 0}, 0, StampTime, delay, true);
    mover->ScaleToWithAccel(0.85f, StampTime, delay, 4);
    // Waits until the scaling to 0.85 is over, so that the two do not overlap, then settles the
    // icon at full size.
    mover->ScaleTo(1, StampTime, delay + StampTime);
    // Each call overwrites this, so the icon stamped last sets how long Playing waits: 1.6 seconds
    // when it is the extra icon at idx 10.
    PlayingTime = delay + StampTime;
}

void JPopup_GachaResult::PlaceAll() {
    // The chest has no closing scene, since gachaGraphic is switched off for it in OnPopupStart.
    if (GraphicType == GachaGraphicType::magicSquare) PlayResultScene();
    Show(ObjPlusOne, int(EquipmentIds.size()) == ElevenResults || int(ObjPets.size()) == ElevenResults);
    StampAll(Placements());
}

// The circle's closing scene: the grade of a single result, or the scene of them all.
void JPopup_GachaResult::PlayResultScene() {
    // A lone result keeps the scene of its grade even after Skip has set IsFinished. Grades above
    // 5 share the scene of 5, so a 6 plays scene_result_5.
    const std::string animation = IsFinished && TotalGachaCount > 1
                                      ? std::string("scene_result")
                                      : Format("scene_result_{0}", std::min(CurrentItemGrade, 5));
    gachaGraphic->Object().SetActive(true);
    gachaGraphic->TimeScale = 1;
    gachaGraphic->Play(animation, false);
    if (int(EquipmentIds.size()) == ElevenResults) {
        Show(ParticleScene_1, false);
    } else {
        Show(ParticleScene_Result, true);
        ParticleScene_Result->Play();
    }
    Show(CurrentParticle, false);
}

// The icons in the order of their slots, each with whether it may take the extra slot. A single item in the circle,
// and a single pet, show in the detail box instead.
std::vector<std::pair<Ref<SceneObject>, bool>> JPopup_GachaResult::Placements() {
    // Building the list also opens the detail box for a lone result and starts the wait for the
    // pets' bonus, so this should run once per placement.
    std::vector<std::pair<Ref<SceneObject>, bool>> placed;
    const bool single = GraphicType == GachaGraphicType::magicSquare;
    const auto equipment = [&] {
        // Returns without placing the icon, which stays invisible while the box shows the item. In
        // a chest, a lone item takes a slot as usual.
        if (single && EquipmentIds.size() == 1) {
            if (const Shared<EquipData> item = JEquipmentData::Instance->Find(EquipmentIds[0]))
                Box_()->ShowItemInfo(item);
            return;
        }
        for (int i = 0; i < int(IconEquipments.size()); ++i)
            placed.emplace_back(Ref<SceneObject>(IconEquipments[i]->Object()),
                                i == PlusOneIndex && BoxType == GachaBoxType::special);
    };
    // EquipPriority puts equipment in the first slots; otherwise it follows the currencies, items
    // and pets.
    if (EquipPriority) equipment();
    if (IconDia) placed.emplace_back(Ref<SceneObject>(IconDia->Object()), false);
    if (IconGold) placed.emplace_back(Ref<SceneObject>(IconGold->Object()), false);
    for (const auto& icon : IconItems)
        placed.emplace_back(Ref<SceneObject>(icon->Object()), false);
    if (IconSkillStone) placed.emplace_back(Ref<SceneObject>(IconSkillStone->Object()), false);
    if (IconMainMagicPowerStone) placed.emplace_back(Ref<SceneObject>(IconMainMagicPowerStone->Object()), false);
    // Pets of a package are stamped into slots even when there is one, and they start no bonus
    // wait.
    if (petItems.size() > 1 || IsPackagePet) {
        for (int i = 0; i < int(ObjPets.size()); ++i)
            placed.emplace_back(Ref<SceneObject>(ObjPets[i]->Object()),
                                i == PlusOneIndex && BoxType == GachaBoxType::pet);
        if (!IsPackagePet) StartRoutine(ShowPetsBonus(PetsBonusDelay));
    } else if (petItems.size() == 1 && !petExpList.empty()) {
        const Shared<Pet> owned = PetData::Instance->Get(petItems[0].puid);
        // A pet that the player does not hold is shown through an empty dummy. The count after the
        // draw comes from petExpList, not from the pet.
        Box_()->ShowPetDataInfo(owned ? owned : PetData::GetEmptyDummy(petItems[0].puid), petExpList[0].second,
                                MagicPowerStone, petExpList[0].first, true);
    }
    if (!EquipPriority) equipment();
    // The detail box has no view of a costume: a single costume's icon stands in its slot like the others.
    for (int i = 0; i < int(IconCostumes.size()); ++i)
        placed.emplace_back(Ref<SceneObject>(IconCostumes[i]->Object()),
                            i == PlusOneIndex && BoxType == GachaBoxType::special);
    return placed;
}

// Into their slots one after another, in a random order when ShuffleOrder asks for it.
void JPopup_GachaResult::StampAll(std::vector<std::pair<Ref<SceneObject>, bool>> placed) {
    // A shuffle ignores the mark for the extra slot: everything goes into ordinary slots, numbered
    // from 0 in the order drawn.
    if (ShuffleOrder) {
        int idx = 0;
        while (!placed.empty()) {
            const int pick = Common::JRandom::SelectNumberInRange(0, int(placed.size()) - 1);
            InitIconMoving(placed[pick].first, idx++, false);
            // Taking the icon out keeps it from being picked twice and brings the loop to its end.
            placed.erase(placed.begin() + pick);
        }
        return;
    }
    int idx = 0;
    for (const auto& [icon, mayBePlusOne] : placed) {
        if (mayBePlusOne)
            InitIconMoving(icon, idx, true);
        else
            InitIconMoving(icon, idx++, false);
    }
}

void JPopup_GachaResult::ShowBoxBonus() {
    if (MagicPowerStone > 0) {
        TextBonusMagicPowerStone->SetText(BonusText(MagicPowerStone));
        TextBonusMagicPowerStone->Object().SetActive(true);
    }
    // Tests only that there is a ticket, since the value is a reward code and not a grade to
    // compare.
    if (ChoiceEquipGrade >= 1) {
        TextInfomation->SetText(OrvikTrans::Str("장비 선택권은 우편함에서 수령할 수 있습니다."));
        TextInfomation->Object().SetActive(true);
    }
}

Routine JPopup_GachaResult::ShowPetsBonus(float delay) {
    co_await Seconds(delay);
    // The amount is read after the wait, and without a bonus the text stays as it was.
    if (MagicPowerStone > 0) {
        TextNewBonusMagicPowerStone->SetText(BonusText(MagicPowerStone));
        TextNewBonusMagicPowerStone->Object().SetActive(true);
    }
}

Ref<UI_PopupGachaResultBox> JPopup_GachaResult::Box_() {
    // The box is made on first use and kept. Every call also makes it visible, so call this only
    // when there is something to show in it.
    if (!GachaBox) GachaBox = Instantiate(ResGachaBox, Ref<SceneObject>(Object()));
    GachaBox->Object().SetActive(true);
    return GachaBox;
}

// Buttons.

// Each button acts once for the step that showed it: a second press in the next frame, before the new step has hidden
// the button, would lock that step's own request away and leave the reveal standing still.
void JPopup_GachaResult::NextStep() {
    if (State.GetState() != State_::pick_one_finish) return;
    Show(GachaBox, false);
    // The last icon stays where it is, since the placement that follows moves it to its slot.
    if (IsFinished) return State.ChangeState(State_::playing_ready, true);
    State.ChangeState(State_::idle, true);
    if (CurrentObject) {
        // Goes back to the centre at zero size, out of the way of the next reveal, until the
        // placement stamps it.
        CurrentObject->SetParent(Box, Keep::LocalPlacement);
        CurrentObject->SetLocalPosition({0, 0, 0});
        CurrentObject->SetLocalScale({0, 0, 0});
        CurrentObject = nullptr;
    }
}

void JPopup_GachaResult::Skip() {
    // Compares by order, so GachaResultState must keep playing_ready and the states after it
    // behind those of the reveal. From playing_ready on there is nothing left to skip.
    if (State.GetState() >= State_::playing_ready) return;
    Show(GachaBox, false);
    IsFinished = true;
    // Locked, so that the step of the state that the skip interrupts does not ask for another one.
    State.ChangeState(State_::playing_ready, true);
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayEffectLoopStop(true);
    // Cues of the interrupted opening that have not sounded yet would otherwise play over the
    // placement.
    for (RoutineHandle& sound : sounds)
        sound.Stop();
    sounds.clear();
}

// The states, one step a frame.

void JPopup_GachaResult::OnUpdate() {
    JPopup::OnUpdate();
    Step();
    State.Update();
}

void JPopup_GachaResult::Step() {
    switch (State.GetState()) {
    case State_::start: return Start();
    case State_::idle: return Idle();
    case State_::open: return Open();
    case State_::pick_one: return PickOne();
    case State_::pick_one_finish: return PickOneFinish();
    case State_::playing_ready: return PlayingReady();
    case State_::playing: return Playing();
    case State_::finish: return Finish();
    default: return;
    }
}

bool JPopup_GachaResult::IsCircle() const {
    return GraphicType == GachaGraphicType::magicSquare;
}

// The icons are made; the circle goes on at once, the chest once it has idled.
void JPopup_GachaResult::Start() {
    if (State.IsFirstFrame()) {
        // Idle asks for an icon as soon as it begins, so they must all exist before this state is
        // left.
        MakeIcons();
        if (!IsCircle()) ChestAnimation->Play("idle", false);
        return;
    }
    if (IsCircle()) {
        Show(ButtonSkip, true);
        return State.ChangeState(State_::idle);
    }
    if (ChestAnimation->IsComplete()) State.ChangeState(State_::open);
}

// The next icon to reveal, or the placement of them all when none is left.
void JPopup_GachaResult::Idle() {
    // CurrentIconItem moves CurrentIdx on, so a second call in the same state would pass over a
    // result.
    if (!State.IsFirstFrame()) return;
    Show(ButtonNextStep, false);
    Show(ObjTopTitle, false);
    CurrentObject = CurrentIconItem();
    if (CurrentObject) return State.ChangeState(State_::open);
    // Reached after the last reveal, and at once when there was nothing to reveal, as with a draw
    // of Gold alone.
    IsFinished = true;
    State.ChangeState(State_::playing_ready);
}

// The chest opens onto all its results at once; the circle opens onto one.
void JPopup_GachaResult::Open() {
    if (State.IsFirstFrame()) {
        Show(ButtonClick, false);
        Show(ParticleScene_1, false);
        // Uses the grade that CurrentIconItem stored in the idle state just before.
        if (IsCircle()) return PlayOpening();
        ChestAnimation->Play("open", false);
        if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->BoxOpen, 0.8f);
        return;
    }
    if (!IsCircle() && ChestAnimation->IsComplete()) {
        // The chest leaves the reveal states out, so its detail boxes and Next button never come
        // up here.
        State.ChangeState(State_::playing);
        return ShowBoxBonus();
    }
    if (IsCircle() && gachaGraphic->IsComplete()) State.ChangeState(State_::pick_one);
}

// The revealed result with its detail box; a single result goes straight to the placement.
void JPopup_GachaResult::PickOne() {
    if (!State.IsFirstFrame()) {
        // Stamping starts only in the playing state, so no icon has changed PlayingTime yet in
        // this state.
        if (State.GetStateTime() < PlayingTime) return;
        // With ten items and Gold the total is 11 but CurrentIdx stops at 10, so this stays false;
        // Next then leads to Idle, which finds no icon and finishes instead.
        if (CurrentIdx == TotalGachaCount) IsFinished = true;
        return State.ChangeState(State_::pick_one_finish);
    }
    gachaGraphic->Play(Format("scene_result_{0}", std::min(CurrentItemGrade, 5)), false);
    if (TotalGachaCount == 1) Show(ButtonSkip, false);
    // Leaves before the detail is shown, because Placements opens the box for a lone item or pet
    // itself.
    if (CurrentIdx == 1 && TotalGachaCount == 1) return State.ChangeState(State_::playing);
    ShowRevealedDetail();
    Show(CurrentParticle, false);
}

void JPopup_GachaResult::ShowRevealedDetail() {
    const int at = CurrentIdx - 1;
    if (BoxType == GachaBoxType::pet) {
        if (at < int(petItems.size()) && at < int(petExpList.size())) {
            const Shared<Pet> owned = PetData::Instance->Get(petItems[at].puid);
            Box_()->ShowPetDataInfo(owned ? owned : PetData::GetEmptyDummy(petItems[at].puid), petExpList[at].second,
                                    MagicPowerStone, petExpList[at].first, false);
        }
    } else if (at < int(EquipmentIds.size())) {
        // The box is opened only once the item is found; otherwise it stays hidden, as NextStep
        // left it.
        if (const Shared<EquipData> item = JEquipmentData::Instance->Find(EquipmentIds[at])) Box_()->ShowItemInfo(item);
    }
}

// Waits for Next.
void JPopup_GachaResult::PickOneFinish() {
    // Nothing here moves on by itself: the state lasts until NextStep or Skip changes it.
    if (State.IsFirstFrame()) Show(ButtonNextStep, true);
}

void JPopup_GachaResult::PlayingReady() {
    if (!State.IsFirstFrame()) return;
    // Skip can arrive from any reveal state, so whatever those may have left visible is hidden
    // here.
    Show(ButtonNextStep, false);
    Show(ObjTopTitle, false);
    Show(ButtonClick, false);
    Show(ButtonSkip, false);
    State.ChangeState(State_::playing);
}

// Every result in its slot, for the time that the placement takes.
void JPopup_GachaResult::Playing() {
    // Sets PlayingTime through the stamps, which the frames after this one compare with the time
    // in the state.
    if (State.IsFirstFrame()) return PlaceAll();
    if (State.GetStateTime() >= PlayingTime) State.ChangeState(State_::finish);
}

// OK and the buttons that draw again; the music comes back. An emptied chest makes room for what it held.
void JPopup_GachaResult::Finish() {
    if (!State.IsFirstFrame()) return;
    // Only a package or lucky draw has made a chest; in the circle this is null.
    if (ChestAnimation) ChestAnimation->Object().SetActive(false);
    Show(ButtonsOk, true);
    // The flags come from the prices given earlier, so a draw that cannot be repeated ends with OK
    // alone.
    Show(ButtonAddOne, NeedAddOneButton);
    Show(ButtonAddTen, NeedAddTenButton);
    Show(ObjSaleButton, NeedAddSaleButton);
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->FadeInBgm(3, 0);
}
