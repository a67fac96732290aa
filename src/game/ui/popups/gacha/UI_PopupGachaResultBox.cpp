/*
 * Fills one panel with either an equipment item or a pet, taking names, icons and numbers from the
 * tables. ShowItemInfo and ShowPetDataInfo are the two ways in: each sets the height, turns its
 * own half on and the other off, fills the lines and activates the panel last. Both share the
 * grade decorations. Because the panel is reused, lines that the new result lacks are switched
 * off. Pet figures are kept by pet id and stay until hiding turns them off, and the bonus line
 * arrives later through a routine.
 */
#include "game/ui/popups/gacha/UI_PopupGachaResultBox.h"

#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/factories/PetFactory.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/pets/PetData.h"
#include "game/player/pets/PetTexts.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "rules/items/EquipmentRules.h"

#include <algorithm>

// TextLucky is marked optional, which is why ShowItemInfo tests it before use. The other single
// widgets are used without a test, so a template has to supply them.
COMPONENT(UI_PopupGachaResultBox, Component, ObjGrade, ObjGradeParticle, ImageGradeBg, SpriteGradeBg,
          TextTransSettingTitle, TextTransPassiveTitle, OptionEquip, ImageEquipIcon, TextItemNameInfo, TextMainOption,
          TextMainSkill, TextLegendOption, OPTIONAL(TextLucky), ObjMainSkill, ObjLegendOption, ObjBonusSkill,
          ObjSubOptions, ObjSetOptions, TextSubOptions, TextSetOptions, OptionPet, TransPetSlot, BonusMagicStoneObj,
          ImageRare_Pet, TextItemNameInfo_Pet, TextMainSkillValue_Pet, TextAddPiece, TextBonusMagicStone_Pet,
          TextSettingEffect_Pet, TextSetOptions_Pet, gaugePiece, SpriteGaugeFull, SpriteGaugeNotFull)

namespace {

// From this grade on, the main skill gets its extra legend line.
constexpr int LegendaryGrade = 5;
// An item's lines fill a shorter box than a pet's settings and passives.
constexpr float ItemHeight = 380, PetHeight = 470;

// An index outside the list matches nothing and so turns every entry off. Empty entries are
// skipped, so a grade may go without an object.
template <class T>
void ShowAt(const std::vector<T>& objects, int index) {
    for (int i = 0; i < int(objects.size()); ++i)
        if (objects[i]) objects[i]->SetActive(i == index);
}

} // namespace

// These two titles are the same for every pet, so they are set once. They head the effects of a
// pet sent into battle and the level passives that apply even when it is not sent.
void UI_PopupGachaResultBox::OnCreate() {
    TextTransSettingTitle->SetText(OrvikTrans::Str("출전효과"));
    TextTransPassiveTitle->SetText(OrvikTrans::Str("레벨 패시브 효과 (출전하지 않아도 적용)"));
}

// MakePetSpine turns one figure on and leaves the others as they are. Hiding the panel between two
// pets is what keeps the earlier figure from standing in the slot beside the new one.
void UI_PopupGachaResultBox::OnHide() {
    for (const auto& [id, figure] : DicPetAnims)
        if (figure) figure->Object().SetActive(false);
}

// Grades count from 1 and the lists from 0, so grade 3 lights entry 2. Grade 0 gives index -1,
// which turns all the objects off, while the background keeps its last sprite because of the range
// check.
void UI_PopupGachaResultBox::ShowGradeObject(int grade) {
    ShowAt(ObjGrade, grade - 1);
    ShowAt(ObjGradeParticle, grade - 1);
    if (grade >= 1 && grade <= int(SpriteGradeBg.size())) ImageGradeBg->SetSprite(SpriteGradeBg[grade - 1]);
}

