/*
 * Answers what the hero's skills are and what they add up to, from the levels in the book, the
 * passives it inherits and the skill table. Questions about a skill's kind go to the table alone,
 * while the sums combine passives with ring stats, potions and the hero's level. Elements links an
 * attribute's name to its passives, so that reinforcement, cool time and ring bonus share one
 * lookup. The static sums take their figures as arguments and also work when no book exists. Cool
 * times and firing are passed on to SpecialSkill.
 */
#include "game/battle/skills/Skills.h"

#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/skills/Skill.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/skills/JSkillData.h"
#include "game/player/stats/JStat.h"

#include <algorithm>
#include <tuple>

COMPONENT(Skills, Component, OPTIONAL(MyHero), OPTIONAL(SpecialSkill))

namespace {

using Common::StatType;

// A range of WholeFieldRange or more counts as covering the field and is never shortened.
constexpr float WholeFieldRange = 99, DimensionRange = 5;

// Ties an attribute, as the table spells it, to the members of SkillPassives that strengthen it.
// Member pointers let one lookup serve any book. RingOption is empty where no ring stat belongs to
// the attribute, as for "none", which uses the Dark members.
struct Element {
    std::string_view Attr;
    float SkillPassives::* Reinforce;
    float SkillPassives::* Magician;
    std::optional<StatType> RingOption;
};

constexpr Element Elements[] = {
    {"fire", &SkillPassives::FireReinforce, &SkillPassives::FireMagician, StatType::add_fire_legend},
    {"ice", &SkillPassives::IceReinforce, &SkillPassives::IceMagician, StatType::add_ice_legend},
    {"light", &SkillPassives::LightReinforce, &SkillPassives::LightMagician, StatType::add_light_legend},
    {"wind", &SkillPassives::WindReinforce, &SkillPassives::WindMagician, StatType::add_wind_legend},
    {"none", &SkillPassives::DarkReinforce, &SkillPassives::DarkMagician, std::nullopt},
};

// Null for an unknown attribute, which the callers turn into a bonus of 0.
const Element* FindElement(std::string_view attr) {
    for (const Element& element : Elements)
        if (element.Attr == attr) return &element;
    return nullptr;
}

bool HasType(const std::string& sid, std::string_view type) {
    return Tables::GetAsString("skill", sid, "type") == type;
}

// The actions whose value a saved run shows as the table has it.
constexpr std::string_view PlainActions[] = {
    "cri_damage_up",   "fire_reinforce", "evasion_up", "acceleration",     "ice_reinforce",  "cri_up",
    "concentration",   "wind_reinforce", "vampire",    "potion_reinforce", "phoenix",        "cut_off_damage",
    "light_reinforce", "counter",        "def_up_pet", "floting_shild",    "angry",          "death",
    "revenge",         "power_up",       "def_up",     "dark_reinforce",   "elementalmaster"};

// Brings the table's value into the form that belongs to the action: 15 becomes 115 for hp_up and
// 0.15 for attack_speed_up, and 12.7 becomes 112 for grow_faster. An action that is neither
// handled here nor in PlainActions gives 0.
float ValueOfAction(std::string_view action, const std::string& sid, int level) {
    const auto value = [&] { return Tables::GetAsFloatSkill(sid, "value_1", level); };
    if (action == "hp_up") return value() + 100;
    if (action == "attack_speed_up") return value() * 0.01f;
    if (action == "levelup_heal_buff" || action == "grow_faster") return float(TruncateToInt(value()) + 100);
    return std::ranges::count(PlainActions, action) > 0 ? value() : 0;
}

} // namespace

void Skills::OnCreate() {
    Singleton::OnCreate();
    if (!MyHero) MyHero = Object().FindInChildren<JHero>();
    // The cool time getters, OnFire and InitSkillValue use SpecialSkill without a check, so a
    // Skill has to be set in the template or sit below this object.
    if (!SpecialSkill) SpecialSkill = Object().FindInChildren<Skill>();
}

bool Skills::IsMainSkill(const std::string& sid) {
    return HasType(sid, "main");
}

bool Skills::IsSubSkill(const std::string& sid) {
    return HasType(sid, "sub");
}

bool Skills::IsComSubSkill(const std::string& sid) {
    return HasType(sid, "com_sub");
}

bool Skills::IsSpecialSkill(const std::string& sid) {
    return HasType(sid, "special");
}

bool Skills::IsExtraSkill(const std::string& sid) {
    return HasType(sid, "extra");
}

bool Skills::IsSubNoLevelSkill(const std::string& sid) {
    return (IsSubSkill(sid) || IsComSubSkill(sid)) && Tables::GetAsString("skill", sid, "overlapable") == "0";
}

