/*
 * Runs four separate operator forms: account transfer, equipment grant, costume grant and
 * subscription repair. In each, a button opens a confirmation, the confirmation calls a cloud
 * function, and the reply shows a notice. The question is built from the controls as they are at
 * the click, and the request reads them again once confirmed. The equipment form carries the most
 * logic: the grade decides the visible option slots, the level limit and the option values, and
 * the item decides which options a slot offers. Rows and drop-down entries are built in the same
 * order, so a chosen index also finds its row.
 */
#include "game/console/UI_Maintenance_User.h"

#include "base/Log.h"
#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/console/ConsoleForms.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"

#include <algorithm>

COMPONENT(UI_Maintenance_User, Component, InputOldUid, InputNewUid, ButtonSubmit, ToggleRemoveOld, ButtonEquipment,
          InputTargetUid, DropEid, DropGrage, InputMainValue, SliderMainvalue, InputLv, SliderLv, ObjOps_1, ObjOps_2,
          ObjOps_3, ObjOps_4, ObjOps_mythic, DropOpId_1, InputOpValue_1, SliderOpValue_1, DropOpId_2, InputOpValue_2,
          SliderOpValue_2, DropOpId_3, InputOpValue_3, SliderOpValue_3, DropOpId_4, InputOpValue_4, SliderOpValue_4,
          DropOpId_mythic, InputOpValue_mythic, SliderOpValue_mythic, OPTIONAL(ButtonCostume),
          OPTIONAL(InputTargetCostumeUid), OPTIONAL(DropCostumeEid), OPTIONAL(DropCostumeGrade), InputSubscribingUid,
          ButtonSubscribing)

namespace {

constexpr float DefaultMainValue = 105;
// Runs parallel to the slots in OnItemChosen, the mythic one last; a change of order here has to
// be made there too.
constexpr const char* OptionColumns[] = {"ops_1", "ops_2", "ops_3", "ops_4", "ops_mythic"};

// The number is the text of the chosen entry, not its position: an entry "5" at index 2 gives 5.
int Chosen(const Dropdown& drop) {
    return ParseInt(drop.Options().at(drop.GetValue()));
}

// The option id of an entry "id/description".
std::string IdOf(const Dropdown& drop) {
    const std::string entry = drop.Options().at(drop.GetValue());
    // "1203/Attack" gives "1203"; an entry without a slash comes back whole.
    return entry.substr(0, entry.find('/'));
}

std::vector<TableRow> SortedRows(std::string_view table, std::string_view idColumn) {
    std::vector<TableRow> rows;
    for (const TableRow& row : Tables::Get(table))
        rows.push_back(row);
    // Ids are compared as numbers, so 9 comes before 10, and rows with equal ids keep their table
    // order.
    std::ranges::stable_sort(rows, {}, [&](const TableRow& row) { return row.Int(idColumn); });
    return rows;
}

// The link runs one way: a moved slider overwrites the text with its value rounded down, 105.7 as
// "105", but typed text doesn't move the slider. The grant reads the text, so a typed value counts
// even where the slider stands elsewhere.
void WriteInto(Slider& slider, InputField& input, Component& owner) {
    slider.OnValueChanged.Add(
        {&owner, [input = Ref<InputField>(input)](float value) { input->SetText(std::to_string(FloorToInt(value))); }});
}

} // namespace

void UI_Maintenance_User::OnStart() {
    InitSubmitButton();
    InitEquipmentButton();
    InitCostumeButton();
    InitSubscribingButton();
}

// Grades 1 and 2 give one option, 3 and 4 two, 5 three, and 6 upwards four. OnGradeChosen shows
// the slots by the same limits, so both must change together, or a hidden slot would be sent or a
// visible one ignored.
int UI_Maintenance_User::SubOptionCount(int grade) {
    if (grade > 5) return 4;
    if (grade > 4) return 3;
    return grade > 2 ? 2 : 1;
}

// The transfer.

void UI_Maintenance_User::InitSubmitButton() {
    ButtonSubmit->OnClick.Add({this, [this] { TransferData(); }});
}

void UI_Maintenance_User::TransferData() {
    CheckFinal();
}

void UI_Maintenance_User::CheckFinal() {
    ConsoleForms::Confirm(InputOldUid->Text() + " ---> " + InputNewUid->Text() +
                              "\n\n이전 하시겠습니까?", // untranslated
                          {this, [this] { RunTransferData(); }});
}

