/*
 * Turns the state of a panel of widgets into calls of server test functions. OnStart fills the
 * drop-downs and their label maps, then wires the buttons to handlers. A handler builds its
 * request from NewRequest, reading the widgets at the moment of the click, and hands it to Send,
 * which logs a fixed line once the reply is there. The item grants call the cloud function
 * themselves, as they use the reply in their own way. Uid and Eid are shared between the handlers
 * and change here only through the select methods and the current-user toggle, not by typing
 * alone.
 */
#include "game/devtools/ServerTest.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/JAuth.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/JRealTimeDB.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/LimitedEvent.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/modes/ModeRules.h"

#include <algorithm>

// The METHOD entries are the handlers that OnStart connects to no button. The template's controls
// reach them through this list, so a rename has to be made there as well.
COMPONENT(ServerTest, Component, MaxOptionValue, IsDev, Scrollbar, UidInput, ToggleUseCurUid, EidInput, GradeInput,
          GradeInputAll, InputUserLevel, InputUserExp, ToggleFirstLogin, ToggleRefillResourceZero,
          DropdownRefillResourcePart, InputRefillResourcePart, ToggleRefillResourcePart, InputNormal, InputHard,
          InputInferno, InputAbyss, ToggleHas, InputSummonerLv, InputSummonerExp, InputCostumeLv, InputAddCostumeSid,
          InputAddCostumeLv, InputAddCostumeRid, InputAddCostumeNum, ToggleAtkSpdUp, TogglePowerUp, ToggleSkillLevelup,
          ToggleSkillLevelupSpecial, InputCustom_1, InputCustom_2, ToggleSkillInit, ToggleSkillInitSpecial,
          ToggleInitQuest, TogglepremiumPass, InputLumenPassExp, InputLumenPassRewardIdx, DropdownEventType,
          ToggleInitEventValue, DropdownQuest, InputQuest, ToggleQuest, ButtonRefillEnergy, ButtonRefillResource,
          ButtonSetChapter, ButtonAddSummoner, ButtonAddCostume, ButtonAddCostumePart, ButtonDungeonClear,
          ButtonUserInfo, ButtonRemoveAllEquipments, ButtonSkillLevelup, ButtonSkillInit, ButtonLumenPass,
          ButtonEventValue, ButtonPurchaseInitAll, ButtonQuest, ButtonRefillResourcePart, ButtonTestFunction,
          METHOD(SelectUid), METHOD(SelectEid), METHOD(SelectResNum), METHOD(AddItem), METHOD(AddAllItems),
          METHOD(InitBoxTime))