void UI_PopupGachaResultBox::ShowItemInfo(const Shared<EquipData>& data) {
    Object().Rect().SetHeight(ItemHeight);
    OptionEquip->SetActive(true);
    ImageEquipIcon->Object().SetActive(true);
    OptionPet->SetActive(false);
    TransPetSlot->SetActive(false);
    ShowGradeObject(data->grade);

    // The icon depends on the grade as well as the item, since the parts id is made from both. An
    // "x" in the table means that there is no icon, and the image then stays off.
    const std::string icon =
        Tables::GetAsString("parts", Common::EquipmentInfo::EidToPartsId(data->eid, data->grade), "res_icon");
    ImageEquipIcon->Object().SetActive(icon != "x");
    if (icon != "x") ImageEquipIcon->SetSprite(JPreloader::Instance->GetEquipIcon(icon));

    const TableRow row = Tables::Get("equipment", data->eid);
    std::string name = OrvikTrans::ConvertStr(row["t_name"]);
    // Level 3 adds " +3" to the name; an item at level 0 shows its bare name.
    if (data->lv > 0) name += " +" + ToText(data->lv);
    TextItemNameInfo->SetText(name);
    ShowMainSkill(data->grade, row.Int("main_skill"));
    ShowOptions(*data, row.Int("set_num"));
    Object().SetActive(true);
    if (TextLucky) {
        // The lucky list holds ids as text, so the numeric id is converted before the search.
        const std::vector<std::string>& lucky = JUser::Instance->LuckyEquipEidList;
        TextLucky->Object().SetActive(std::find(lucky.begin(), lucky.end(), ToText(data->eid)) != lucky.end());
    }
}

// A skill that grows with a bonus skill is described at the level after that skill's.
void UI_PopupGachaResultBox::ShowMainSkill(int grade, int mainSkill) {
    // An item without a main skill must turn off all three blocks, or those of the item shown
    // before would remain.
    if (mainSkill < 1) {
        ObjMainSkill->SetActive(false);
        ObjLegendOption->SetActive(false);
        ObjBonusSkill->SetActive(false);
        return;
    }
    ObjMainSkill->SetActive(true);
    // The sentence comes from the main skill, but its three values come from the bonus skill when
    // there is one. With that bonus skill at level 4 the values are read for level 5; without a
    // bonus skill, or without JSkillData, level 1 is used.
    const int bonus = Tables::GetAsInt("skill", mainSkill, "bonus_skill");
    const std::string source = ToText(bonus >= 1 ? bonus : mainSkill);
    const int level = bonus >= 1 && JSkillData::Instance ? JSkillData::Instance->GetLevel(ToText(bonus)) + 1 : 1;
    TextMainSkill->SetText(OrvikTrans::Str(
        Tables::GetAsString("skill", mainSkill, "t_desc"), Tables::GetAsStringSkill(source, "value_1", level),
        Tables::GetAsStringSkill(source, "value_2", level), Tables::GetAsStringSkill(source, "value_3", level)));
    ObjBonusSkill->SetActive(false);
    ObjLegendOption->SetActive(grade >= LegendaryGrade);
    if (grade >= LegendaryGrade)
        TextLegendOption->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("skill", mainSkill, "t_desc_legend")));
}

// The main option, a line a sub-option, and the set's options by the number of pieces.
void UI_PopupGachaResultBox::ShowOptions(const EquipData& data, int set) {
    using namespace Common::EquipmentInfo;
    TextMainOption->SetText(data.lv == 0 ? GetMainOptionDesc(data) : GetAdderMainOptionDesc(data, 0));
    int row = 0;
    for (const auto& [oid, roll] : data.ops) {
        // Options beyond the number of text rows are dropped. ObjSubOptions is indexed by the same
        // row with no check of its own, so it must be at least as long as TextSubOptions.
        if (row >= int(TextSubOptions.size())) break;
        ObjSubOptions[row]->SetActive(true);
        TextSubOptions[row]->SetText(GetSubOptionDesc(data, oid));
        ++row;
    }
    // Turns off the rows left over: with four rows and two options, rows 2 and 3 go dark.
    for (; row < int(ObjSubOptions.size()); ++row)
        ObjSubOptions[row]->SetActive(false);
    for (int j = 0; j < int(TextSetOptions.size()); ++j) {
        // Row 0 stands for the smallest number of pieces that gives a set option, and each further
        // row for one piece more.
        const int oid = EquipmentRules::SetOptionId(set, EquipmentRules::FewestSetPieces + j);
        const TableRow option = Tables::Get("option", oid);
        // A row is shown only if the option exists in the table and has an is_main value;
        // otherwise its text is left alone and its object is turned off.
        const bool shown = option && Tables::HasValue("option", oid, "is_main");
        if (j < int(ObjSetOptions.size())) ObjSetOptions[j]->SetActive(shown);
        if (shown)
            TextSetOptions[j]->SetText(
                OrvikTrans::Str(option["t_desc"], GetOptionValueString(GetSetOptionValue(oid), option["type"])));
    }
}

