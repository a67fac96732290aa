/*
 * Turns a list of options into display text by running each through JOption::Apply and printing
 * the resulting layers. Stats raised by several options therefore share one line within a layer.
 */
#include "game/player/stats/AddStatsStr.h"

#include "base/text/Format.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/stats/JOption.h"

namespace Common::AddStatsStr {
namespace {

// The option whose description stands for all that raise a stat.
int RepresentativeOption(StatType stat) {
    switch (stat) {
    case StatType::power: return 52051;
    case StatType::cri: return 50001;
    case StatType::cri_damage: return 52361;
    case StatType::def: return 52031;
    case StatType::atk_speed: return 50031;
    // Every stat without a case of its own, hp included, gets this option's description.
    default: return 52061;
    }
}

std::string LinesOf(const StatLayer& layer) {
    std::string lines;
    for (const auto& [stat, value] : layer)
        lines += Format(GetOptionDesc(stat), EquipmentInfo::GetOptionValueString(value, EnumName(stat))) + "\n";
    return lines;
}

} // namespace

std::string GetOptionsString(const std::vector<AddedStat>& stats) {
    StatLayer multi, added;
    // Apply needs somewhere to put special stats; the list is not read afterwards.
    std::vector<SpecialStat> special;
    for (const AddedStat& stat : stats) {
        const TableRow option = Tables::Get("option", stat.oid);
        // An id missing from the option table adds nothing.
        if (!option) continue;
        const bool hasSecondValue = !stat.isMain && option["type"] == "add_spd_cri_dmg";
        // The rarity picks the column: rare 3 reads "value_3".
        JOption::Apply(option["type"], option.Float(Format("value_{0}", stat.rare)), option.Int("value_is_per") != 0,
                       multi, added, special, hasSecondValue ? option.Float("value_2") : 0);
    }
    // A stat present in both layers gets two lines.
    return LinesOf(multi) + LinesOf(added);
}

std::string GetOptionDesc(StatType stat) {
    return OrvikTrans::ConvertStr(Tables::Get("option").Row(RepresentativeOption(stat))["t_desc"]);
}

} // namespace Common::AddStatsStr
