/*
 * Builds the logged-in player that the tests share and gives them data to work on. The constructor
 * adds the singletons, then lets the user read its local data. Swapping in the small tables is a
 * separate step, since some tests run over the game's own tables; it has to come before pets or
 * costumes are applied, as those are checked against the rows.
 */
#include "game/player/PlayerTest.h"

#include "base/files/Files.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/mail/JMailData.h"
#include "game/player/options/JOption.h"
#include "game/player/skills/JSkillData.h"

namespace {

// Each entry is a table's name and its CSV text, column names first; a semicolon parts several ids
// within a cell. Expected values in the tests are worked out from these rows, and some tests rely
// on a row being absent, such as pet 8 or costume 1.
constexpr std::pair<const char*, const char*> SmallTables[] = {
    {"hero", R"(hid,power,hp,cri,cri_damage,speed,def
1001,100,1000,5,150,30,0)"},
    {"equipment", R"(eid,t_name,hid,pos_num,set_num,rare,main_skill,main_op,ops_1,ops_2,ops_3,ops_4,ops_mythic
40101,Helmet,1001,0,1,1,0,2,0;3,0;4,5,6,0
40102,Armor,1001,1,1,1,0,2,3;4,3,5;6,5;6,0
40103,Weapon,1001,2,1,1,7501,1,3;4,3;4,5,6,3;7
40203,Weapon,1001,2,2,1,0,1,3,4,5,6,0
40105,Ring,1001,4,0,1,0,3,4,5,6,7,0)"},
    {"option",
     R"(oid,type,t_desc,value_is_per,fixed_value,static_value,value_1,value_2,value_3,value_4,value_5,value_6,value_7
1,add_pow,Power +{0},0,0,0,10,20,50,80,100,200,300
2,add_hp,Health +{0},0,0,0,100,200,300,400,500,600,700
3,add_pow,Power +{0}%,1,0,0,10,10,10,10,10,10,10
4,add_cri,Critical +{0}%,0,1,0,1,2,3,4,5,6,7
5,add_atk_spd,Haste +{0}%,1,1,0,25,25,25,25,25,25,25
6,flame,Flame {0},0,1,7601,1,2,3,4,5,6,7
7,covid,Plague {0},0,1,0,1,2,3,4,5,6,7
52041,add_spd_cri_dmg,Speed +{0} / Damage +{1}%,0,0,0,2,2,2,2,2,2,2
52051,add_pow,Power +{0}%,1,0,0,3,4,5,6,7,8,9
52061,add_hp,Other +{0},0,0,0,3,4,5,6,7,8,9
90102,add_def,Defence +{0},0,1,0,7,0,0,0,0,0,0
90103,add_hp,Health +{0}%,1,1,0,50,0,0,0,0,0,0)"},
    {"skill", R"(sid,type,open_lv,overlapable,max_level,value_2_l1
7500,main,1,0,3,1
7501,main,1,0,3,0.5
7601,special,1,0,12,0
7701,sub,1,0,7,0
7702,sub,1,0,7,0
7703,sub,1,1,7,0
7704,sub,5,0,7,0
7705,sub,5,0,7,0)"},
    {"skill_passive", R"(sid,ops
10001,3)"},
    {"pet", R"(suid,rare,main_op_1,main_op_2,passive_op_1
5,2,1,6,4
6,1,2,2,2
7,1,2,2,2)"},
    {"costume",
     R"(cid,t_name,type,hid,pos_num,set_num,rare,material_eid,parts_id,passive_op_1,passive_op_2,passive_op_3,passive_op_4
80101,Helmet,normal,1001,0,801,1,40101,x,x,4,0,4
90101,Helmet,special,1001,0,901,1,0,901011;901012,x,x,x,x
90103,Weapon,special,1001,2,901,1,0,x,x,x,x,x)"},
    {"parts", R"(pid,eid
401011,40101
401013,40101
401031,40103
401051,40105
901012,90101)"},
};

} // namespace

PlayerTest::PlayerTest() {
    Add<JConfig>();
    Add<JServerTime>();
    Add<JOption>();
    Add<JUser>();
    Add<JEquipmentData>();
    Add<PetData>();
    Add<CostumeData>();
    Add<JSkillData>();
    Add<JMailData>();
    // Comes after the singletons are added. It is also the step that reads the seen menus back
    // from their file.
    User().InitTempData();
}

void PlayerTest::UseSmallTables() {
    for (const auto& [name, csv] : SmallTables)
        SetTable(name, csv);
    // In the source language their texts need no translation.
    OrvikTrans::Init("ko", true);
}

void PlayerTest::DamageFile(const std::string& path) {
    Files::Write(path, "not a save file");
}

// The returned item is the one that the inventory holds, so a caller can go on to change its
// rolls. Owner 0 leaves it unworn. The id should be new, as nothing here looks for one already in
// the list.
Shared<EquipData> PlayerTest::Own(const std::string& id, int eid, int grade, int lv, int owner) {
    const Shared<EquipData> item = EquipData::CreateEmpty(id);
    item->eid = eid;
    item->grade = grade;
    item->lv = lv;
    item->owner = owner;
    item->mv = 100;
    Items().Equipments.push_back(item);
    return item;
}