// The uids are read from the inputs again here, not taken over from the text of the question.
void UI_Maintenance_User::RunTransferData() {
    const Value request = Value::Object(
        {{"old_uid", InputOldUid->Text()}, {"uid", InputNewUid->Text()}, {"to_dev", ToggleRemoveOld->IsOn() ? 1 : 0}});
    JCloudFunction::Instance->Call("transfer_user_data", request,
                                   {this, [this](const Value& reply) { AddTransferResult(reply); }}, nullptr);
}

void UI_Maintenance_User::AddTransferResult(const Value&) {
    ConsoleForms::ShowResult("계정 이전 완료"); // untranslated
}

// The equipment.

std::string UI_Maintenance_User::IndexToEid(int index) const {
    return EquipmentsInfo.at(index)["eid"];
}

std::string UI_Maintenance_User::IndexToCid(int index) const {
    return CostumeInfo.at(index)["cid"];
}

int UI_Maintenance_User::ChosenGrade() const {
    return Chosen(*DropGrage);
}

// The order matters: the tables are loaded before their rows are copied, and the item list is
// filled before a first item is chosen. Choosing an item also reads the grade, so DropGrage must
// already hold its entries; nothing here fills it.
void UI_Maintenance_User::InitEquipmentButton() {
    Tables::InitTable("equipment", "Table/equipment");
    Tables::InitTable("option", "Table/option");
    EquipmentsInfo = SortedRows("equipment", "eid");
    std::vector<std::string> entries;
    for (const TableRow& row : EquipmentsInfo)
        entries.push_back(Format("{0}/{1}", row["eid"], row["t_name"]));
    DropEid->SetOptions(entries);
    DropEid->OnValueChanged.Add({this, [this](int index) { OnItemChosen(index); }});
    // Called by hand so that the slots are filled for the first item without waiting for a change
    // of the drop-down.
    OnItemChosen(0);
    ButtonEquipment->OnClick.Add({this, [this] { AddEquipment(); }});
    DropGrage->OnValueChanged.Add({this, [this](int index) { OnGradeChosen(index); }});
    OnGradeChosen(0);
    WriteInto(*SliderMainvalue, *InputMainValue, *this);
    WriteInto(*SliderLv, *InputLv, *this);
    WriteInto(*SliderOpValue_1, *InputOpValue_1, *this);
    WriteInto(*SliderOpValue_2, *InputOpValue_2, *this);
    WriteInto(*SliderOpValue_3, *InputOpValue_3, *this);
    WriteInto(*SliderOpValue_4, *InputOpValue_4, *this);
    WriteInto(*SliderOpValue_mythic, *InputOpValue_mythic, *this);
    // The sliders get their first values after they are linked, so that a change they report
    // reaches the inputs.
    SliderMainvalue->SetValue(DefaultMainValue);
    SliderLv->SetValue(0);
}

// Each slot offers the options of its column at the chosen grade, and starts on one that no earlier slot took.
void UI_Maintenance_User::OnItemChosen(int index) {
    const std::string eid = IndexToEid(index);
    const int grade = ChosenGrade();
    const TableRow item = Tables::Get("equipment", eid);
    const Ref<Dropdown> slots[] = {DropOpId_1, DropOpId_2, DropOpId_3, DropOpId_4, DropOpId_mythic};
    std::vector<std::string> used;
    // All five slots are filled, including those that the grade hides, so hidden ones also take
    // options out of the choice of later slots.
    for (size_t slot = 0; slot < std::size(slots); ++slot) {
        std::vector<std::string> entries;
        for (const std::string& oid : Split(item[OptionColumns[slot]], ';')) {
            // Skips the empty pieces that a doubled or trailing semicolon leaves, as in "11;12;".
            if (oid.empty()) continue;
            // Each grade has a value column of its own: grade 3 reads "value_3".
            const float value = Tables::GetAsFloat("option", oid, Format("value_{0}", grade));
            // The option's name is itself a format pattern that takes the value: "Attack +{0}"
            // with 5 and id 12 gives "12/Attack +5". IdOf relies on the id standing before the
            // first slash.
            entries.push_back(Format("{0}/{1}", oid, Format(Tables::GetAsString("option", oid, "name"), value)));
        }
        Dropdown& drop = *slots[slot];
        drop.SetOptions({});
        drop.SetOptions(entries);
        drop.SetValueSilently(0);
        if (entries.empty()) continue;
        if (slot == 0) {
            used.push_back(entries[0]);
            continue;
        }
        // If two slots both offer 11 and 12, the first starts on 11 and the second on 12. When
        // every entry is taken, the slot stays on its first one, and AddEquipment refuses the
        // duplicate if the grade uses both slots. Whole entries can be compared because one id at
        // one grade gives the same text in each slot.
        for (size_t i = 0; i < entries.size(); ++i)
            if (std::ranges::find(used, entries[i]) == used.end()) {
                drop.SetValueSilently(static_cast<int>(i));
                used.push_back(entries[i]);
                break;
            }
    }
}

