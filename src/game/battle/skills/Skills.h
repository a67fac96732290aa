// The hero's skill book: which skills it holds in this run and at what level, what they add up to, and which cards it
// is offered next. The book lives with the hero, through the reloads between waves, and saves nothing itself.
// A skill id (`sid`) is a row of the table "skill". Each group of methods names the source file that it is in.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/battle/skills/SkillPassives.h"
#include "game/framework/Singleton.h"
#include "rules/items/SkillRules.h"

class JHero;
class JPopup;
class Skill;
class TableRow;
struct SpecialSkillInfo;

// What a choice of cards was drawn from, kept for a re-roll.
struct ResetSelectInfo {
    bool includeSpecial = false;
    std::vector<std::string> candidates;
    std::vector<int> rates;
    int selectSkillCount = 0;
    bool isFirst = false;
    bool isMultiSelect = false; // six cards, of which the player takes selectSkillCount
    bool isElite = false;       // four cards
};

class Skills : public Singleton<Skills>, public SkillPassives {
public:
    using Ids = std::vector<std::string>;
    using Levels = OrderedMap<std::string, int>;

    // The main attack of a hero whose weapon brings none.
    static constexpr const char* DefaultMainSkillId = SkillRules::DefaultMainSkillId;
    // How many launchers the hero prepares for a skill.
    static constexpr int MinSkillPoolCount = 3;

    // Both are looked up on this object, or below it, when the template leaves them out.
    Ref<JHero> MyHero;
    Ref<Skill> SpecialSkill;

    Ids skills;     // an entry for each level; the main skill is not listed
    Ids mainSkills; // at most one
    Ids specialSkills, ExtraSkills;
    Ids SkillsFromMainSkill; // granted, not picked
    std::vector<std::string> AttributeBySpecialSkill;
    Levels skillDic;
    Levels skillDicByOption; // further levels from outside the battle
    Levels skillDicByAction;

    std::string MainSkill, MainSkillAttr;
    int MainSkillPower = 0; // in percent of the hero's
    float MainSkillRange = 0;
    float MainSkillPeriod = 1;
    int PotionReinforceMax = 0;
    int MaxLevelUpAttackAdder = 0;

    // The same seed and the same skills give the same cards, so leaving a run and resuming it changes no offer.
    int RandomSeed = 0;
    struct ResetSelectInfo ResetSelectInfo;

    // What is held and what it gives: Skills.cpp
    static bool IsMainSkill(const std::string& sid);
    static bool IsSubSkill(const std::string& sid);
    static bool IsComSubSkill(const std::string& sid);
    static bool IsSpecialSkill(const std::string& sid);
    static bool IsExtraSkill(const std::string& sid);
    static bool IsSubNoLevelSkill(const std::string& sid);
    static int GetMaxLevel(const std::string& sid);
    // Whether each pick raises its level. Otherwise the level comes from the account.
    static bool IsOverlapable(const std::string& sid);
    static std::string GetAction(const std::string& sid);
    // The dimension mode shortens every range but those that cover the whole field.
    static float LimitRangeForMode(float range);

    Ids GetSkillList() const;
    // With `checkFromMainSkill`, a granted skill counts as not held.
    int GetHasSkillLevel(const std::string& sid, bool checkFromMainSkill = false) const;
    int GetHasSkillLevelByOption(const std::string& sid) const { return skillDicByOption.GetOr(sid); }
    int GetHasSkillLevelByAction(std::string_view skillAction) const { return skillDicByAction.GetOr(skillAction); }
    static int GetHasSkillLevelByStatic(const Levels& dicSkills, const std::string& sid) {
        return dicSkills.GetOr(sid);
    }
    bool IsAddableSkill(const std::string& sid) const;
    bool CheckVaildSkill(const std::string& sid, int maxLevel, int minLevel) const;
    int GetSpecialSkillCount() const;
    int GetAttributeSkillCount(std::string_view attr) const;

    float GetAttributesReinforce(std::string_view attr) const;
    // The share by which the cool time is cut.
    float GetAttributesCooltime(std::string_view attr) const;
    float GetAddtionalDamage(const SpecialSkillInfo& info) const;
    float SkillMoreChance() const { return SkillMoreChance1 + SkillMoreChance2; }
    // What is left of the cool time, as a share and in seconds.
    float GetSpecialSkillCooltime(const std::string& sid) const;
    float GetSpecialSkillRemainCooltime(const std::string& sid) const;

    // Of one main shot, in percent of the hero's power.
    int MainSkillDamage() const;
    int MainSkillDiagonalShotCount() const { return MainSkillDiagonalShotCount1 + MainSkillDiagonalShotCount2; }
    float GetRingMainOption(std::string_view attr) const;

