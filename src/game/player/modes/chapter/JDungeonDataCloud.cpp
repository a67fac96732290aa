// The run as the server keeps it.
#include "game/player/modes/chapter/JDungeonData.h"

#include "game/player/modes/ReplyFields.h"
#include "game/player/profile/JUser.h"

namespace {

// The fields of a run that go to the server and come back under the same keys, in the order of the requests.
template <class Run, class Visit>
void KeptFields(Run& run, Visit&& visit) {
    // Run is const when a request is written and mutable when a reply is read, so one list serves
    // both ways. A field added here is sent and read back without further code.
    visit("hp", run.Hp);
    visit("lv", run.Lv);
    visit("exp", run.Exp);
    visit("ss", run.SkillStone);
    visit("rc", run.ResurrectionCnt);
    visit("pr", run.PR);
    visit("rs", run.RS);
    visit("uex", run.UsedExtra);
    visit("uex2", run.UsedExtra2);
    visit("dmc", run.DeadMonsterCount);
    visit("skill", run.Skills);
    visit("lskill", run.LatestSelectedSkill);
    visit("lboss", run.LatestBosses);
    visit("leboss", run.LatestEliteBosses);
    visit("enwavei", run.ExceptsNormalWaveInfoIdx);
    visit("eewavei", run.ExceptsEliteWaveInfoIdx);
}

} // namespace

void JDungeonData::ApplyData(const Value& data) {
    const JUser& user = *JUser::Instance;
    // The profile gives the starting values; a run in data may then override them, and without a
    // run they stand.
    CurDiff = OrgDiff = user.LatestDiff;
    CurChapterNormal = user.LatestChapter;
    CurChapterHard = user.LatestChapter_Hard;
    CurChapterInferno = user.LatestChapter_Inferno;
    if (data.IsNull()) return;

    // The difficulty goes first, because it says whose chapter "chapter" is.
    if (data.Has("diff")) CurDiff = OrgDiff = data["diff"].AsInt();
    std::vector<ReplyField> list = {{"selected", Selected}, {"cleared", Cleared}};
    // The server answers the skill stones apart.
    KeptFields(*this, [&list](std::string_view key, auto& field) {
        if (key != "ss") list.emplace_back(key, field);
    });
    list.insert(list.end(), {{"drs", DungeonRandomSeed}, {"score", CurScore}, {"tgold", TotalGold}});
    const ReplyFields fields(std::move(list));
    // Walks the members itself instead of using ApplyAll, because chapter and nodes need more than
    // a plain store. Other unlisted keys are passed over, among them diff, which has been read
    // already.
    for (const auto& [key, value] : data.Members()) {
        if (fields.Apply(key, value)) continue;
        if (key == "chapter") SetCurChapter(value.AsInt());
        if (key == "nodes") {
            // ApplyDataNodes only appends, so without this a second login would add the map twice.
            Nodes.clear();
            ApplyDataNodes(value);
        }
    }
    LoadDropData();
}

void JDungeonData::ApplyDataNodes(const Value& nodes) {
    for (const Value& node : nodes.Items())
        Nodes.push_back(MakeShared<DungeonNode>(DungeonNode::FromCloudData(node)));
}

// The request is filled through a const reference: Add changes the object that the Value refers
// to, not the Value.
void JDungeonData::ToCloudData(const Value& request, bool includeNodes) const {
    request.Add("selected", Selected);
    request.Add("cleared", Cleared);
    request.Add("chapter", CurChapter());
    request.Add("diff", CurDiff);
    KeptFields(*this, [&request](std::string_view key, const auto& field) { request.Add(key, field); });
    if (includeNodes) request.Add("nodes", ToCloudDataNodes());
}

Value JDungeonData::ToCloudDataNodes() const {
    const Value nodes = Value::Array();
    for (const Shared<DungeonNode>& node : Nodes)
        nodes.Push(node->ToCloudData());
    return nodes;
}

void JDungeonData::ApplyClearData(const Value& data) {
    // Here score goes to ClearScore, while in ApplyData the same key fills CurScore. Keys missing
    // from the reply leave their fields unchanged, so an earlier run's flags and score remain
    // unless ClearChapterClearData has reset them.
    const ReplyFields fields = {
        {"total", TotalUser},
        {"cnt", MyRank},
        {"got_exp", GotUserExp},
        {"score", ClearScore},
        {"is_success", IsSuccess},
        {"is_best", IsBestScore},
        {"is_upgrade", IsUpgradeChapter},
        {"has_chapter_reward", HasChapterClearReward},
    };
    fields.ApplyAll(data);
}

void JDungeonData::ClearChapterClearData() {
    IsCleared = IsSuccess = IsBestScore = IsUpgradeChapter = HasChapterClearReward = false;
    ClearScore = 0;
    // Rank and user count go back to 1, not 0, so a result without an answer reads as first of
    // one.
    TotalUser = MyRank = 1;
    OldUserLv = OldUserExp = OldUserStamina = 0;
    ChapterClearRewardEquipList.clear();
}