int Skills::GetMaxLevel(const std::string& sid) {
    return Tables::GetAsInt("skill", sid, "max_level");
}

bool Skills::IsOverlapable(const std::string& sid) {
    return Tables::GetAsInt("skill", sid, "overlapable") == 1;
}

std::string Skills::GetAction(const std::string& sid) {
    return Tables::GetAsString("skill", sid, "action");
}

// In the dodge mode 7 becomes 5, while 3 and 99 stay as they are. In other modes the range passes
// through unchanged.
float Skills::LimitRangeForMode(float range) {
    const bool isLimited = BattleDataMgr::Instance->CurBattleType == BattleType::dodge && range < WholeFieldRange;
    return isLimited ? Min(range, DimensionRange) : range;
}

Skills::Ids Skills::GetSkillList() const {
    Ids list = skills;
    Append(list, mainSkills);
    return list;
}

int Skills::GetHasSkillLevel(const std::string& sid, bool checkFromMainSkill) const {
    return checkFromMainSkill && Contains(SkillsFromMainSkill, sid) ? 0 : skillDic.GetOr(sid);
}

// Main, sub and com_sub skills pass at any level; the maximum level holds back only the other
// kinds.
bool Skills::IsAddableSkill(const std::string& sid) const {
    return IsMainSkill(sid) || IsSubSkill(sid) || IsComSubSkill(sid) || GetHasSkillLevel(sid) < GetMaxLevel(sid);
}

// minLevel is included and maxLevel is not: with 1 and 5, levels 1 to 4 pass. A skill that is not
// held has level 0, so it passes only with a minLevel of 0 or less.
bool Skills::CheckVaildSkill(const std::string& sid, int maxLevel, int minLevel) const {
    const int level = GetHasSkillLevel(sid);
    return level >= minLevel && level < maxLevel;
}

// Counts the keys of skillDic, so a skill counts once whatever its level.
int Skills::GetSpecialSkillCount() const {
    return Count(Where(skillDic.Keys(), IsSpecialSkill));
}

int Skills::GetAttributeSkillCount(std::string_view attr) const {
    return Count(Where(specialSkills,
                       [&](const std::string& sid) { return Tables::GetAsString("skill", sid, "attr") == attr; }));
}

float Skills::GetAttributesReinforce(std::string_view attr) const {
    const Element* element = FindElement(attr);
    return element ? this->*element->Reinforce + this->*element->Magician : 0;
}

// All or nothing: one magician passive gives the whole share, and more of them add no further cut.
// LastMagician serves every attribute in Elements, but an unknown one still gets 0.
float Skills::GetAttributesCooltime(std::string_view attr) const {
    const Element* element = FindElement(attr);
    const bool hasMagician = element && (LastMagician > 0 || this->*element->Magician > 0);
    return hasMagician ? Entity::GameConstant::MaxSpecialSkillsCooltimeReduce : 0;
}

float Skills::GetAddtionalDamage(const SpecialSkillInfo& info) const {
    return float(Acceleration) + (info.stopOnMoving ? Meditation : 0);
}

float Skills::GetSpecialSkillCooltime(const std::string& sid) const {
    return SpecialSkill->GetCooltime(sid);
}

float Skills::GetSpecialSkillRemainCooltime(const std::string& sid) const {
    return SpecialSkill->GetRemainCooltime(sid);
}

// Each bonus is taken from the bare MainSkillPower and rounded by itself, so none builds on
// another. With a power of 100, a PotionReinforce of 3, 4 potions and a maximum of 10, potions add
// 10 and not 12. A ring option of 7 adds 7 more, for 117 if there is no elemental bonus.
int Skills::MainSkillDamage() const {
    const float power = float(MainSkillPower);
    const int potions = GameMgr::Instance ? GameMgr::Instance->Potionreinforce : 0;
    const float fromPotions = Min(PotionReinforce * float(potions), float(PotionReinforceMax)) * 0.01f * power;
    const float fromElements = ElementalMainDamageMulti * float(MainSkillPower * Count(AttributeBySpecialSkill)) *
                               (ElementalMaster + LastMagician) * 0.01f;
    const float fromRings = GetRingMainOption(MainSkillAttr) * 0.01f * power;
    return MainSkillPower + RoundToInt(fromPotions) + RoundToInt(fromElements) + RoundToInt(fromRings);
}

float Skills::GetRingMainOption(std::string_view attr) const {
    const Element* element = FindElement(attr);
    const float ofElement = element && element->RingOption ? Common::JStat::GetAsFloat(*element->RingOption) : 0;
    return Common::JStat::GetAsFloat(StatType::add_all_legend) + ofElement;
}