namespace {

using namespace CurrencyKeys;

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

// The developers' own labels, shown as they stand.
// clang-format off: each line keeps its labels beside the mark that leaves them untranslated
constexpr Pairs Resources = {
    {"날개", "fcash"},            {"골드", "gold"},               {"보석", "cash"},               // untranslated
    {"투구 마법석", HeadStone},   {"방어구 마법석", ArmorStone},  {"무기 마법석", WeaponStone},   // untranslated
    {"날개 마법석", WingStone},   {"액세서리 마법석", RingStone}, {"영혼석", "ss"},               // untranslated
    {"마력석", "mps"},            {"보스전 코인", "bwp"},         {"신화석", "mts"},              // untranslated
    {"엘릭서", "el"},             {"투구 정수", HeadEssence},     {"방어구 정수", ArmorEssence},  // untranslated
    {"무기 정수", WeaponEssence}, {"날개 정수", WingEssence},     {"액세서리 정수", RingEssence}, // untranslated
    {"스킬 포인트 (SP)", "sp"},   {"이계의 조각", "wbs"},                                         // untranslated
};
constexpr Pairs Quests = {
    {"스테이지 클리어", "pns"},   {"엘리트 보스전 플레이", "bbe"}, {"더블 보스전 플레이", "bbd"}, // untranslated
    {"성역 플레이", "wbp"},       {"무한 던전 플레이", "idh"},     {"장비 승급", "eu"},           // untranslated
    {"장비 강화", "ee"},          {"도란의 연금술 보상", "arcnt"}, {"마계의탑 소탕", "dac"},      // untranslated
    {"특수스킬 레벨업", "lsps"},  {"서브스킬 레벨업", "lss"},      {"보스 처치", "bcnt"},         // untranslated
    {"부활", "rc"},                                                                               // untranslated
};
// clang-format on

constexpr int DimensionDefeatValue = 300'000;
constexpr int CostumeMaterialGrant = 100'000;

// An input's text as a decimal number; the empty text gives `empty` where there is one. Anything else throws, which
// stops the handler before it sends.
int NumberOf(const Ref<InputField>& input, std::optional<int> empty = std::nullopt) {
    // The default stands in for the empty text alone: with a default of 1, an empty input gives 1
    // but a typed 0 stays 0.
    if (input->Text().empty() && empty) return *empty;
    return ParseInt(input->Text());
}

// Requests carry a toggle as the number 1 or 0, not as a boolean.
int Flag(const Ref<Toggle>& toggle) {
    return toggle->IsOn() ? 1 : 0;
}

// Builds the options from the map and not from the pairs, so that every label shown can be looked
// up again by Chosen. A label that came twice would give one option, with the later key.
void Fill(OrderedMap<std::string, std::string>& map, const Ref<Dropdown>& dropdown, Pairs pairs) {
    for (const auto& [label, key] : pairs)
        map[label] = key;
    // Options left from the template or an earlier call must go first, since the map need not know
    // their labels.
    dropdown->ClearOptions();
    for (const auto& [label, key] : map)
        dropdown->AddOption(label);
}

// The drop-down's chosen label, looked up.
const std::string& Chosen(const OrderedMap<std::string, std::string>& map, const Ref<Dropdown>& dropdown) {
    // Goes from index to label to key: value 1 in the resource list picks the second label, which
    // gives "gold". The reference points into the map and lasts only as long as its entry.
    return map.at(dropdown->Options().at(dropdown->GetValue()));
}

// The keys are text in the table but go to the server as numbers, in the order of the rows.
Value RowKeys(std::string_view table) {
    const Value keys = Value::Array();
    for (const TableRow& row : Tables::Get(table))
        keys.Push(ParseInt(row.Key()));
    return keys;
}

// The sub or special skills of the table, or only those that do not stack.
std::vector<TableRow> SkillsOfType(std::string_view type, bool withoutStacking) {
    // A skill counts as not stacking when "overlapable" is below 1. That column is parsed only for
    // rows of the wanted type, and only when stacking skills are to be left out.
    std::vector<TableRow> skills;
    for (const TableRow& row : Tables::Get("skill"))
        if (row["type"] == type && (!withoutStacking || ParseInt(row["overlapable"]) < 1)) skills.push_back(row);
    return skills;
}

// Adds two parallel lists to the caller's request, which Set changes in place: entry i of the
// levels belongs to entry i of the ids. The suffix keeps two kinds of skill apart in one request,
// so "_sp" gives "sids_sp" and "max_lvs_sp" beside "sids" and "max_lvs".
void AddSkills(const Value& request, std::string_view suffix, std::string_view type, bool withLevels,
               bool withoutStacking = true) {
    const Value sids = Value::Array(), levels = Value::Array();
    for (const TableRow& skill : SkillsOfType(type, withoutStacking)) {
        sids.Push(skill["sid"]);
        // The level sent is one below the table's maximum: a max_level of 10 goes out as 9.
        levels.Push(ParseInt(skill["max_level"]) - 1);
    }
    request.Set(Format("sids{0}", suffix), sids);
    if (withLevels) request.Set(Format("max_lvs{0}", suffix), levels);
}

// Makes an item and turns it into the server's form. A grade above MaxGrade is cut down to it
// here, so a caller that gives such a grade a further meaning must test its own argument. When
// Create yields no item, the result is a null Value.
Value ItemRecord(int eid, int grade, bool maxValue) {
    const Shared<EquipData> item = EquipData::Create(eid, std::min(grade, Common::EquipmentInfo::MaxGrade), maxValue);
    return item ? Common::JNet::ItemToParam(*item) : Value();
}

} // namespace