void UI_Maintenance_User::OnGradeChosen(int index) {
    const int grade = ParseInt(DropGrage->Options().at(index));
    ObjOps_1->SetActive(true);
    ObjOps_2->SetActive(grade > 2);
    ObjOps_3->SetActive(grade > 4);
    ObjOps_4->SetActive(grade > 5);
    ObjOps_mythic->SetActive(grade > 6);
    // The limit applies to the slider alone; a level typed into the input isn't held to it.
    const float most = static_cast<float>(Common::EquipmentInfo::GetMaxLevel(grade, 0));
    SliderLv->SetRange(SliderLv->MinValue(), most);
    // A lower grade can bring a lower limit, so a level above it is pulled down to the new
    // maximum.
    if (SliderLv->GetValue() > most) SliderLv->SetValue(most);
    // The entries show values of the grade, so they are rebuilt for the current item. This also
    // puts options picked by hand back to their starting choice.
    OnItemChosen(DropEid->GetValue());
}

// Hidden slots are left out: grade 5 gives three ids, grade 7 gives four and the mythic one.
std::vector<std::string> UI_Maintenance_User::ChosenOptionIds() const {
    const int grade = ChosenGrade();
    const Ref<Dropdown> slots[] = {DropOpId_1, DropOpId_2, DropOpId_3, DropOpId_4};
    std::vector<std::string> ids;
    for (int slot = 0; slot < SubOptionCount(grade); ++slot)
        ids.push_back(IdOf(*slots[slot]));
    if (HasMythicOption(grade)) ids.push_back(IdOf(*DropOpId_mythic));
    return ids;
}

// The mythic option counts among the duplicates although it travels in its own map.
void UI_Maintenance_User::AddEquipment() {
    std::vector<std::string> ids = ChosenOptionIds();
    // Sorting puts equal ids side by side, which the adjacent search needs. The list serves this
    // check alone, so losing the slot order does no harm.
    std::ranges::sort(ids);
    if (std::ranges::adjacent_find(ids) != ids.end()) {
        ConsoleForms::Tell("check", "서브 옵션에 같은 옵션을 세팅할 수 없습니다."); // untranslated
        return;
    }
    const std::string name = EquipmentsInfo.at(DropEid->GetValue())["t_name"];
    ConsoleForms::Confirm(InputTargetUid->Text() + "\n--->\n" + name + "\n\n지급 하시겠습니까?", // untranslated
                          {this, [this] { RunAddingEquipment(); }});
}

// A value that is no integer stops the grant without a word.
void UI_Maintenance_User::RunAddingEquipment() {
    const int grade = ChosenGrade();
    const Ref<InputField> values[] = {InputOpValue_1, InputOpValue_2, InputOpValue_3, InputOpValue_4};
    const Ref<Dropdown> slots[] = {DropOpId_1, DropOpId_2, DropOpId_3, DropOpId_4};
    const std::optional<int> lv = TryParseInt(InputLv->Text()), mv = TryParseInt(InputMainValue->Text());
    if (!lv || !mv) return;
    const Shared<EquipData> item = EquipData::CreateEmpty("");
    item->eid = ParseInt(IndexToEid(DropEid->GetValue()));
    item->grade = grade;
    item->lv = *lv;
    item->mv = *mv;
    item->owner = 0;
    for (int slot = 0; slot < SubOptionCount(grade); ++slot) {
        const std::optional<int> value = TryParseInt(values[slot]->Text());
        if (!value) return;
        // The options are keyed by id, and AddEquipment's check for duplicates is what keeps the
        // ids apart.
        item->ops.Add(ParseInt(IdOf(*slots[slot])), *value);
    }
    if (HasMythicOption(grade)) {
        const std::optional<int> value = TryParseInt(InputOpValue_mythic->Text());
        if (!value) return;
        item->ops_m.Add(ParseInt(IdOf(*DropOpId_mythic)), *value);
    }
    const Value request =
        Value::Object({{"uid", InputTargetUid->Text()}, {"equipment", Common::JNet::ItemToParam(*item)}});
    JCloudFunction::Instance->Call("zz_add_equipment", request,
                                   {this, [this](const Value& reply) { AddEquipmentResult(reply); }}, nullptr);
}

