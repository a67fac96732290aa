/*
 * Turns each source of bonuses into option rows with a value, and hands them to JOption::Apply,
 * which picks the layer or the special list. The sources differ mainly in where the value comes
 * from: a roll, a table column or a fixed number. Each step adds to what is already there, so a
 * build starts with Clear, and running a step twice counts it twice. CheckDefaultWeapon has to
 * come after the items.
 */
#include "game/player/stats/StatBuilder.h"

#include "base/Log.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "game/framework/data/Tables.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JOption.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/SkillRules.h"

namespace Common {
namespace {

// The row tests false when there is no such option, and callers check that before they read from
// it.
TableRow OptionRow(int oid) {
    return Tables::Get("option", oid);
}

void Apply(StatBuilder& into, const TableRow& option, float value, float valuePlanB = 0) {
    const bool isPercent = option.Int("value_is_per") != 0;
    JOption::Apply(option["type"], value, isPercent, into.Multi, into.Added, into.Special, valuePlanB);
}

// An option of a pet or a costume is not rolled: its value stands in one of the row's columns.
void ApplyFromColumn(StatBuilder& into, int oid, int column) {
    // Column 3, for example, reads "value_3". The static value goes along as the second value.
    if (const TableRow option = OptionRow(oid))
        Apply(into, option, option.Float(Format("value_{0}", column)), option.Float("static_value"));
}

void ApplyRolledOptions(StatBuilder& into, const EquipData& item, const OrderedMap<int, int>& rolls) {
    for (const auto& [oid, roll] : rolls) {
        const TableRow option = OptionRow(oid);
        if (!option) continue;
        // This type alone takes a second value, worked out from the item's mv instead of the
        // option's own roll.
        const bool hasSecondValue = option["type"] == "add_spd_cri_dmg";
        const float second = hasSecondValue ? EquipmentInfo::GetOptionValue(oid, item.grade, item.mv, 0, true) : 0;
        Apply(into, option, EquipmentInfo::GetOptionValue(oid, item.grade, roll, 0), second);
    }
}

void ApplyPetOptions(StatBuilder& into, const Pet& pet, bool isMainOption) {
    // The pet's rarity picks the column, so a pet of rare 3 takes "value_3" from each of its
    // options.
    for (int oid : PetData::GetUnlockedOptions(pet, isMainOption))
        ApplyFromColumn(into, oid, Tables::GetAsInt("pet", pet.puid, "rare"));
}

// Attack speed is in shots a minute; the skill's row gives the seconds between two.
void ApplyAttackSpeedOf(StatBuilder& into, const TableRow& mainSkill) {
    // A value of 0.5 seconds gives 60 / 0.5 = 120 shots a minute. The column must not be 0, and a
    // second call adds to the first rate instead of replacing it.
    into.Added[StatType::default_atk_speed] += 60 / mainSkill.Float("value_2_l1");
}

bool IsFightingWorldBoss() {
    return BattleDataMgr::Instance && BattleDataMgr::Instance->CurBattleType == BattleType::boss &&
           BossBattleData::Instance->CurBossMode == BossMode::world;
}

} // namespace

void StatBuilder::Clear() {
    Multi.clear();
    Added.clear();
    Special.clear();
    Equipped.clear();
}

void StatBuilder::Equip(const EquipData& item, int level) {
    // An item without a main skill row adds no rate of fire, which leaves the choice to
    // CheckDefaultWeapon.
    if (const TableRow mainSkill = Tables::Get("skill", Tables::GetAsInt("equipment", item.eid, "main_skill")))
        ApplyAttackSpeedOf(*this, mainSkill);
    if (const TableRow mainOption = OptionRow(Tables::GetAsInt("equipment", item.eid, "main_op")))
        Apply(*this, mainOption, EquipmentInfo::GetOptionValue(mainOption.Id(), item.grade, item.mv, level));
    ApplyRolledOptions(*this, item, item.ops);
    ApplyRolledOptions(*this, item, item.ops_m);
    // A second item in the same part replaces the recorded id, but the options of the first stay
    // in the layers.
    Equipped[EquipmentInfo::ToEquipType(item.PosNum())] = item._id;
}

// An absent entry reads as 0 and so counts as no weapon. If this ran before Equip, the weapon's
// rate would be added on top of the default one.
void StatBuilder::CheckDefaultWeapon() {
    if (Added.GetOr(StatType::default_atk_speed) <= 0)
        ApplyAttackSpeedOf(*this, Tables::Get("skill").Row(SkillRules::DefaultMainSkillId));
}

void StatBuilder::ApplySetOption(const std::vector<int>& eids) {
    OrderedMap<int, int> piecesBySet;
    // Counts items, not distinct ones: the same eid listed twice makes two pieces.
    for (int eid : eids)
        ++piecesBySet[Tables::GetAsInt("equipment", eid, "set_num")];

    AppliedSetOptions.clear();
    for (const auto& [set, worn] : piecesBySet) {
        // Set bonuses are cumulative: each piece count from the fewest up to the number worn gives
        // its own option, and counts without a row are passed over. With a fewest of 2, four worn
        // pieces try 2, 3 and 4.
        for (int pieces = EquipmentRules::FewestSetPieces; pieces <= worn; ++pieces) {
            const TableRow option = OptionRow(EquipmentRules::SetOptionId(set, pieces));
            if (!option) continue;
            Apply(*this, option, EquipmentInfo::GetSetOptionValue(option.Id()));
            AppliedSetOptions.push_back(option.Id());
        }
    }
    Log::Info(Format("applied set options = [{0}]", Join(",", AppliedSetOptions)));
}

void StatBuilder::EquipPet() {
    const PetData& pets = *PetData::Instance;
    for (const auto& [puid, pet] : pets.Pets)
        ApplyPetOptions(*this, *pet, false);
    // An equipped pet has already given its passive options above, so it adds its main ones to
    // them. An id with no pet behind it is skipped.
    for (int puid : pets.Equipped)
        if (const Shared<Pet> pet = pets.Get(puid)) ApplyPetOptions(*this, *pet, true);
}

void StatBuilder::EquipCostume() {
    for (const Shared<CostumeEquipData>& costume : CostumeData::Instance->CostumesList) {
        const TableRow kind = Tables::Get("costume", costume->cid);
        // Levels are cumulative: a costume at level 3 gives the options of levels 1, 2 and 3, each
        // valued by the column for its own level. A costume without a table row gives nothing.
        for (int level = 1; kind && level <= costume->lv; ++level)
            for (int oid : kind.Ints(Format("passive_op_{0}", level)))
                ApplyFromColumn(*this, oid, CostumeData::GetTargetEquipGrade(level, true));
    }
}

void StatBuilder::ApplyPassiveOption() {
    if (!JUser::Instance) return;
    for (const std::string& sid : JUser::Instance->PotentialSkills)
        if (const TableRow option = OptionRow(Tables::GetAsInt("skill_passive", sid, "ops")))
            Apply(*this, option, option.Float("value_1"));
}

void StatBuilder::ApplyWorldBossOption() {
    // Outside a world boss fight these bonuses are left out, so the sheet has to be rebuilt when
    // such a fight begins or ends.
    if (!JUser::Instance || !IsFightingWorldBoss()) return;
    const WorldBossData& bonuses = BossBattleData::Instance->CurWorldBossBonusOptions;
    // The two lists run in parallel: the value at an index belongs to the option id at the same
    // index, which is kept as text.
    for (int i = 0; i < Count(bonuses.optionIDs); ++i)
        if (const TableRow option = OptionRow(ParseInt(bonuses.optionIDs[i])))
            Apply(*this, option, At(bonuses.optionFixeds, i));
}

} // namespace Common