void UI_PopupGachaResultBox::ShowPetDataInfo(const Shared<Pet>& data, int count, int bonusCount, int getExp,
                                             bool isShow) {
    Object().Rect().SetHeight(PetHeight);
    OptionEquip->SetActive(false);
    ImageEquipIcon->Object().SetActive(false);
    OptionPet->SetActive(true);
    TransPetSlot->SetActive(true);
    const int puid = data->puid;
    const int rare = Tables::GetAsInt("pet", puid, "rare");
    // The clamp keeps the sprite name within star_1 to star_5. ShowGradeObject gets the unclamped
    // rank, so a rank of 0 would show star_1 with no grade object lit.
    ImageRare_Pet->SetSprite(Sprite::Load(Format("ui/frames/star_{0}", std::clamp(rare, 1, 5))));
    ImageRare_Pet->Object().SetActive(true);
    ShowGradeObject(rare);
    SetGauge(data, rare, count, getExp, 0);
    // When isShow is false no bonus is scheduled here, and a caller can still bring it up through
    // ShowBonusMaginStone.
    if (isShow) StartRoutine(ShowBonus(bonusCount, 2));
    MakePetSpine(puid);
    TextItemNameInfo_Pet->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("pet", puid, "t_name")));
    TextMainSkillValue_Pet->SetText(PetTexts::SkillLine(puid, data->lv, rare));
    // Option numbers start at 1 and the labels at 0. The loop stops at five or at the last label,
    // whichever comes first.
    for (int i = 1; i <= int(TextSettingEffect_Pet.size()) && i <= 5; ++i)
        TextSettingEffect_Pet[i - 1]->SetText(PetTexts::OptionLine(puid, true, i));
    for (int i = 1; i <= int(TextSetOptions_Pet.size()) && i <= 5; ++i)
        TextSetOptions_Pet[i - 1]->SetText(PetTexts::OptionLine(puid, false, i));
    Object().SetActive(true);
}

// Shows the gain as text and the pieces held as a share of what the pet's level and rank need.
// With 30 pieces of 40 the gauge stands at 0.75 with the not-full sprite; at 40 it gets the full
// one. Without pet data the gauge is empty but the gain still shows.
void UI_PopupGachaResultBox::SetGauge(const Shared<Pet>& data, int Rare, int exp, int getExp, int addValue) {
    gaugePiece->Object().SetActive(true);
    TextAddPiece->Object().SetActive(true);
    TextAddPiece->SetText(Format("+{0}", getExp));
    Sprite sprite = SpriteGaugeNotFull;
    if (data) {
        const int need = PetData::GetNeedExp(data->lv, Rare);
        // Both numbers become floats first, since whole-number division would give 0 for any count
        // below the need.
        gaugePiece->SetPercentage(float(exp) / float(need), true, 1);
        if (addValue > 0) gaugePiece->SetPercentage(float(addValue) / float(need), false, 0.5f);
        if (exp >= need) sprite = SpriteGaugeFull;
    } else {
        gaugePiece->SetPercentage(0.f, true, 1);
    }
    if (gaugePiece->Body)
        if (const Ref<Image> body = gaugePiece->Body->GetComponent<Image>()) body->SetSprite(sprite);
}

void UI_PopupGachaResultBox::ShowBonusMaginStone(int count, float delay) {
    StartRoutine(ShowBonus(count, delay));
}

// The wait comes before the test, so a count of 0 or less ends quietly after the delay. The text
// is written before the object appears, so no old amount is seen.
Routine UI_PopupGachaResultBox::ShowBonus(int count, float delay) {
    co_await Seconds(delay);
    if (count <= 0) co_return;
    TextBonusMagicStone_Pet->SetText("Bonus : " + OrvikTrans::Str("마력석 {0}개", Format("{0:N0}", count)));
    BonusMagicStoneObj->SetActive(true);
}

// Reuses the figure already made for this pet. An entry that holds no figure counts as missing and
// is built again under TransPetSlot.
void UI_PopupGachaResultBox::MakePetSpine(int petId) {
    if (DicPetAnims.contains(petId) && DicPetAnims[petId]) {
        DicPetAnims[petId]->Object().SetActive(true);
        return;
    }
    DicPetAnims[petId] = PetFactory::MakePetSpine(ToText(petId), TransPetSlot);
}
