// The damage meter: what each skill, pet and kind of damage over time has dealt. A boss battle's result lists it, and
// in test play DpsViewer shows it as it grows. It lives on the lasting object "data".
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"

class DpsViewer;
class Missile;

struct SkillInfo {
    std::string sid; // a skill's or a pet's id; empty for damage over time
    std::string name;
    int64_t accDamage = 0;
};

class DpsData : public Singleton<DpsData> {
public:
    OrderedMap<std::string, Shared<SkillInfo>> DicSkills; // by name
    std::vector<Shared<SkillInfo>> DPSDatas;              // the greatest damage first
    int64_t TotalDamage = 0;
    Ref<class DpsViewer> DpsViewer;

    static void CreateForTest();

    // A source is a missile, or the name of a BuffType. Without a meter nothing is counted.
    static void AddDamage(const Ref<Missile>& source, int64_t damage);
    static void AddDamage(std::string_view source, int64_t damage);
    static bool EnableToDamageChack(const Ref<Missile>& source);
    static bool EnableToDamageChack(std::string_view source);
    static std::string GetDpsItemName(const Ref<Missile>& source);
    static std::string GetDpsItemName(std::string_view source);
    static std::string GetSid(const Ref<Missile>& source);
    static std::string GetSid(std::string_view source) { return {}; }
    static void AddDpsItem(const std::string& name, const std::string& sid);
    // The entry's id is its name, which is returned.
    template <class Source>
    static std::string AddDpsItem(const Source& source) {
        const std::string name = GetDpsItemName(source);
        AddDpsItem(name, name);
        return name;
    }

    void SortDpsData();
    void ClearData(bool zeroOnly);
    int64_t GetTotalDamage() const;
    // Of the first entry with that id.
    int64_t GetDamageToSid(std::string_view sid) const;
    std::vector<std::string> GetPetPid() const;
    // Empty when there is none.
    std::string GetMainSkillSid() const;
    std::vector<std::string> GetSpecialSkillSid() const;

    static bool IsShowDpsViewer();
    // Ignored without a meter.
    static void SetIsShowDpsViewer(bool value);
    void CreateDpsWindow();
    void RemoveDpsWindow();

private:
    void Record(const std::string& name, const std::string& sid, int64_t damage);
};
