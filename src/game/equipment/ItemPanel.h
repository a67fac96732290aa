// What every panel that describes a piece of equipment shows of it alike: its name and grade, its skill texts, its
// main option, its sub and mythic options and its set's options, and the log lines of its rolls. The equipment
// screen's item panel and the costume screen's material panel each fill their own widgets through these steps; a row
// that a panel's template leaves out is passed empty and skipped.
#pragma once

#include "base/math/Color.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

class SceneObject;
class ScrollView;
class Text;
struct EquipData;

namespace ItemPanel {

struct TextRow {
    Ref<SceneObject> Row;
    Ref<Text> Text;
};

struct SkillRows {
    TextRow MainSkill, LegendOption, MythicWeaponOption;
    Ref<SceneObject> BonusSkill;
};

struct OptionRows {
    const std::vector<Ref<SceneObject>>& Rows;
    const std::vector<Ref<Text>>& Texts;
    const std::vector<Ref<Text>>& Values;
};

// The name with the level, "+3", once it has one; the grade in its colour.
void ShowNameAndGrade(const EquipData& item, Text& name, Text& grade);
void LogOptions(const EquipData& item);
// Whose values the main skill's text is filled with: those of its bonus skill where it has one, at the level after
// the one learnt (the equipment panel), or its own at level 1 (the costume screen's panel of a material piece).
enum class SkillValues { OfBonusSkill, OwnAtFirstLevel };

// The main skill, its legendary and mythic effects by grade.
void ShowSkills(const EquipData& item, const SkillRows& rows, SkillValues values = SkillValues::OfBonusSkill);
// The main option, with what the item's level adds once it has one.
std::string MainOptionText(const EquipData& item);
// A row for each sub-option, in the item's order; the rows left over are hidden and emptied.
void ShowSubOptions(const EquipData& item, const OptionRows& rows);
// The mythic option of a mythic item that has one; otherwise the row is hidden and emptied.
void ShowMythicOption(const EquipData& item, SceneObject& row, Text& text, const Ref<Text>& value);
// The set's options by the number of pieces worn, lit when the stats last worked out for a preview apply them.
void ShowSetOptions(const EquipData& item, ScrollView& scroll, const OptionRows& rows, Color lit, Color unlit);

} // namespace ItemPanel
