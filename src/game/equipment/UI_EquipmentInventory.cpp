// The equipment screen's inventory: the owned items of the worn preset's hero as icons, and their sorts.
#include "game/equipment/UI_Equipment.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/layout/GridLayout.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/options/JOption.h"
#include "game/ui/Parts.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"

#include <algorithm>

namespace {

using Ui::Show;

// Dereferences the instance without a test, so code that may run before the item store exists has
// to check Instance first, as SetInvenContents does.
JEquipmentData& Items() {
    return *JEquipmentData::Instance;
}

OptionData& Options() {
    return JOption::Instance->Option;
}

} // namespace

// Matches the icons to the owned items instead of rebuilding them. With icons A, B, C and items B,
// D, icon B is refreshed and moved to place 0, D is created at place 1, and A and C are destroyed.
void UI_Equipment::SetInvenContents() {
    if (!JOption::Instance || !JEquipmentData::Instance) return;
    const int idx = std::max(0, Options().equipInvenSortIndex);
    // Sorting the store first lets the loop index serve as the place of each icon.
    Items().Sort(idx);
    std::vector<Ref<UI_IconEquipment>> pool = UI_IconEquipment::Under(ContentsInven);
    const EquipList items = Items().Equipments;
    for (int k = 0; k < int(items.size()); ++k) {
        const Shared<EquipData>& item = items[k];
        const auto found = std::find_if(pool.begin(), pool.end(),
                                        [&](const Ref<UI_IconEquipment>& icon) { return icon->_id == item->_id; });
        Ref<UI_IconEquipment> icon;
        if (found == pool.end()) {
            icon = UI_IconEquipment::Create(IconRes, item->_id, ContentsInven);
            icon->Eid = item->eid;
            icon->SetCallback({this, [this](Ref<UI_IconEquipment> clicked) { SelectItem(clicked); }});
        } else {
            icon = *found;
            // A claimed icon leaves the pool, so what remains after the loop belongs to items that
            // are no longer owned.
            pool.erase(found);
            icon->Refresh();
        }
        // Places 0 to k are now final, and icons not yet claimed are pushed behind them.
        icon->Object().SetSiblingIndex(k);
        // The lock mark replaces the new mark.
        if (Items().IsLocked(item->_id)) {
            Show(icon->ImageLock, true);
            Show(icon->ImageNew, false);
        }
    }
    // These must go before the filter pass, which collects the icons again. A leftover without an
    // item would count in the total but not as hidden, and so keep the empty label from showing.
    for (const Ref<UI_IconEquipment>& icon : pool)
        DestroyNow(icon->Object());
    for (const Ref<Button>& button : ButtonCompare)
        Show(button, false);
    // Runs last because a new icon may belong to a worn item, which has to be hidden. No id is
    // passed, since the reused icons were refreshed above.
    UpdateIconEquipStateWithFilter({}, false, {});
}

void UI_Equipment::UpdateIconEquipStateWithFilter(const std::optional<std::string>& id, bool upgrade,
                                                  const std::optional<std::string>& unEquipId) {
    if (!JEquipmentData::Instance) return;
    const Ref<SceneObject> container = upgrade ? ContentsUpgrade : ContentsInven;
    const std::vector<std::string> worn = Items().FindEquippedIdAll(CurHid);
    const std::vector<Ref<UI_IconEquipment>> icons = UI_IconEquipment::Under(container);
    int hidden = 0;
    for (const Ref<UI_IconEquipment>& icon : icons) {
        const Shared<EquipData> item = Items().Find(icon->_id);
        // A skipped icon keeps its present visibility and is not counted as hidden.
        if (!item || !Tables::HasValue("equipment", ToText(item->eid), "pos_num")) continue;
        int part = item->PosNum();
        // Parts 4 and 5 share a filter: an item with pos_num 5 becomes 4 here and passes when
        // SelectedToggle is 4.
        if (part == 5) part = 4;
        if (upgrade) {
            const bool shown = SelectedToggleByUpgrade < 0 || part == SelectedToggleByUpgrade;
            icon->Object().SetActive(shown);
            // Worn items are hidden whatever the toggle says. Testing this before the toggle also
            // counts such an icon once.
            hidden += !shown;
        } else if (Contains(worn, icon->_id)) {
            icon->Object().SetActive(false);
            ++hidden;
        } else {
            const bool shown = SelectedToggle < 0 || part == SelectedToggle;
            icon->Object().SetActive(shown);
            hidden += !shown;
            if (shown && unEquipId) icon->Refresh();
        }
        if (id && *id == icon->_id) icon->Refresh();
        if (Items().IsLocked(icon->_id)) Show(icon->ImageLock, true);
    }
    // Of four icons, one worn and three filtered out give hidden 4, which equals the total, so the
    // label shows. An empty inventory gives 0 and 0 and shows it too.
    if (!upgrade) Show(TextTransNoEquipment, hidden == int(icons.size()));
}

void UI_Equipment::SetInitInvenSort() {
    // The options have to be loaded before the saved index is read below.
    JOption::Instance->Load();
    DropdownInvenSort->SetValue(std::max(0, Options().equipInvenSortIndex));
}

void UI_Equipment::SortInvenIcon(int idx) {
    using Compare = int (UI_Equipment::*)(const Ref<UI_IconEquipment>&, const Ref<UI_IconEquipment>&) const;
    const Compare compares[] = {&UI_Equipment::SortByGradeReverse, &UI_Equipment::SortBySetNum,
                                &UI_Equipment::SortByLevel};
    // The check comes before the index is used, as the table has three entries. Extend both
    // together.
    if (idx < 0 || idx > 2) return;
    SortChildren(ContentsInven, compares[idx]);
}

