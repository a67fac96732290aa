/*
 * Exports game tables as lines of JavaScript-like literals, one file for each table.
 * RunTableToJson loads the tables, Collect reads them into typed records, Files turns the records
 * into named lists of lines, and ToConvertFile writes those to disk. Because reading is finished
 * before writing starts, a bad cell that throws stops the run with no file written. LastWritten
 * and LastError hold the result, and ShowOutcome puts it on the page.
 */
#include "game/devtools/TableToJson.h"

#include "base/Log.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "base/time/Clock.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/devtools/UI_GachaText.h"
#include "game/framework/data/Tables.h"

#include <algorithm>

COMPONENT(TableToJson, Component, OutputPath, METHOD(RunTableToJson))

namespace {

int Number(const std::string& text) {
    return ParseInt(text);
}

// Sorts by the member that `key` points to. The sort is stable, so records with equal ids keep the
// order of the table and the output stays the same from run to run.
template <class Record, class Key>
void SortBy(std::vector<Record>& records, Key key) {
    std::stable_sort(records.begin(), records.end(),
                     [key](const Record& a, const Record& b) { return a.*key < b.*key; });
}

// The value columns stay text, since they are copied into the line as they stand; only the ids and
// the sub value are parsed.
std::vector<QuestJsonData> Quests() {
    std::vector<QuestJsonData> list;
    for (const TableRow& row : Tables::Get("quest"))
        list.push_back({.qid = Number(row.Key()),
                        .category = row["category"],
                        .qtype = row["type"],
                        .qvalue = row["value"],
                        .rtype = row["reward_type_1"],
                        .rvalue = row["reward_value_1"],
                        .rtype_2 = row["reward_type_2"],
                        .rvalue_2 = row["reward_value_2"],
                        .svalue = row.Int("sub_value")});
    SortBy(list, &QuestJsonData::qid);
    return list;
}

// Reward pairs `first` to `last` of the record from the row's columns "{type}{n}" and "{value}{n}", n from 1.
void TakePairs(JsonChapterReward& record, const TableRow& row, int first, int count, std::string_view type,
               std::string_view value) {
    // Both `first` and n count from 1 while the arrays count from 0, hence the 2: with first 11, n
    // 1 lands in slot 10 and n 4 in slot 13. The highest slot used here is 15 + 4 - 2 = 17, so the
    // record needs at least 18 pairs.
    for (int n = 1; n <= count; ++n) {
        record.t[first + n - 2] = row[Format("{0}{1}", type, n)];
        record.v[first + n - 2] = row[Format("{0}{1}", value, n)];
    }
}

std::vector<JsonChapterReward> ChapterRewards() {
    std::vector<JsonChapterReward> list;
    for (const TableRow& row : Tables::Get("chapter")) {
        JsonChapterReward& record = list.emplace_back();
        // Difficulty and chapter share one id: difficulty 2, chapter 7 gives 207. Ids stay
        // distinct as long as chapters stay below 100.
        record.cid = row.Int("diff") * 100 + row.Int("chapter");
        // Only the first four pairs are filled, and the chapter line in Files prints just those.
        TakePairs(record, row, 1, 4, "1stclear_reward_", "1stclear_reward_value_");
    }
    SortBy(list, &JsonChapterReward::cid);
    return list;
}

std::vector<JsonLuckyRate> LuckyRates() {
    std::vector<JsonLuckyRate> list;
    for (const TableRow& row : Tables::Get("lucky"))
        list.push_back({.idx = row.Int("idx"), .rtype = row["type"], .v = row.Int("value"), .r = row.Int("rate")});
    SortBy(list, &JsonLuckyRate::idx);
    return list;
}

std::vector<JsonPet> Pets() {
    std::vector<JsonPet> list;
    for (const TableRow& row : Tables::Get("pet"))
        list.push_back({.puid = Number(row.Key()), .rare = row.Int("rare"), .attr = row["attr"]});
    SortBy(list, &JsonPet::puid);
    return list;
}

// Lays three groups of rewards end to end in one record: pairs 1 to 10 for the stage, 11 to 14 for
// the first clear, 15 to 18 for the challenge. Readers of the line find a reward by its position,
// so the order must not change.
std::vector<JsonChapterReward> AbyssRewards() {
    std::vector<JsonChapterReward> list;
    for (const TableRow& row : Tables::Get("abyss")) {
        JsonChapterReward& record = list.emplace_back();
        record.cid = row.Int("stage");
        TakePairs(record, row, 1, 10, "reward_", "reward_value_");
        // Slot 4 is the fifth pair. A reward of "x" keeps its place in the line with the value 0,
        // so the later pairs do not shift. This has to follow the call above, which would
        // overwrite it.
        if (row["reward_5"] == "x") record.v[4] = "0";
        TakePairs(record, row, 11, 4, "1stclear_reward_", "1stclear_reward_value_");
        TakePairs(record, row, 15, 4, "challenge_reward_", "challenge_reward_value_");
    }
    SortBy(list, &JsonChapterReward::cid);
    return list;
}

// A list of a single material exports none: the ids are taken from two parts on.
std::vector<JsonCostume> Costumes() {
    std::vector<JsonCostume> list;
    for (const TableRow& row : Tables::Get("costume")) {
        // A costume whose material id is not a number is logged and left out, where Number would
        // throw and end the whole export.
        const std::optional<int> eid = TryParseInt(row["material_eid"]);
        if (!eid) {
            Log::Info(
                Format("[TableToJson] costume {0} left out: material_eid \"{1}\"", row.Key(), row["material_eid"]));
            continue;
        }
        JsonCostume record{.cid = Number(row.Key()), .eid = *eid, .pos_num = row.Int("pos_num")};
        // A list of "31;32;33" gives rid_1 31, rid_2 32 and rid_3 33, while rid_4 keeps its
        // default. Parts after the fourth are ignored.
        const std::vector<std::string> parts = Split(row["material_list"], ';');
        if (parts.size() >= 2) {
            record.rid_1 = Number(parts[0]);
            record.rid_2 = Number(parts[1]);
        }
        if (parts.size() >= 3) record.rid_3 = Number(parts[2]);
        if (parts.size() >= 4) record.rid_4 = Number(parts[3]);
        list.push_back(record);
    }
    SortBy(list, &JsonCostume::cid);
    return list;
}

// Borrows the record of the lucky rewards: here `r` holds the row's limit and not a rate, and the
// two sub-reward fields are used as well.
std::vector<JsonLuckyRate> GachaRewards() {
    std::vector<JsonLuckyRate> list;
    for (const TableRow& row : Tables::Get("event_gacha_reward"))
        list.push_back({.idx = row.Int("idx"),
                        .rtype = row["rtype"],
                        .v = row.Int("rvalue"),
                        .r = row.Int("limit"),
                        .stype = row["sub_reward"],
                        .sv = row.Int("svalue")});
    SortBy(list, &JsonLuckyRate::idx);
    return list;
}

std::vector<JsonEquipment> Equipment() {
    std::vector<JsonEquipment> list;
    for (const TableRow& row : Tables::Get("equipment"))
        list.push_back({.eid = row.Int("eid"),
                        .set_num = row.Int("set_num"),
                        .pos_num = row.Int("pos_num"),
                        .ops_1 = row["ops_1"],
                        .ops_2 = row["ops_2"],
                        .ops_3 = row["ops_3"],
                        .ops_4 = row["ops_4"],
                        .ops_mythic = row["ops_mythic"]});
    SortBy(list, &JsonEquipment::eid);
    return list;
}

// Borrows the quest record. `svalue` holds the experience, and the category and reward fields stay
// at their defaults, which the season line does not print.
std::vector<QuestJsonData> SeasonQuests() {
    std::vector<QuestJsonData> list;
    for (const TableRow& row : Tables::Get("season_quest"))
        list.push_back(
            {.qid = Number(row.Key()), .qtype = row["type"], .qvalue = row["value"], .svalue = row.Int("exp")});
    SortBy(list, &QuestJsonData::qid);
    return list;
}

std::vector<JsonBossReward> BossRewards() {
    std::vector<JsonBossReward> list;
    for (const TableRow& row : Tables::Get("boss_reward"))
        list.push_back({.eid = Number(row.Key()),
                        .btype = row["dtype"],
                        .bvalue = row.Int("dvalue"),
                        .stype_1 = row["stype_a1"],
                        .svalue_1 = row.Int("svalue_a1"),
                        .stype_2 = row["stype_a2"],
                        .svalue_2 = row.Int("svalue_a2"),
                        .stype_3 = row["stype_a3"],
                        .svalue_3 = row.Int("svalue_a3"),
                        .stype_b = row["stype_b"],
                        .svalue_b = row.Int("svalue_b")});
    SortBy(list, &JsonBossReward::eid);
    return list;
}

std::vector<JsonPassiveSkill> PassiveSkills() {
    std::vector<JsonPassiveSkill> list;
    for (const TableRow& row : Tables::Get("skill_passive")) {
        // The first sub id is required, and at(0) throws if there is none. The second is optional
        // and becomes 0; further ones are ignored.
        const std::vector<std::string> subs = Split(row["sub_sids"], ';');
        list.push_back({.sid = Number(row.Key()),
                        .grade = row.Int("grade"),
                        .is_main = row.Int("is_main"),
                        .sub_sid_1 = Number(subs.at(0)),
                        .sub_sid_2 = subs.size() > 1 ? Number(subs[1]) : 0});
    }
    SortBy(list, &JsonPassiveSkill::sid);
    return list;
}

// Checks the number of parts in one place, with a message that quotes the cell, so that Events can
// index the parts directly.
std::vector<std::string> PartsOf(const std::string& text, char separator, size_t count, std::string_view what) {
    std::vector<std::string> parts = Split(text, separator);
    if (parts.size() != count) Fail("[TableToJson] {0} \"{1}\" has not {2} parts", what, text, count);
    return parts;
}

std::vector<JsonEvent> Events() {
    std::vector<JsonEvent> list;
    for (const TableRow& row : Tables::Get("event")) {
        const std::vector<std::string> date = PartsOf(row["date"], '-', 3, "date");
        const std::vector<std::string> time = PartsOf(row["time"], ':', 2, "time");
        // Throws on a day that does not exist.
        const DateTime at(Number(date[0]), Number(date[1]), Number(date[2]), Number(time[0]), Number(time[1]), 0);
        // The line calls JavaScript's Date, which counts months from 0, so March goes out as 2.
        // The day still counts from 1.
        list.push_back({.event_name = row.Key(),
                        .year = at.Year(),
                        .month = at.Month() - 1,
                        .day = at.Day(),
                        .hour = at.Hour(),
                        .minute = at.Minute(),
                        .term = row.Int("term"),
                        .term_type = row["term_type"],
                        .period = row.Int("period"),
                        .period_type = row["period_type"]});
    }
    // Events are keyed by name and have no number to sort by, so they keep the order of the table.
    return list;
}

// Adds one file and turns each record into a line with the given function.
template <class Record, class Line>
void AddFile(std::vector<TableJsonFile>& files, std::string name, const std::vector<Record>& records, Line line) {
    // An empty list makes no file at all, not an empty one.
    if (records.empty()) return;
    TableJsonFile& file = files.emplace_back(TableJsonFile{std::move(name), {}});
    for (const Record& record : records)
        file.Lines.push_back(line(record));
}

// Writes every pair of the record, used or not, so that positions stay fixed. For stage 12 with
// 500 gold and 20 cash first, the line begins 12: ["gold",500,"cash",20 and ends with "],".
std::string AbyssLine(const JsonChapterReward& r) {
    std::string line = Format("{0}: [", r.cid);
    for (int i = 0; i < JsonChapterReward::Pairs; ++i)
        line += Format("{0}\"{1}\",{2}", i == 0 ? "" : ",", r.t[i], r.v[i]);
    return line + "],";
}

} // namespace

