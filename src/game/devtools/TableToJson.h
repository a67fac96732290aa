// Exports the reward and rule tables for the backend's scripts: it reloads the tables, gathers twelve lists of
// records, sorts them and writes each list that has records as a text file named by the local date and time of the
// run, one entry of an object literal a line. A developer starts it by hand; nothing in the game does.
#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

struct QuestJsonData {
    int qid = 0;
    std::string category, qtype, qvalue, rtype, rvalue, rtype_2, rvalue_2;
    int svalue = 0;
};

struct JsonChapterReward {
    static constexpr int Pairs = 18;
    int cid = 0;
    // t1, v1 ... t18, v18: reward type and value.
    std::array<std::string, Pairs> t, v;
};

struct JsonLuckyRate {
    int idx = 0;
    std::string rtype;
    int v = 0, r = 0;
    std::string stype;
    int sv = 0;
};

struct JsonPet {
    int puid = 0, rare = 0;
    std::string attr;
};

struct JsonCostume {
    int cid = 0, eid = 0, pos_num = 0, rid_1 = 0, rid_2 = 0, rid_3 = 0, rid_4 = 0;
};

struct JsonEquipment {
    int eid = 0, set_num = 0, pos_num = 0;
    std::string ops_1, ops_2, ops_3, ops_4, ops_mythic;
};

struct JsonBossReward {
    int eid = 0;
    std::string btype;
    int bvalue = 0;
    std::string stype_1;
    int svalue_1 = 0;
    std::string stype_2;
    int svalue_2 = 0;
    std::string stype_3;
    int svalue_3 = 0;
    std::string stype_b;
    int svalue_b = 0;
};

struct JsonPassiveSkill {
    int sid = 0, grade = 0, is_main = 0, sub_sid_1 = 0, sub_sid_2 = 0;
};

struct JsonEvent {
    std::string event_name;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0; // month from 0
    int term = 0;
    std::string term_type;
    int period = 0;
    std::string period_type;
};

// The twelve lists, in the order of their files.
struct TableJsonLists {
    std::vector<QuestJsonData> quests;
    std::vector<JsonChapterReward> chapterRewards;
    std::vector<JsonLuckyRate> luckyRates;
    std::vector<JsonPet> pets;
    std::vector<JsonChapterReward> abyssRewards;
    std::vector<JsonCostume> costumes;
    std::vector<JsonLuckyRate> gachaRewards;
    std::vector<JsonEquipment> equipment;
    std::vector<QuestJsonData> seasonQuests;
    std::vector<JsonBossReward> bossRewards;
    std::vector<JsonPassiveSkill> passiveSkills;
    std::vector<JsonEvent> events;
};

// One output file: its name without the date and its lines.
struct TableJsonFile {
    std::string Name;
    std::vector<std::string> Lines;
};

class TableToJson : public Component {
public:
    // Appended directly to the folder of the player's local files.
    std::string OutputPath = "/../TableToJsonResult";

    // Reloads the tables, gathers, sorts and writes. A cell that is no number, a missing table or a date that does
    // not exist stops the run, before any file is written, with the error in the log.
    void RunTableToJson();
    // The lists from the loaded tables. Throws as the run stops.
    static TableJsonLists Collect();
    // The files that the lists make, in order; a list without records makes none.
    static std::vector<TableJsonFile> Files(const TableJsonLists& lists);
    // "20240305_0907_" for 5 March 2024 at 09:07.
    static std::string NamePrefix(const DateTime& time);
    // Writes the files into the output folder, named by the time; returns their paths.
    std::vector<std::string> ToConvertFile(const TableJsonLists& lists, const DateTime& time) const;
    std::string OutputFolder() const;
    // What the last run wrote, or why it stopped.
    std::vector<std::string> LastWritten;
    std::string LastError;

private:
    void ShowOutcome() const;
};