// Prepares sign-in, configuration and drop-downs before it connects the controls, so that a
// handler that looks up a chosen label finds its map filled.
void ServerTest::OnStart() {
    JAuth::Instance->Init();
    Tables::EnableToStartPreload = true;
    // Copies the component's own setting over the shared one, so the panel decides the mode from
    // here on.
    JConfig::Instance->IsDev = IsDev;
    SetEventDropdownOptions();
    Scrollbar->SetNormalizedY(1);

    // One row for each button that the code wires. A new button needs its row here, besides its
    // field and its name in the COMPONENT list.
    const std::pair<Ref<Button>, void (ServerTest::*)()> buttons[] = {
        {ButtonRefillEnergy, &ServerTest::RefillEnergy},
        {ButtonRefillResource, &ServerTest::RefillResources},
        {ButtonSetChapter, &ServerTest::SetChapter},
        {ButtonAddSummoner, &ServerTest::AddSummoner},
        {ButtonAddCostume, &ServerTest::AddCostume},
        {ButtonAddCostumePart, &ServerTest::AddCostumePart},
        {ButtonDungeonClear, &ServerTest::DungeonClear},
        {ButtonUserInfo, &ServerTest::SetUserInfo},
        {ButtonRemoveAllEquipments, &ServerTest::RemoveAllEquipments},
        {ButtonSkillLevelup, &ServerTest::SkillLevelupFull},
        {ButtonSkillInit, &ServerTest::SkillInitAll},
        {ButtonLumenPass, &ServerTest::LumenPassInit},
        {ButtonEventValue, &ServerTest::EventValueInit},
        {ButtonPurchaseInitAll, &ServerTest::PurchaseInitAll},
        {ButtonQuest, &ServerTest::SetQuest},
        {ButtonRefillResourcePart, &ServerTest::RefillResourcesPart},
        {ButtonTestFunction, &ServerTest::TestFunction},
    };
    // The handler pointer is captured by value, because the array is gone once OnStart returns
    // while the clicks come later.
    for (const auto& [button, handler] : buttons)
        button->OnClick.Add({this, [this, handler] { (this->*handler)(); }});
    ToggleUseCurUid->OnValueChanged.Add({this, [this](bool on) { UseCurrentUid(on); }});
}

void ServerTest::SetEventDropdownOptions() {
    // The event table has to be loaded before the loop below reads it. A row titled "x" gets no
    // option; of two rows with the same name, the later one decides the event type.
    Tables::InitTable("limited_event", "Table/limited_event");
    for (const TableRow& row : Tables::Get("limited_event"))
        if (row["t_title"] != "x") EventInfo[row["t_name"]] = row["event_type"];
    DropdownEventType->ClearOptions();
    for (const auto& [label, kind] : EventInfo)
        DropdownEventType->AddOption(label);
    // These two lists are fixed in the code, unlike the events, so they need no table.
    Fill(ItemInfo, DropdownRefillResourcePart, Resources);
    Fill(QuestInfo, DropdownQuest, Quests);
}

// Locks the input while the signed-in account is the target. Switching off only unlocks it: Uid
// keeps the account's id until SelectUid takes the text. With nobody signed in, Uid stays as it
// was.
void ServerTest::UseCurrentUid(bool on) {
    UidInput->Interactable = !on;
    if (!on || !JAuth::Instance || !JAuth::Instance->User) return;
    Uid = JAuth::Instance->User->UserId;
    UidInput->SetTextSilently(*Uid);
}

// Takes the text as it stands; an empty input makes Uid an empty string, which is not the same as
// the unset state.
void ServerTest::SelectUid() {
    Uid = UidInput->Text();
}

// Keeps the text unparsed. AddItem turns it into a number when it runs, so a bad id shows up only
// there.
void ServerTest::SelectEid() {
    Eid = EidInput->Text();
    JLog::Simple("eid = {0}", Eid);
}

void ServerTest::SelectResNum() {
    SelectEid();
}

// Gives a new object on each call, so the fields one request adds never turn up in another.
Value ServerTest::NewRequest() const {
    return Value::Object({{"uid", Uid}});
}

void ServerTest::Send(const std::string& function, const Value& request, const std::string& logLine,
                      const Completion<const Value&>& after) {
    // The reply comes after Send has returned, so the callback holds copies of the log line and of
    // the follow-up. A reference would not do: a literal such as "refill energy ok!" becomes a
    // temporary string that ends with the caller's statement.
    JCloudFunction::Instance->Call(function, request,
                                   {nullptr,
                                    [logLine, after](const Value& reply) {
                                        // The line says that all is done, here as well as on the server.
                                        if (after) after(reply);
                                        JLog::Simple(logLine);
                                    }},
                                   {}, BackImageType::none);
}

void ServerTest::RefillEnergy() {
    Send("refill_energy", NewRequest(), "refill energy ok!");
}

// The same server function serves this and the refill of one resource. Here "isallres" is 1 and
// the name is only the filler "none".
Value ServerTest::RefillResourcesRequest() const {
    const Value request = NewRequest();
    request.Set("zero", Flag(ToggleRefillResourceZero)).Set("isallres", 1).Set("res_name", "none");
    return request;
}