void UI_Equipment::SortIcon(const Ref<SceneObject>& container, int idx) {
    using Compare = int (UI_Equipment::*)(const Ref<UI_IconEquipment>&, const Ref<UI_IconEquipment>&) const;
    const Compare compares[] = {&UI_Equipment::SortByGrade, &UI_Equipment::SortByGradeReverse,
                                &UI_Equipment::SortByName, &UI_Equipment::SortByNameReverse};
    if (idx < 0 || idx > 3) return;
    SortChildren(container, compares[idx]);
}

// Reorders the existing icons in place. The order of items in the store does not change.
void UI_Equipment::SortChildren(const Ref<SceneObject>& container,
                                int (UI_Equipment::*compare)(const Ref<UI_IconEquipment>&, const Ref<UI_IconEquipment>&)
                                    const) {
    std::vector<Ref<UI_IconEquipment>> icons = UI_IconEquipment::Under(container);
    std::sort(icons.begin(), icons.end(), [&](const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
        // Only a negative result counts as less. std::sort needs a strict order, so ties must not
        // return true, and since it is not stable the comparisons settle ties themselves.
        return (this->*compare)(a, b) < 0;
    });
    for (int i = 0; i < int(icons.size()); ++i)
        icons[i]->Object().SetSiblingIndex(i);
}

namespace {

struct Keys {
    Shared<EquipData> a, b;
};

// Compares instead of subtracting, so extreme values cannot overflow. Callers negate the result to
// sort from the top: for grades 7 and 5 this gives 1, and -1 puts the 7 first.
int Ascending(int a, int b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

// A macro because it returns from the comparison that uses it and leaves x and y declared there.
// It must come before any use of those two names.
#define ITEMS_OF(a, b)                                                                                                 \
    if (!a || !b) return 0;                                                                                            \
    const Shared<EquipData> x = Items().Find(a->_id), y = Items().Find(b->_id);                                        \
    if (!x || !y) return 0;

int UI_Equipment::SortByGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = Ascending(x->grade, y->grade);
    return order != 0 ? order : SortByPosNum(a, b);
}

// Uses the plain pos_num, so parts 4 and 5 stay apart here, unlike in the filter.
int UI_Equipment::SortByPosNum(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = Ascending(x->PosNum(), y->PosNum());
    return order != 0 ? order : SortByEID(a, b);
}

int UI_Equipment::SortBySetNum(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const auto setOf = [](const EquipData& item) {
        const int set = Tables::GetAsInt("equipment", item.eid, "set_num");
        // Items in set 99 are ordered by their own eid: with set 99, eid 4012 sorts as 4012, while
        // an item of set 3 sorts as 3. Equal eids thus still stand together.
        return set == 99 ? item.eid : set;
    };
    const int order = Ascending(setOf(*x), setOf(*y));
    return order != 0 ? order : SortByGradeReverse(a, b);
}

int UI_Equipment::SortByGradeReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = -Ascending(x->grade, y->grade);
    if (order != 0) return order;
    // Level is the next key only in the inventory and only if level was not the first key.
    // Otherwise this would return to SortByLevel, which had already found a tie.
    return SelectSortDropDownIndex == 2 || CurTab != TabType::inven ? SortByPosNum(a, b) : SortByLevel(a, b);
}

int UI_Equipment::SortByLevel(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = -Ascending(x->lv, y->lv);
    if (order != 0) return order;
    // For two items of level 20 with grades 5 and 7 under index 2, the grade decides and the 7
    // comes first. Under another index the grade may already have tied, so the part follows.
    return SelectSortDropDownIndex == 2 ? SortByGradeReverse(a, b) : SortByPosNum(a, b);
}

// Reads no name text: the keys are part, eid, rising grade and id.
int UI_Equipment::SortByName(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = Ascending(x->PosNum(), y->PosNum());
    return order != 0 ? order : SortByEIDNormalGrade(a, b);
}

int UI_Equipment::SortByEIDNormalGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = Ascending(x->eid, y->eid);
    return order != 0 ? order : SortByGradeEID(a, b);
}

// Differs from SortByName only in the grade, which falls within equal eids. Part and eid still
// rise.
int UI_Equipment::SortByNameReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = Ascending(x->PosNum(), y->PosNum());
    return order != 0 ? order : SortByEIDReverseGrade(a, b);
}

int UI_Equipment::SortByEIDReverseGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = Ascending(x->eid, y->eid);
    return order != 0 ? order : SortByGradeReverseEID(a, b);
}

// Grade is not looked at again here.
int UI_Equipment::SortByEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = Ascending(x->eid, y->eid);
    return order != 0 ? order : SortByID(a, b);
}

int UI_Equipment::SortByGradeEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = Ascending(x->grade, y->grade);
    return order != 0 ? order : SortByID(a, b);
}

int UI_Equipment::SortByGradeReverseEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    const int order = -Ascending(x->grade, y->grade);
    return order != 0 ? order : SortByID(a, b);
}

// The last key, with the greater id first. It gives no tie for two found items, so the order of
// otherwise equal items does not change from one sort to the next.
int UI_Equipment::SortByID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    ITEMS_OF(a, b)
    return x->_id > y->_id ? -1 : 1;
}

#undef ITEMS_OF
