/*
 * Rolls the options of new items and changes those of existing ones. Create may leave a place
 * blank, while Upgrade and ChangeOption go through the Fill helpers, which draw from free
 * candidates only. Each draw looks at the options that the item already holds, so options have to
 * be added one at a time. The methods that change a record return their copy through Clone, so
 * that copy carries no org_id.
 */
#include "game/player/equipment/EquipData.h"

#include "base/Log.h"
#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipmentInfo.h"

using namespace Common::EquipmentInfo;
using Common::JRandom;

namespace {

// The entry of a column of candidates that stands for no option.
constexpr int NoOption = 0;

TableRow KindOf(const EquipData& item) {
    return Tables::Get("equipment").Row(item.eid);
}

std::vector<int> SlotCandidates(const EquipData& item, int slot) {
    return KindOf(item).Ints(Format("ops_{0}", slot));
}

bool CanHaveMythicOption(const EquipData& item) {
    return item.grade >= MaxGrade && KindOf(item)["ops_mythic"] != "0";
}

// Sub options and the mythic option exclude each other as well: an id held in either map can't be
// drawn for the other.
bool IsFree(const EquipData& item, int oid) {
    return oid != NoOption && !item.ops.contains(oid) && !item.ops_m.contains(oid);
}

// A new item may draw the blank and go without an option in that place.
std::optional<int> DrawForNewItem(const EquipData& item, const std::vector<int>& candidates) {
    const int oid = At(candidates, JRandom::SelectIdx(candidates, item.ops.Keys()));
    return IsFree(item, oid) ? std::optional(oid) : std::nullopt;
}

// Working on an item never draws the blank.
std::optional<int> DrawFreeOption(const EquipData& item, const std::vector<int>& candidates) {
    const std::vector<int> free = Where(candidates, [&](int oid) { return IsFree(item, oid); });
    return free.empty() ? std::nullopt : std::optional(JRandom::Select(free));
}

void FillSubOptions(EquipData& item, int count) {
    while (Count(item.ops) < count) {
        // The column follows from the number of options held, not from the place that is blank. If
        // slot 1 came out blank and slot 2 did not, the count is 1 and the next draw uses ops_2
        // again.
        const std::optional<int> oid = DrawFreeOption(item, SlotCandidates(item, Count(item.ops) + 1));
        // Leaving here is what ends the loop when the candidates run out, as the count would no
        // longer grow.
        if (!oid) return Log::Error(Format("cannot add option in upgrade process! eid = {0}", item.eid));
        item.ops.Add(*oid, GetMultiVale(item.Rare(), false, false));
    }
}

void FillMythicOption(EquipData& item) {
    // A mythic option already present is kept, so ChangeOption re-rolls the sub options around it.
    if (!item.ops_m.empty() || !CanHaveMythicOption(item)) return;
    if (const std::optional<int> oid = DrawFreeOption(item, KindOf(item).Ints("ops_mythic")))
        item.ops_m.Add(*oid, MythicOptionRoll);
}

} // namespace

Shared<EquipData> EquipData::CreateEmpty(const std::string& id) {
    Shared<EquipData> item = MakeShared<EquipData>();
    item->_id = id;
    return item;
}

Shared<EquipData> EquipData::Create(int eid, int grade, bool maxValue) {
    const TableRow kind = Tables::Get("equipment", eid);
    if (!kind) return nullptr;

    EquipData item;
    item.eid = eid;
    item.grade = grade;
    // Rare() looks the kind up by eid, so eid must be set before the first roll.
    item.mv = GetMultiVale(item.Rare(), true, maxValue);
    for (int slot = 1; slot <= GetSubOptionCount(grade); ++slot)
        if (const std::optional<int> oid = DrawForNewItem(item, SlotCandidates(item, slot)))
            item.ops.Add(*oid, GetMultiVale(item.Rare(), false, maxValue));
    if (CanHaveMythicOption(item))
        if (const std::optional<int> oid = DrawForNewItem(item, kind.Ints("ops_mythic")))
            item.ops_m.Add(*oid, MythicOptionRoll);
    return MakeShared<EquipData>(std::move(item));
}

Shared<EquipData> EquipData::Clone() const {
    Shared<EquipData> copy = MakeShared<EquipData>(*this);
    copy->org_id.clear();
    return copy;
}

Shared<EquipData> EquipData::Upgrade() {
    grade = Min(grade + 1, MaxGrade);
    lv = 0;
    // The grade must be raised first: both the number of sub options and the right to a mythic one
    // depend on it.
    FillSubOptions(*this, GetSubOptionCount(grade));
    FillMythicOption(*this);
    return Clone();
}

Shared<EquipData> EquipData::ChangeOption() {
    // Counted before the clear, so the item gets back as many options as it had, even if that was
    // fewer than its grade allows.
    const int count = Count(ops);
    ops.clear();
    FillSubOptions(*this, count);
    FillMythicOption(*this);
    return Clone();
}

Shared<EquipData> EquipData::ChangeMythicOption(const std::string& moid) {
    // The whole map is replaced, which keeps it at one entry.
    ops_m = {{ParseInt(moid), MythicOptionRoll}};
    return Clone();
}

int EquipData::PosNum() const {
    return Tables::GetAsInt("equipment", eid, "pos_num");
}

int EquipData::Rare() const {
    return Tables::GetAsInt("equipment", eid, "rare");
}

std::string EquipData::ToString() const {
    return Format("{0}/{1}/{2}", eid, Rare(), grade);
}