void ServerTest::RefillResources() {
    Send("refill_resources", RefillResourcesRequest(), "refill resources ok!");
}

// The request for one resource: "isallres" is -1 and the amount and key matter. With "gold"
// chosen, 500 typed and the toggle off, it carries zero 0, isallres -1, resnum 500 and res_name
// "gold". An empty amount counts as 0.
Value ServerTest::RefillResourcesPartRequest() const {
    const Value request = NewRequest();
    request.Set("zero", Flag(ToggleRefillResourcePart))
        .Set("isallres", -1)
        .Set("resnum", NumberOf(InputRefillResourcePart, 0))
        .Set("res_name", Chosen(ItemInfo, DropdownRefillResourcePart));
    JLog::Simple(ToText(request["isallres"]));
    JLog::Simple(request["res_name"].AsText());
    return request;
}

void ServerTest::RefillResourcesPart() {
    Send("refill_resources", RefillResourcesPartRequest(), "refill resourcespart ok!");
}

Value ServerTest::SetQuestRequest() const {
    const Value request = NewRequest();
    // The toggle wins over the input and sends 0. The text is not even parsed then, so leftover
    // letters in it do no harm.
    request.Set("quest_value", ToggleQuest->IsOn() ? 0 : NumberOf(InputQuest, 0))
        .Set("quest_name", Chosen(QuestInfo, DropdownQuest));
    return request;
}

void ServerTest::SetQuest() {
    Send("change_quest_value", SetQuestRequest(), "change quest value ok!");
}

// Sends only the chapters that were filled in. With "12" for hard and the rest empty, the request
// holds "uid" and "c2": 12, and the other keys are absent rather than 0.
Value ServerTest::SetChapterRequest() const {
    const Value request = NewRequest();
    const std::pair<const char*, Ref<InputField>> chapters[] = {
        {"c1", InputNormal}, {"c2", InputHard}, {"c3", InputInferno}};
    for (const auto& [key, input] : chapters)
        if (!input->Text().empty()) request.Set(key, NumberOf(input));
    // Unlike the chapters, which go out as typed, the abyss stage is held between 0 and the last
    // stage: -3 is sent as 0.
    if (!InputAbyss->Text().empty()) request.Set("as", std::clamp(NumberOf(InputAbyss), 0, ModeRules::LastAbyssStage));
    return request;
}

void ServerTest::SetChapter() {
    Send("set_chapter", SetChapterRequest(), "set chapter ok!");
}

// Covers every row of the "pet" table at once. With the toggle off, grade and level are both 0 and
// the level input is not read; the experience is read either way.
Value ServerTest::AddSummonerRequest() const {
    const bool has = ToggleHas->IsOn();
    const Value request = NewRequest();
    request.Set("grade", int(has))
        .Set("lv", has ? NumberOf(InputSummonerLv, 1) : 0)
        .Set("exp", NumberOf(InputSummonerExp, 0))
        .Set("puids", RowKeys("pet"));
    return request;
}

void ServerTest::AddSummoner() {
    Send("add_pet", AddSummonerRequest(), "add pet ok!");
}

// Asks for the whole costume table and the whole material table, with one level for the costumes
// and one amount for the materials. "ispart" is 1 here and -1 in the request for single ids.
Value ServerTest::AddCostumeRequest() const {
    const Value request = NewRequest();
    request.Set("lv", NumberOf(InputCostumeLv, 1))
        .Set("cids", RowKeys("costume"))
        .Set("rids", RowKeys("costume_materials"))
        .Set("ispart", 1)
        .Set("ridnum", CostumeMaterialGrant);
    return request;
}

void ServerTest::AddCostume() {
    Send("add_costume", AddCostumeRequest(), "add costume ok!");
}