// Returns only what comes on top of basePower. With a base of 1000, an AddedBuffsPower of 1.25 at
// level 0 adds 250, half the health lost with an angryMulti of 50 adds 250, and a powerMulti of 10
// adds 100, 600 in all. The sum is cut to a whole number once, at the end.
int Skills::GetAddedPower(int64_t basePower, int64_t hp, int64_t maxHp, float powerMulti, float angryMulti) {
    float fromBook = 0;
    if (Instance) {
        const int level = GameMgr::Instance && GameMgr::Instance->Hero ? GameMgr::Instance->Hero->Level : 0;
        // AddedBuffsPower is a factor in which 1 means no bonus, hence the - 1. LevelUpAttackAdder
        // is in percent for each hero level.
        fromBook = (Instance->AddedBuffsPower - 1 + float(Instance->LevelUpAttackAdder) * 0.01f * float(level)) *
                   float(basePower);
    }
    const double fromAnger = maxHp > 0 ? double(maxHp - hp) / double(maxHp) * double(basePower) * angryMulti / 100 : 0;
    const float fromPowerUp = float(basePower) * powerMulti / 100;
    return TruncateToInt(fromBook + fromAnger + fromPowerUp);
}

// Grows with the share of health lost: 250 left of 1000 with a concentration of 20 gives 15.
// Health above the maximum would make the share negative, so it is held at 0.
float Skills::GetAdderEvasion(int64_t hp, int64_t maxHp, float concentration) {
    return maxHp > 0 ? Max(0.f, float(maxHp - hp) / float(maxHp)) * concentration : 0;
}

Skills::Levels Skills::ConvertSkillsDic(const Ids& sids) {
    Levels levels;
    for (const std::string& sid : sids) {
        // An overlapable skill gains a level with each time it is listed, so three entries give
        // level 3. Any other takes the account's level plus one, however often it is listed. Both
        // stop at the maximum level.
        const int before = IsOverlapable(sid) ? levels.GetOr(sid) : JSkillData::Instance->GetLevel(sid);
        levels[sid] = Min(before + 1, GetMaxLevel(sid));
    }
    return levels;
}

// Takes the first skill with this action and does not add up several. Gives 0 when none has it.
float Skills::GetSkillValueByAction(const Ids& sids, std::string_view action) {
    for (const auto& [sid, level] : ConvertSkillsDic(sids))
        if (GetAction(sid) == action) return ValueOfAction(action, sid, level);
    return 0;
}

void Skills::GetSortingSkillListByType(const Levels& dicSkills, const Levels& dicSkillsOption, Ids& sids,
                                       std::vector<int>& lvs) {
    Append(sids, dicSkills.Keys());
    for (const auto& [sid, level] : dicSkillsOption)
        if (!Contains(sids, sid)) sids.push_back(sid);

    // False sorts before true, hence the negated tests, and the negated level puts high levels
    // first. Ids are compared as numbers, because as text "1000" would come before "900". Ids are
    // unique here, so they settle every tie.
    std::ranges::sort(sids, {}, [&](const std::string& sid) {
        return std::tuple(!IsExtraSkill(sid), !IsSpecialSkill(sid), -dicSkills.GetOr(sid), ParseInt(sid));
    });
    // Filled after the sort, so that both lists match index by index. For that, lvs has to be
    // empty on entry. A skill found in both dictionaries shows the sum of its levels.
    for (const std::string& sid : sids)
        lvs.push_back(dicSkills.GetOr(sid) + dicSkillsOption.GetOr(sid));
}

void Skills::InitRandomSeed(int seed) {
    RandomSeed = seed != 0 ? seed : Common::JRandom::GetRandomSeed();
}

void Skills::OnFire(bool isOn) {
    SpecialSkill->SetOnFire(isOn);
}

void Skills::InitSkillValue() {
    // The cast limits the reset to the inherited passives. Assigning to the whole object would
    // also wipe the main shot's figures and the references to the hero and SpecialSkill.
    static_cast<SkillPassives&>(*this) = {};
    skills = mainSkills = SkillsFromMainSkill = ExtraSkills = {};
    skillDic = skillDicByOption = skillDicByAction = {};
    SpecialSkill->Clear();
}

// The list and both level maps have to change together, or the skill would still count as held in
// one of them.
void Skills::RemoveExtraSkill(const std::string& sid) {
    RemoveFirst(skills, sid);
    skillDic.erase(sid);
    skillDicByAction.erase(GetAction(sid));
}
