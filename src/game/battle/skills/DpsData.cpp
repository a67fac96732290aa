/*
 * Adds up damage under a display name built from its source. AddDamage filters the source, and
 * Record creates the entry if needed, adds to it and re-sorts. DicSkills and DPSDatas share the
 * same SkillInfo objects, so a changed amount shows in both at once, but the order and TotalDamage
 * are right only after SortDpsData. The window is redrawn from here while a file-wide flag says
 * that it is shown.
 */
#include "game/battle/skills/DpsData.h"

#include "base/StaticReset.h"
#include "base/data/Lists.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/skills/DpsViewer.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/DataObject.h"
#include "game/ui/UI_Root.h"

#include <algorithm>

COMPONENT(DpsData, Component)

namespace {

bool isViewerShown = false;
STATIC_RESET(isViewerShown = false)

const OrderedMap<std::string, std::string> DamageOverTimeNames = {
    {"burning", "(도트)화상"},   // untranslated
    {"poisoning", "(도트)중독"}, // untranslated
    {"bleeding", "(도트)출혈"},  // untranslated
};

// Can be null even while the flag is set, because the viewer's Instance may be missing, so callers
// test the result.
Ref<DpsViewer> ShownViewer() {
    return isViewerShown ? DpsViewer::Instance : nullptr;
}

void RebuildViewer() {
    if (const Ref<DpsViewer> viewer = ShownViewer()) viewer->RefreshWindow();
}

// A missile without a parent counts as the hero's own.
bool IsFromPet(const Missile& missile) {
    return missile.Parent && missile.Parent->IsPet;
}

// An id such as "12;s" splits into "12" and "s" and gets the pet skill prefix; a plain "12" gets
// the pet prefix.
std::string PetPrefix(const std::string& sid) {
    const std::vector<std::string> parts = Split(sid, ';');
    return Count(parts) == 2 && parts[1] == "s" ? "(펫스킬)" : "(펫)"; // untranslated
}

std::string SkillPrefix(const std::string& sid) {
    if (Skills::IsMainSkill(sid)) return "(메인)";        // untranslated
    if (Skills::IsSpecialSkill(sid)) return "(특수)";     // untranslated
    return Skills::IsExtraSkill(sid) ? "(엑스트라)" : ""; // untranslated
}

// Keeps the order of DicSkills. One id can stand under two names, as a pet's shots and its skill
// have different prefixes but the same Eid, hence the check for duplicates.
template <class Test>
std::vector<std::string> DistinctSids(const DpsData& meter, Test test) {
    std::vector<std::string> sids;
    for (const auto& [name, entry] : meter.DicSkills)
        if (test(entry->sid) && !Contains(sids, entry->sid)) sids.push_back(entry->sid);
    return sids;
}

} // namespace

void DpsData::CreateForTest() {
    DataObject()->AddComponent<DpsData>();
}

// The check must come first, because GetDpsItemName and GetSid dereference the source.
void DpsData::AddDamage(const Ref<Missile>& source, int64_t damage) {
    if (Instance && EnableToDamageChack(source)) Instance->Record(GetDpsItemName(source), GetSid(source), damage);
}

void DpsData::AddDamage(std::string_view source, int64_t damage) {
    if (Instance && EnableToDamageChack(source)) Instance->Record(GetDpsItemName(source), GetSid(source), damage);
}

void DpsData::Record(const std::string& name, const std::string& sid, int64_t damage) {
    // The entry must exist before at() is called. AddDpsItem works on Instance, which is the
    // object that AddDamage calls this on.
    if (!DicSkills.contains(name)) AddDpsItem(name, sid);
    DicSkills.at(name)->accDamage += damage;
    SortDpsData();
}

// A pet's missile passes even with an empty Sid, since its id is taken from the parent.
bool DpsData::EnableToDamageChack(const Ref<Missile>& source) {
    return source && (IsFromPet(*source) || !source->Sid.empty());
}