// Builds the request for one costume, one material or both. An id counts only if its table has a
// row for it, so a mistyped id is dropped while the other one still goes out.
Value ServerTest::AddCostumePartRequest() const {
    const Value request = NewRequest();
    request.Set("lv", NumberOf(InputAddCostumeLv, 1));
    // An empty input becomes 0 and then has to pass the same look-up as a typed id.
    const int cid = NumberOf(InputAddCostumeSid, 0), rid = NumberOf(InputAddCostumeRid, 0);
    const bool needCid = bool(Tables::Get("costume").Find(ToText(cid)));
    const bool needRid = bool(Tables::Get("costume_materials").Find(ToText(rid)));
    request.Set("need_cid", int(needCid)).Set("need_rid", int(needRid));
    if (!needCid && !needRid) {
        JLog::Simple("Worng Cid or Rid");
        // The null Value tells AddCostumePart to send nothing.
        return {};
    }
    // Both lists are always present. If only the costume id has a row, "cids" holds that id,
    // "rids" is empty, and the flags need_cid and need_rid are 1 and 0.
    request.Set("cids", needCid ? Value::Array({cid}) : Value::Array())
        .Set("rids", needRid ? Value::Array({rid}) : Value::Array())
        .Set("ispart", -1)
        .Set("ridnum", NumberOf(InputAddCostumeNum, 0));
    return request;
}

void ServerTest::AddCostumePart() {
    const Value request = AddCostumePartRequest();
    if (!request.IsNull()) Send("add_costume", request, "add costumePart ok!");
}

// Repeats an id once for each copy of the skill. Attack speed adds 7 + 6 = 13 entries and power
// adds 3 × 7 = 21, so with the closing two the list has 2, 15, 23 or 36 entries.
std::vector<std::string> ServerTest::DungeonSkills(bool attackSpeed, bool power) {
    std::vector<std::string> skills;
    if (attackSpeed) {
        skills.insert(skills.end(), 7, "7702");
        for (const char* sid : {"7711", "7714", "7715", "7716", "7717", "7724"})
            skills.push_back(sid);
    }
    if (power)
        for (const char* sid : {"7701", "7703", "7704"})
            skills.insert(skills.end(), 7, sid);
    skills.push_back("7604");
    skills.push_back("7605");
    return skills;
}

Value ServerTest::DungeonClearRequest() const {
    const Value request = NewRequest();
    request.Set("skills", DungeonSkills(ToggleAtkSpdUp->IsOn(), TogglePowerUp->IsOn()));
    return request;
}

void ServerTest::DungeonClear() {
    Send("set_dungeon_node", DungeonClearRequest(), "set dungeon node ok!");
}

Value ServerTest::SetUserInfoRequest() const {
    const Value request = NewRequest();
    // An empty input goes out as -1, which keeps it apart from a typed 0.
    request.Set("ulv", NumberOf(InputUserLevel, -1))
        .Set("uexp", NumberOf(InputUserExp, -1))
        .Set("first_login_today", Flag(ToggleFirstLogin));
    return request;
}

void ServerTest::SetUserInfo() {
    Send("set_user_data", SetUserInfoRequest(), "set_user_data ok!");
}

void ServerTest::RemoveAllEquipments() {
    Send("remove_all_equipments", NewRequest(), "remove_all_equipments ok!");
}

// The two toggles are independent, and with both off only "uid" is sent. Stacking skills are left
// out of both lists, as AddSkills does by default.
Value ServerTest::SkillLevelupFullRequest() const {
    const Value request = NewRequest();
    if (ToggleSkillLevelup->IsOn()) AddSkills(request, "", "sub", true);
    if (ToggleSkillLevelupSpecial->IsOn()) {
        AddSkills(request, "_sp", "special", true);
        // These two have no default: with the special toggle on, an empty input throws while the
        // request is being built, so nothing is sent.
        request.Set("custom_1", NumberOf(InputCustom_1)).Set("custom_2", NumberOf(InputCustom_2));
    }
    return request;
}

void ServerTest::SkillLevelupFull() {
    Send("skill_levelup_full", SkillLevelupFullRequest(), "skill_levelup_full ok!");
}

Value ServerTest::SkillInitAllRequest() const {
    const Value request = NewRequest();
    // No levels go along for a reset. Sub skills that stack stay out of this list, unlike the
    // special ones below.
    if (ToggleSkillInit->IsOn()) AddSkills(request, "", "sub", false);
    // Every special skill goes back to 0, a stacking one too.
    if (ToggleSkillInitSpecial->IsOn()) AddSkills(request, "_sp", "special", false, false);
    return request;
}

void ServerTest::SkillInitAll() {
    Send("skill_init_all", SkillInitAllRequest(), "skill_init_all ok!");
}

Value ServerTest::LumenPassInitRequest() const {
    const Value request = NewRequest();
    // As with the user's level, -1 stands for an input left empty, so that 0 can be sent as a real
    // value.
    request.Set("exp", NumberOf(InputLumenPassExp, -1))
        .Set("idx", NumberOf(InputLumenPassRewardIdx, -1))
        .Set("clear_qids", Flag(ToggleInitQuest))
        .Set("hp", Flag(TogglepremiumPass));
    return request;
}