void UI_Maintenance_User::AddEquipmentResult(const Value& reply) {
    Log::Info(Format("_id = {0}", ToText(reply["_id"])));
    ConsoleForms::ShowResult("장비 지급 완료"); // untranslated
}

// The costume: a layout without its section skips it.

void UI_Maintenance_User::InitCostumeButton() {
    // The other costume controls are just as optional and are used without a test of their own.
    // They are reached only through the handlers bound below, so this one check covers them.
    if (!ButtonCostume) return;
    Tables::InitTable("costume", "Table/costume");
    CostumeInfo = SortedRows("costume", "cid");
    std::vector<std::string> entries;
    for (const TableRow& row : CostumeInfo)
        entries.push_back(Format("{0}/{1}", row["cid"], row["t_name"]));
    DropCostumeEid->SetOptions(entries);
    DropCostumeEid->OnValueChanged.Add({this, [this](int index) { OnCostumeChosen(index); }});
    // Fills the level list for the first costume; without it the list would wait for a change of
    // costume, and AddCostume reads its chosen entry.
    OnCostumeChosen(0);
    ButtonCostume->OnClick.Add({this, [this] { AddCostume(); }});
}

// A costume without a fourth passive has three levels.
void UI_Maintenance_User::OnCostumeChosen(int index) {
    // The table marks a missing passive with "x". The list is replaced at each choice, so a level
    // 4 isn't offered for a costume with three.
    const bool hasFour = CostumeInfo.at(index)["passive_op_4"] != "x";
    DropCostumeGrade->SetOptions(hasFour ? std::vector<std::string>{"1", "2", "3", "4"}
                                         : std::vector<std::string>{"1", "2", "3"});
}

void UI_Maintenance_User::AddCostume() {
    const std::string name = CostumeInfo.at(DropCostumeEid->GetValue())["t_name"];
    ConsoleForms::Confirm(InputTargetCostumeUid->Text() + "\n--->\n" + name + "\n\n지급 하시겠습니까?", // untranslated
                          {this, [this] {
                               // Costume and level are read on confirmation. The id is the part of
                               // the entry before the slash, so "301/Name" sends 301.
                               const Value request = Value::Object({{"uid", InputTargetCostumeUid->Text()},
                                                                    {"cids", ParseInt(IdOf(*DropCostumeEid))},
                                                                    {"lv", Chosen(*DropCostumeGrade)}});
                               JCloudFunction::Instance->Call(
                                   "zz_add_costume", request,
                                   {this, [this](const Value& reply) { AddCostumeResult(reply); }}, nullptr);
                           }});
}

void UI_Maintenance_User::AddCostumeResult(const Value&) {
    ConsoleForms::ShowResult("코스튬 지급 완료"); // untranslated
}

// The subscription.

void UI_Maintenance_User::InitSubscribingButton() {
    // The question says that the purchase is restored as of today, but the request carries only
    // the uid; the date is left to the called function.
    ButtonSubscribing->OnClick.Add({this, [this] {
                                        ConsoleForms::Confirm(
                                            InputSubscribingUid->Text() +
                                                "\n\n오늘 날짜 구매 상태로 복구하시겠습니까?", // untranslated
                                            {this, [this] { RunSetSubscribing(); }}, "result");
                                    }});
}

void UI_Maintenance_User::RunSetSubscribing() {
    JCloudFunction::Instance->Call("zz_set_subscribing", Value::Object({{"uid", InputSubscribingUid->Text()}}),
                                   {this, [this](const Value& reply) { SetSubscribingResult(reply); }}, nullptr);
}

void UI_Maintenance_User::SetSubscribingResult(const Value&) {
    ConsoleForms::ShowResult("월정액 상품 복구 완료."); // untranslated
}