// Expects the tables to be loaded, "lucky" among them. The readers run in the order written, and
// the first that throws ends the collection.
TableJsonLists TableToJson::Collect() {
    return {.quests = Quests(),
            .chapterRewards = ChapterRewards(),
            .luckyRates = LuckyRates(),
            .pets = Pets(),
            .abyssRewards = AbyssRewards(),
            .costumes = Costumes(),
            .gachaRewards = GachaRewards(),
            .equipment = Equipment(),
            .seasonQuests = SeasonQuests(),
            .bossRewards = BossRewards(),
            .passiveSkills = PassiveSkills(),
            .events = Events()};
}

// Each line is one entry of an object or array literal with its trailing comma; the brackets
// around the whole are not written. Names end in ".csv" although the lines are not comma-separated
// rows.
std::vector<TableJsonFile> TableToJson::Files(const TableJsonLists& lists) {
    std::vector<TableJsonFile> files;
    // The values are text in the record but stand without quotes, so they read as numbers. Quest 5
    // could give 5: ["daily","pns",3,"gold",100,"cash",20,1],.
    AddFile(files, "quest.csv", lists.quests, [](const QuestJsonData& r) {
        return Format("{0}: [\"{1}\",\"{2}\",{3},\"{4}\",{5},\"{6}\",{7},{8}],", r.qid, r.category, r.qtype, r.qvalue,
                      r.rtype, r.rvalue, r.rtype_2, r.rvalue_2, r.svalue);
    });
    AddFile(files, "chapter_reward.csv", lists.chapterRewards, [](const JsonChapterReward& r) {
        return Format("{0}: [\"{1}\",{2},\"{3}\",{4},\"{5}\",{6},\"{7}\",{8}],", r.cid, r.t[0], r.v[0], r.t[1], r.v[1],
                      r.t[2], r.v[2], r.t[3], r.v[3]);
    });
    // The lines carry no id: idx only decides their order.
    AddFile(files, "lucky_reward.csv", lists.luckyRates,
            [](const JsonLuckyRate& r) { return Format("[\"{0}\",{1},{2}],", r.rtype, r.v, r.r); });
    AddFile(files, "pet.csv", lists.pets,
            [](const JsonPet& r) { return Format("{0}: [{1},\"{2}\"],", r.puid, r.rare, r.attr); });
    AddFile(files, "abyss_reward.csv", lists.abyssRewards, AbyssLine);
    AddFile(files, "costume.csv", lists.costumes, [](const JsonCostume& r) {
        return Format("{0}: [{1}, {2}, {3}, {4}, {5}, {6}],", r.cid, r.eid, r.pos_num, r.rid_1, r.rid_2, r.rid_3,
                      r.rid_4);
    });
    // Unlike the lucky rewards, these keep idx as a key, in quotes.
    AddFile(files, "gacha_reward.csv", lists.gachaRewards, [](const JsonLuckyRate& r) {
        return Format("\"{0}\":[\"{1}\",{2},{3},\"{4}\",{5}],", r.idx, r.rtype, r.v, r.r, r.stype, r.sv);
    });
    AddFile(files, "equip_table.csv", lists.equipment, [](const JsonEquipment& r) {
        return Format("{0}:[{1},{2},\"{3}\",\"{4}\",\"{5}\",\"{6}\",\"{7}\"],", r.eid, r.set_num, r.pos_num, r.ops_1,
                      r.ops_2, r.ops_3, r.ops_4, r.ops_mythic);
    });
    AddFile(files, "lumenpass_quest.csv", lists.seasonQuests, [](const QuestJsonData& r) {
        return Format("\"{0}\": [\"{1}\",{2},{3}],", r.qid, r.qtype, r.qvalue, r.svalue);
    });
    AddFile(files, "boss_rewards.csv", lists.bossRewards, [](const JsonBossReward& r) {
        return Format("{0}: [\"{1}\",{2},\"{3}\",{4},\"{5}\",{6},\"{7}\",{8},\"{9}\",{10}],", r.eid, r.btype, r.bvalue,
                      r.stype_1, r.svalue_1, r.stype_2, r.svalue_2, r.stype_3, r.svalue_3, r.stype_b, r.svalue_b);
    });
    AddFile(files, "skill_passive.csv", lists.passiveSkills, [](const JsonPassiveSkill& r) {
        return Format("{0}: [{1},{2},{3},{4}],", r.sid, r.grade, r.is_main, r.sub_sid_1, r.sub_sid_2);
    });
    // The date goes out as an expression that is evaluated where the line is used, so the moment
    // follows the local time zone there.
    AddFile(files, "event.csv", lists.events, [](const JsonEvent& r) {
        return Format("\"{0}\": [ new Date({1}, {2}, {3}, {4}, {5}, 0).getTime(), {6}, \"{7}\", {8}, \"{9}\"],",
                      r.event_name, r.year, r.month, r.day, r.hour, r.minute, r.term, r.term_type, r.period,
                      r.period_type);
    });
    return files;
}