bool DpsData::EnableToDamageChack(std::string_view source) {
    return DamageOverTimeNames.contains(source);
}

std::string DpsData::GetDpsItemName(const Ref<Missile>& source) {
    if (IsFromPet(*source)) return PetPrefix(source->Sid) + Tables::GetAsString("pet", source->Parent->Eid, "t_name");
    return SkillPrefix(source->Sid) + Tables::GetAsString("skill", source->Sid, "t_name");
}

// AddDamage has already refused unknown names, so "?" can come up only for other callers.
std::string DpsData::GetDpsItemName(std::string_view source) {
    return DamageOverTimeNames.GetOr(source, "?");
}

std::string DpsData::GetSid(const Ref<Missile>& source) {
    return IsFromPet(*source) ? source->Parent->Eid : source->Sid;
}

void DpsData::AddDpsItem(const std::string& name, const std::string& sid) {
    if (!Instance) return;
    Instance->DicSkills.TryAdd(name, MakeShared<SkillInfo>(sid, name));
    // The window lists DPSDatas, so a new entry gets its row at the next SortDpsData, which Record
    // calls straight after.
    RebuildViewer();
}

void DpsData::SortDpsData() {
    DPSDatas = DicSkills.Values();
    // Negating the damage puts the greatest first, and equal entries keep their order in
    // DicSkills: 50, 80, 50 becomes 80 and then the two 50s as they stood.
    std::ranges::stable_sort(DPSDatas, {}, [](const Shared<SkillInfo>& entry) { return -entry->accDamage; });
    // Must precede the redraw, which divides by TotalDamage.
    TotalDamage = GetTotalDamage();
    RebuildViewer();
}

// With zeroOnly the entries and their rows stay and just the amounts drop to 0; otherwise the
// entries go too, and sorting empties DPSDatas and the total.
void DpsData::ClearData(bool zeroOnly) {
    if (zeroOnly) {
        for (const auto& [name, entry] : DicSkills)
            entry->accDamage = 0;
    } else {
        DicSkills.clear();
        SortDpsData();
    }
    // The word "class" is needed because the member DpsViewer hides the type's name here.
    if (const Ref<class DpsViewer> viewer = ShownViewer()) viewer->RefreshAllDps();
}

int64_t DpsData::GetTotalDamage() const {
    int64_t total = 0;
    for (const auto& [name, entry] : DicSkills)
        total += entry->accDamage;
    return total;
}

// An unknown id gives 0, the same as one that has dealt nothing.
int64_t DpsData::GetDamageToSid(std::string_view sid) const {
    for (const auto& [name, entry] : DicSkills)
        if (entry->sid == sid) return entry->accDamage;
    return 0;
}

// An id counts as a pet's if the "pet" table has a "desc" for it.
std::vector<std::string> DpsData::GetPetPid() const {
    return DistinctSids(*this, [](const std::string& sid) { return Tables::HasValue("pet", sid, "desc"); });
}

std::string DpsData::GetMainSkillSid() const {
    const std::vector<std::string> sids = DistinctSids(*this, Skills::IsMainSkill);
    return sids.empty() ? "" : sids.front();
}

std::vector<std::string> DpsData::GetSpecialSkillSid() const {
    return DistinctSids(*this, Skills::IsSpecialSkill);
}

bool DpsData::IsShowDpsViewer() {
    return isViewerShown;
}

void DpsData::SetIsShowDpsViewer(bool value) {
    if (Instance) isViewerShown = value;
}

void DpsData::CreateDpsWindow() {
    DpsViewer = Instantiate(Templates::Load<class DpsViewer>("UI/InGame/DpsViewer"), UI_Root::Root);
    // Called directly, because the flag that lets RebuildViewer reach the window is set
    // afterwards.
    DpsViewer->RefreshWindow();
    SetIsShowDpsViewer(true);
}

void DpsData::RemoveDpsWindow() {
    if (DpsViewer) Destroy(DpsViewer->Object());
    SetIsShowDpsViewer(false);
}
