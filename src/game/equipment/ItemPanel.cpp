/*
 * Fills the widgets of an item's detail view from the item and the tables. The functions keep no
 * state and don't call each other: the caller passes the item and its own rows, and each function
 * handles one section. As the same rows may have shown another item before, the sections hide or
 * clear what the new item lacks.
 */
#include "game/equipment/ItemPanel.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/ScrollView.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/skills/JSkillData.h"
#include "game/player/stats/JStat.h"
#include "game/ui/Parts.h"
#include "rules/items/EquipmentRules.h"

namespace ItemPanel {
namespace {

using namespace Common;
using Ui::SetText;
using Ui::Show;

std::string SkillText(int skill, const char* column) {
    return OrvikTrans::ConvertStr(Tables::GetAsString("skill", ToText(skill), column));
}

// A row that the template has is shown with its text, or hidden.
void ShowRow(const TextRow& row, bool shown, const std::string& text) {
    Show(row.Row, shown);
    if (shown && row.Text) row.Text->SetText(text);
}

} // namespace

void ShowNameAndGrade(const EquipData& item, Text& name, Text& grade) {
    std::string shown = OrvikTrans::ConvertStr(Tables::GetAsString("equipment", ToText(item.eid), "t_name"));
    // Level 0 gets no suffix; level 3 adds " +3" to the name.
    if (item.lv > 0) shown += Format(" +{0}", item.lv);
    name.SetText(shown);
    grade.SetText(EquipmentInfo::GradeStr(item.grade, false));
    grade.Color = EquipmentInfo::GradeColor(item.grade);
}

void LogOptions(const EquipData& item) {
    const int mainOp = Tables::GetAsInt("equipment", item.eid, "main_op");
    // Option values stand in one column per grade, so an item of grade 5 reads "value_5", for its
    // main option and its sub options alike.
    JLog::Simple("[{0}] oid={1}/value={2}/main_multi_value={3}/lv={4}", item.eid, mainOp,
                 Tables::GetAsString("option", ToText(mainOp), Format("value_{0}", item.grade)), item.mv, item.lv);
    for (const auto& [oid, roll] : item.ops)
        JLog::Simple("[{0}] sub_oid={1}/value={2}/sub_multi_value={3}", item.eid, oid,
                     Tables::GetAsString("option", ToText(oid), Format("value_{0}", item.grade)), roll);
}

void ShowSkills(const EquipData& item, const SkillRows& rows, SkillValues values) {
    const int mainSkill = Tables::GetAsInt("equipment", item.eid, "main_skill");
    // An item without a main skill hides all four rows, so nothing of the item shown before
    // remains.
    if (mainSkill < 1) {
        for (const Ref<SceneObject>& row :
             {rows.MainSkill.Row, rows.LegendOption.Row, rows.MythicWeaponOption.Row, rows.BonusSkill})
            Show(row, false);
        return;
    }
    rows.MainSkill.Row->SetActive(true);
    const int bonus = values == SkillValues::OfBonusSkill ? Tables::GetAsInt("skill", mainSkill, "bonus_skill") : 0;
    // The description stays that of the main skill; just the numbers put into it come from the
    // bonus skill, if one is asked for and exists.
    const int valueSkill = bonus >= 1 ? bonus : mainSkill;
    // The bonus skill's values are read one level above the one GetLevel returns: 2 reads level 3.
    // Without a bonus skill or skill data it is level 1.
    const int level = bonus >= 1 && JSkillData::Instance ? JSkillData::Instance->GetLevel(ToText(bonus), false) + 1 : 1;
    rows.MainSkill.Text->SetText(
        FormatList(SkillText(mainSkill, "t_desc"), {Tables::GetAsStringSkill(valueSkill, "value_1", level),
                                                    Tables::GetAsStringSkill(valueSkill, "value_2", level),
                                                    Tables::GetAsStringSkill(valueSkill, "value_3", level)}));
    Show(rows.BonusSkill, false);
    // Grades 5 and up show the legend row and grade 7 the mythic row as well, so a mythic item
    // shows both. The texts are looked up just for rows that are shown.
    const bool legendary = item.grade > 4, mythic = item.grade > 6;
    ShowRow(rows.LegendOption, legendary, legendary ? SkillText(mainSkill, "t_desc_legend") : "");
    ShowRow(rows.MythicWeaponOption, mythic, mythic ? SkillText(mainSkill, "t_desc_mythic") : "");
}

std::string MainOptionText(const EquipData& item) {
    // The level decides which description is used: 0 takes the plain one, any other the one with
    // the adder.
    return item.lv != 0 ? EquipmentInfo::GetAdderMainOptionDesc(item, 0) : EquipmentInfo::GetMainOptionDesc(item);
}

void ShowSubOptions(const EquipData& item, const OptionRows& rows) {
    int i = 0;
    for (const auto& [oid, roll] : item.ops) {
        // Options beyond the rows are dropped. With four rows and two options, rows 0 and 1 are
        // filled and the loops below hide rows 2 and 3 and empty their texts.
        if (i >= Count(rows.Rows)) break;
        Show(rows.Rows[i], true);
        rows.Texts.at(i)->SetText(EquipmentInfo::GetSubOptionDesc(item, oid));
        ++i;
    }
    for (int k = i; k < Count(rows.Rows); ++k)
        Show(rows.Rows[k], false);
    // Rows, texts and values are cleared in separate loops because the three lists may differ in
    // length.
    for (int k = i; k < Count(rows.Texts); ++k)
        rows.Texts[k]->SetText("");
    for (int k = i; k < Count(rows.Values); ++k)
        SetText(rows.Values[k], "");
}

void ShowMythicOption(const EquipData& item, SceneObject& row, Text& text, const Ref<Text>& value) {
    if (item.grade > 6 && !item.ops_m.empty()) {
        row.SetActive(true);
        // There is one text for all of ops_m, so with several entries the last one stays.
        for (const auto& [oid, roll] : item.ops_m)
            text.SetText(EquipmentInfo::GetMythicOptionDesc(item, oid));
    } else {
        row.SetActive(false);
        text.SetText("");
        SetText(value, "");
    }
}

void ShowSetOptions(const EquipData& item, ScrollView& scroll, const OptionRows& rows, Color lit, Color unlit) {
    // Set on every call, so the scrolling done for an earlier item doesn't carry over.
    scroll.SetNormalizedPosition({0, 1});
    const int set = Tables::GetAsInt("equipment", item.eid, "set_num");
    for (int k = 0; k < Count(rows.Rows); ++k) {
        // Row k stands for the bonus at FewestSetPieces + k pieces: row 0 for the fewest, row 1
        // for one more.
        const int oid = EquipmentRules::SetOptionId(set, EquipmentRules::FewestSetPieces + k);
        // The is_main column serves as the test that the option exists. A gap hides its own row
        // and the later piece counts are still tried.
        if (!Tables::HasValue("option", ToText(oid), "is_main")) {
            Show(rows.Rows[k], false);
            continue;
        }
        Show(rows.Rows[k], true);
        const std::string type = Tables::GetAsString("option", ToText(oid), "type");
        const std::string value = EquipmentInfo::GetOptionValueString(EquipmentInfo::GetSetOptionValue(oid), type);
        const std::string desc = OrvikTrans::ConvertStr(Tables::GetAsString("option", ToText(oid), "t_desc"));
        rows.Texts.at(k)->SetText(FormatList(desc, {value}));
        const Color color = Contains(JStat::AppliedTempSetOptions, oid) ? lit : unlit;
        rows.Texts[k]->Color = color;
        // The values list may be shorter than the rows or have empty places; just the colour is
        // set here, not the text.
        if (k < Count(rows.Values) && rows.Values[k]) rows.Values[k]->Color = color;
    }
}

} // namespace ItemPanel