// Pads with zeros so that names sort by time: the 7th of April 2031 at 9:05 gives
// "20310407_0905_". Runs within the same minute get the same prefix and therefore the same paths.
std::string TableToJson::NamePrefix(const DateTime& time) {
    return Format("{0:0000}{1:00}{2:00}_{3:00}{4:00}_", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute());
}

// On the developers' page, what the run wrote or why it stopped.
void TableToJson::ShowOutcome() const {
    // Without the page the outcome is still in the log and in the two fields.
    if (!UI_GachaText::Instance) return;
    std::string report = LastError.empty()
                             ? Format("내보내기 {0}개 파일\n{1}\n", Count(LastWritten), OutputFolder()) // untranslated
                             : "내보내기 중단: " + LastError + "\n";                                    // untranslated
    // After a stop this adds nothing, even if some files were already on disk: LastWritten is
    // assigned only when ToConvertFile returns.
    for (const std::string& path : LastWritten)
        report += Files::Name(path) + "\n";
    UI_GachaText::Instance->TextResult->SetText(report);
}

// The two parts are joined without a separator, so the slash between them has to come from one of
// the paths.
std::string TableToJson::OutputFolder() const {
    return Application::PersistentDataPath() + OutputPath;
}

std::vector<std::string> TableToJson::ToConvertFile(const TableJsonLists& lists, const DateTime& time) const {
    const std::string folder = OutputFolder();
    Files::MakeFolder(folder);
    // Made once, before the loop, so that the files of one run share the same prefix.
    const std::string prefix = NamePrefix(time);
    std::vector<std::string> written;
    for (const TableJsonFile& file : Files(lists)) {
        std::string text;
        for (const std::string& line : file.Lines)
            text += line + "\n";
        const std::string path = folder + "/" + prefix + file.Name;
        Files::Write(path, text);
        written.push_back(path);
    }
    return written;
}

void TableToJson::RunTableToJson() {
    // Clears the last outcome first, because ShowOutcome tells success from failure by whether
    // LastError is empty.
    LastWritten.clear();
    LastError.clear();
    try {
        Tables::IsInit = false;
        Tables::Init();
        // LuckyRates reads the name "lucky", while the data lies under "lucky_chest". This has to
        // come before Collect.
        Tables::InitTable("lucky", "Table/lucky_chest");
        const TableJsonLists lists = Collect();
        LastWritten = ToConvertFile(lists, Clock::Now());
        for (const std::string& path : LastWritten)
            Log::Info("[TableToJson] wrote " + path);
    } catch (const std::exception& error) {
        // Keeps the reason for the page; the exception goes no further, so a bad table does not
        // disturb the caller.
        LastError = error.what();
        Log::Warning("[TableToJson] stopped: " + LastError);
    }
    // Stands after the catch so that the page is updated for both outcomes.
    ShowOutcome();
}
