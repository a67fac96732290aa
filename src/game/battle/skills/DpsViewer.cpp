/*
 * Shows the damage meter as rows that are matched to DPSDatas by position. RefreshWindow throws
 * the rows away, makes one for each entry and has ShowDpsAll fill in names, shares and gauges.
 * RefreshAllDps and ShowDps just rewrite the text of existing rows, so a change in the order or
 * number of entries calls for RefreshWindow.
 */
#include "game/battle/skills/DpsViewer.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/skills/DpsData.h"
#include "game/framework/data/Tables.h"

COMPONENT(DpsItem, Component, TextSkillInfo, TextSkillName, TextSkillData, Gauge, ColorList)
COMPONENT(DpsViewer, Component, Contents, MainViewObj, ItemRes, ClearButton, PowerButton)

namespace {

// The order must match the first five colours of ColorList, since the index found here is used
// there.
const std::vector<std::string> ColoredAttrs = {"fire", "ice", "light", "none", "wind"};

// Above a thousand it counts in thousands, in the arithmetic of its own type.
template <class Number>
std::string Abbreviated(Number damage) {
    // Exactly 1000 is still written in full. An integer 1999 becomes 1 by whole division, while a
    // float hands 1.999 to Format.
    return damage > 1000 ? Format("{0:#,###}k", damage / 1000) : Format("{0:#,###}", damage);
}

// Returns a copy that shares the entries, and an empty list when there is no meter.
std::vector<Shared<SkillInfo>> Entries() {
    return DpsData::Instance ? DpsData::Instance->DPSDatas : std::vector<Shared<SkillInfo>>();
}

// A part of 30 in a whole of 120 gives 25; an empty whole gives 0 instead of a division by zero.
float Percent(int64_t part, int64_t whole) {
    return whole > 0 ? float(part) / float(whole) * 100 : 0;
}

// Stops at the shorter list, so three rows against five entries visit three pairs.
template <class Visit>
void ForEachRow(const std::vector<Ref<DpsItem>>& rows, Visit visit) {
    const std::vector<Shared<SkillInfo>> entries = Entries();
    for (int i = 0; i < Min(Count(rows), Count(entries)); ++i)
        visit(*rows[i], *entries[i]);
}

} // namespace

void DpsItem::Init(const std::string& name, const std::string& skillId) {
    sid = skillId;
    TextSkillInfo->SetText(Format("{0} : {1}", name, "0"));
}

void DpsItem::Refresh(const std::string& name, int64_t damage) {
    TextSkillInfo->SetText(Format("{0} : {1}", name, Abbreviated(damage)));
}

void DpsItem::Refresh(const std::string& name, int64_t damage, float share) {
    TextSkillName->Object().SetActive(false);
    TextSkillData->Object().SetActive(false);
    Gauge->Object().SetActive(false);
    TextSkillInfo->SetText(Format("{0} : {1} ({2:F2}%)", name, Abbreviated(damage), share));
}

// Switches from the single line of text to separate name, data and gauge. The fill runs from 0 to
// 1, so an amount of 25 becomes 0.25.
void DpsItem::RefreshForGauge(const SkillInfo& entry, float amount, float share) {
    TextSkillInfo->SetEnabled(false);
    TextSkillName->SetText(entry.name);
    TextSkillData->SetText(Format("{0} ({1:F2}%)", Abbreviated(float(entry.accDamage)), share));
    Gauge->SetFillAmount(amount / 100);
    Gauge->Color = GetGaugeColor(entry.sid);
}

Color DpsItem::GetGaugeColor(const std::string& skillId) const {
    // "light" gives index 2; an attribute outside the list gives -1 and so takes the sixth colour,
    // at index 5.
    const int index = IndexOf(ColoredAttrs, Tables::GetAsString("skill", skillId, "attr"));
    return At(ColorList, index >= 0 ? index : Count(ColoredAttrs));
}

void DpsViewer::OnStart() {
    // Looks the meter up at the click, as it may be gone by then.
    ClearButton->OnClick.Add([] {
        if (DpsData::Instance) DpsData::Instance->ClearData(false);
    });
    PowerButton->OnClick.Add({this, [this] { MainViewObj->SetActive(!MainViewObj->IsActiveSelf()); }});
    RefreshWindow();
}

void DpsViewer::RefreshWindow() {
    // The exchange empties the list before the rows are destroyed, so it holds no dead rows while
    // the new ones are added.
    for (const Ref<DpsItem>& row : std::exchange(ListDamageItem, {}))
        Destroy(row->Object());
    for (const Shared<SkillInfo>& entry : Entries()) {
        ListDamageItem.push_back(Instantiate(ItemRes, Contents));
        ListDamageItem.back()->Init(entry->name, entry->sid);
    }
    ShowDpsAll();
}

void DpsViewer::ShowDpsAll() {
    // The first row's gauge is full, and the others are measured against its share of the whole.
    ForEachRow(ListDamageItem, [](DpsItem& row, const SkillInfo& entry) {
        // There is a meter and a first entry here, because without them ForEachRow visits nothing.
        const DpsData& meter = *DpsData::Instance;
        const float share = Percent(entry.accDamage, meter.TotalDamage);
        const float firstShare = Percent(meter.DPSDatas.front()->accDamage, meter.TotalDamage);
        // With damages of 60, 30 and 10 the shares are 60, 30 and 10 percent, and the second gauge
        // stands at 30 / 60 * 100 = 50.
        row.RefreshForGauge(entry, firstShare > 0 ? share / firstShare * 100 : 0, share);
    });
}

void DpsViewer::RefreshAllDps() {
    ForEachRow(ListDamageItem, [](DpsItem& row, const SkillInfo& entry) { row.Refresh(entry.name, entry.accDamage); });
}

// Picks rows by the id that Init stored, and can update several that share it.
void DpsViewer::ShowDps(std::string_view sid) {
    ForEachRow(ListDamageItem, [&](DpsItem& row, const SkillInfo& entry) {
        if (row.sid == sid) row.Refresh(entry.name, entry.accDamage);
    });
}