    // These also serve for a saved run, when there is no book.
    static int GetAddedPower(int64_t basePower, int64_t hp, int64_t maxHp, float powerMulti, float angryMulti);
    static float GetAdderEvasion(int64_t hp, int64_t maxHp, float concentration);
    static Levels ConvertSkillsDic(const Ids& sids);
    static float GetSkillValueByAction(const Ids& sids, std::string_view action);
    // Extra skills, then special ones, then the rest; within each the highest level first.
    static void GetSortingSkillListByType(const Levels& dicSkills, const Levels& dicSkillsOption, Ids& sids,
                                          std::vector<int>& lvs);

    // A seed of 0 stands for one from the clock.
    void InitRandomSeed(int seed);
    void OnFire(bool isOn);
    // Forgets the skills, but not the main shot's figures nor the attributes seen.
    void InitSkillValue();
    void RemoveExtraSkill(const std::string& sid);

    // Learning: SkillsLearning.cpp. `realtime` lets the HUD announce a special skill.
    void AddSkill(const std::string& sid, bool realtime = false, bool fromMainSkill = false);
    void ApplySkill(const std::string& sid);
    void ChangeMainSkill(const std::string& sid);
    void UpdateMainSkillShotCount();
    // False for any other kind of skill.
    bool ApplySpecialSkill(const std::string& sid);
    void UpdateSpecialSkillAfterSubSkill();
    // Gives a new wave's HUD its skill buttons, and the skills their kept cool times.
    void UpdateSpecialSkillIcon();
    void SetSkillToDic(const std::string& sid, int lv);
    void SetSkillToActionDic(const std::string& sid, int lv);
    void IncSkillToDic(const std::string& sid);
    void IncSkillToActionDic(const std::string& sid);
    void SetSkillToAtrribute(const std::string& sid);
    void SetSpecailSkillToDic(const std::string& sid);

    // Who may be offered: SkillsCandidates.cpp
    Ids GetGachaCandidates(bool includeMainSkill, bool includeSubSkill, bool includeSpecialSkill,
                           bool includeExtraSkill, int minLevel = 0, bool allowOverlap = false) const;
    static int GetSkillRate(const std::string& sid);
    // What one bonus pickup offers. Empty when nothing is left to offer.
    Ids GetRandomSkill(bool pickRandom, bool includeSub, bool includeSpecial, bool includeExtra);
    // Append the merchant's wares, and the supporter's.
    void GetSkillDicEnableLevelup(Ids& sids, std::vector<int>& levels, int minLevel = 0,
                                  bool arrowOverlap = false) const;
    void GetSupporterSkillDicSEnableLevelup(Ids& sids, std::vector<int>& levels, int minLevel, bool arrowOverlap,
                                            bool exceptMaxLevel) const;
    Ids GetSupporterGachaCandidates() const;
    std::string GachaSupporterSubSkill() const;
    Ids GetExtraCandidates(const Ids& excepts) const;
    std::string GachaExtraSkill() const;

    // Choices of cards: SkillsChoices.cpp. A popup that gets no cards closes itself at once, as after a pick.
    Ref<JPopup> RunSkillSelectPopup(bool isFirst, int lv, bool isMultiSelect = false, int selectSkillCount = 1);
    Ref<JPopup> RunFirstSkillSelectPopup(bool isSpecial, bool isMultiSelect, int selectCount);
    void RunSkillSelectPopupWithClear(bool isElite);
    Ref<JPopup> SkillSelectionPopup(bool includeMain, bool includeSub, bool includeSpecial, bool includeExtra,
                                    int selectSkillCount, bool isFirst, bool isMultiSelect);
    void SkillSelectionPopupWithClear(bool isElite);
    void SaveContainerForReset(bool includeSpecial, const Ids& candidates, const std::vector<int>& rates,
                               int selectSkillCount, bool isFirst, bool isMultiSelect);
    void SaveContainerForResetWithClear(bool includeSpecial, const Ids& candidates, const std::vector<int>& rates,
                                        bool isElite);
    // Re-rolls. None shows a card that an earlier re-roll of the same choice has shown.
    Ref<JPopup> ResetSkillSelect();
    Ref<JPopup> ResetSkillSelectWithClear();

private:
    struct Cards {
        Ids Sids;
        std::vector<int> Levels;
    };

    void OnCreate() override;

    void AddExtraSkill(const std::string& sid);
    void AddSubSkill(const std::string& sid, bool fromMainSkill);
    void AddSpecialSkill(const std::string& sid, bool realtime);
    void SetLevel(const std::string& sid, int level);
    int AddDiagonalShots(std::string_view action);

    bool IsOfferable(const TableRow& row, int minLevel) const;
    bool MeetsConditions(const TableRow& row, int minLevel) const;

    // Takes the drawn ids and their weights out of the lists.
    Cards Draw(Ids& candidates, std::vector<int>& rates, int count) const;
    Ref<JPopup> OpenChoice(struct ResetSelectInfo& choice, bool isReset) const;
    Ref<JPopup> OpenClearChoice(struct ResetSelectInfo& choice, bool isReset) const;
};