void ServerTest::LumenPassInit() {
    Send("lumenpass_init_season_forced", LumenPassInitRequest(), "lumenpass_init_season_forced ok!");
}

Value ServerTest::EventValueInitRequest() const {
    const std::string& kind = Chosen(EventInfo, DropdownEventType);
    const Value request = NewRequest();
    request.Set("zero", Flag(ToggleInitEventValue));
    // Only this kind of event carries a value, the constant 300,000. For the others the key is
    // absent.
    if (kind == EnumName(LimitedEvent::dimension_defeat)) request.Set("rvalue", DimensionDefeatValue);
    request.Set("event_name", kind);
    return request;
}

void ServerTest::EventValueInit() {
    Send("refill_event", EventValueInitRequest(), "refill_event ok!");
}

void ServerTest::PurchaseInitAll() {
    Send("purchase_init_all", NewRequest(), "purchase_init_all ok!");
}

// Calls the same server function as InitBoxTime but leaves the local file alone.
void ServerTest::TestFunction() {
    Send("init_box_time", NewRequest(), "init_box_time ok!");
}

// The game keeps the later of its own timers and the server's, so the local file goes back to 0 as well.
void ServerTest::InitBoxTime() {
    // The file is written in the follow-up, so the local timers change only after the server has
    // replied, and a failed call leaves them as they were.
    Send("init_box_time", NewRequest(), "init_box_time ok!", {[](const Value&) {
             OrderedMap<std::string, int64_t> info;
             for (const char* key : {"bnat", "bsat", "blat", "pnat", "psat"})
                 info[key] = 0;
             Common::JData::_SaveJsonFile(JRealTimeDB::GetSaveFilePath(), info, true, true);
         }});
}

// Grants the single item chosen by SelectEid. It goes past Send because its log line needs the
// reply's "added" value, while Send takes a line that is fixed beforehand. An empty grade throws
// before the call.
void ServerTest::AddItem() {
    const int eid = ParseInt(Eid);
    const Value record = ItemRecord(eid, NumberOf(GradeInput), MaxOptionValue);
    // No item could be made for this id, so there is nothing to send.
    if (record.IsNull()) return;
    const Value request = NewRequest();
    request.Set("equipments", Value::Array({record}));
    JCloudFunction::Instance->Call(
        "add_item_test", request,
        {nullptr, [eid](const Value& reply) { JLog::Simple("add {0}/{1} ok!", eid, ToText(reply["added"])); }}, {},
        BackImageType::none);
}

void ServerTest::AddAllItems() {
    CallAddAllItems(Uid, NumberOf(GradeInputAll), MaxOptionValue);
}

// Puts one record for each row of the equipment table into a single request. A grade above
// MaxGrade has a meaning of its own here: highest grade and fully awakened.
Value ServerTest::AllItemsRequest(const std::optional<std::string>& uid, int grade, bool maxValue) {
    using namespace Common::EquipmentInfo;
    const Value records = Value::Array();
    for (const TableRow& row : Tables::Get("equipment")) {
        const Value record = ItemRecord(row.Int("eid"), grade, maxValue);
        // ItemRecord has already cut the grade down, so the test uses the argument. If MaxGrade
        // were 6 and MaxAwaken 5, the level would be 60 + 25 + 10 = 95. A grade equal to MaxGrade
        // does not get this.
        if (grade > MaxGrade) record.Set("ac", MaxAwaken).Set("lv", MaxGrade * 10 + MaxAwaken * 5 + 10);
        records.Push(record);
    }
    const Value request = Value::Object({{"uid", uid}});
    request.Set("equipments", records);
    return request;
}

// Takes its inputs as arguments and reads no field, so it can be called without a panel.
void ServerTest::CallAddAllItems(const std::optional<std::string>& uid, int grade, bool maxValue) {
    JCloudFunction::Instance->Call("add_item_test", AllItemsRequest(uid, grade, maxValue), {[](const Value& reply) {
                                       JLog::Simple("add all item ok!");
                                       // The panel can run where no inventory is loaded; the grant
                                       // then shows only in the log.
                                       if (JEquipmentData::Instance)
                                           JEquipmentData::Instance->ApplyData(reply["equipments"], false);
                                   }},
                                   {}, BackImageType::none);
}
