// The run as the server keeps it.
#include "game/battle/modes/JDungeonData.h"

#include "game/battle/modes/ReplyFields.h"
#include "game/player/profile/JUser.h"

// Starts from the difficulty and chapters stored on JUser, so a null reply, or one without "diff"
// or "chapter", still leaves usable values. Other members keep what they held when their key is
// absent.
void JDungeonData::ApplyData(const Value& data) {
    const JUser& user = *JUser::Instance;
    CurDiff = OrgDiff = user.LatestDiff;
    CurChapterNormal = user.LatestChapter;
    CurChapterHard = user.LatestChapter_Hard;
    CurChapterInferno = user.LatestChapter_Inferno;
    if (data.IsNull()) return;

    // The difficulty goes first, because it says whose chapter "chapter" is.
    if (data.Has("diff")) CurDiff = OrgDiff = data["diff"].AsInt();
    // Ties each key to the member that it fills. "diff", "chapter" and "nodes" are left out
    // because they need an order or a conversion of their own.
    const ReplyFields fields = {
        {"selected", Selected},
        {"cleared", Cleared},
        {"hp", Hp},
        {"lv", Lv},
        {"exp", Exp},
        {"rc", ResurrectionCnt},
        {"pr", PR},
        {"rs", RS},
        {"uex", UsedExtra},
        {"uex2", UsedExtra2},
        {"dmc", DeadMonsterCount},
        {"skill", Skills},
        {"lskill", LatestSelectedSkill},
        {"lboss", LatestBosses},
        {"leboss", LatestEliteBosses},
        {"enwavei", ExceptsNormalWaveInfoIdx},
        {"eewavei", ExceptsEliteWaveInfoIdx},
        {"drs", DungeonRandomSeed},
        {"score", CurScore},
        {"tgold", TotalGold},
    };
    for (const auto& [key, value] : data.Members()) {
        if (fields.Apply(key, value)) continue;
        if (key == "chapter") SetCurChapter(value.AsInt());
        if (key == "nodes") {
            // ApplyDataNodes appends, so the old nodes must go first. A reply without "nodes"
            // keeps the present ones.
            Nodes.clear();
            ApplyDataNodes(value);
        }
    }
    // Runs after the whole reply has been taken in, and is not reached for a null reply.
    LoadDropData();
}

void JDungeonData::ApplyDataNodes(const Value& nodes) {
    for (const Value& node : nodes.Items())
        Nodes.push_back(MakeShared<DungeonNode>(DungeonNode::FromCloudData(node)));
}

// Uses the same keys as ApplyData, but the two lists differ: "ss" is written here and not read
// there, while "drs", "score" and "tgold" are read there and not written here. A renamed key must
// change in both.
void JDungeonData::ToCloudData(const Value& request, bool includeNodes) const {
    const Value::Member members[] = {
        {"selected", Selected},
        {"cleared", Cleared},
        {"chapter", CurChapter()},
        {"diff", CurDiff},
        {"hp", Hp},
        {"lv", Lv},
        {"exp", Exp},
        {"ss", SkillStone},
        {"rc", ResurrectionCnt},
        {"pr", PR},
        {"rs", RS},
        {"uex", UsedExtra},
        {"uex2", UsedExtra2},
        {"dmc", DeadMonsterCount},
        {"skill", Skills},
        {"lskill", LatestSelectedSkill},
        {"lboss", LatestBosses},
        {"leboss", LatestEliteBosses},
        {"enwavei", ExceptsNormalWaveInfoIdx},
        {"eewavei", ExceptsEliteWaveInfoIdx},
    };
    for (const auto& [key, value] : members)
        request.Add(key, value);
    if (includeNodes) request.Add("nodes", ToCloudDataNodes());
}

Value JDungeonData::ToCloudDataNodes() const {
    const Value nodes = Value::Array();
    for (const Shared<DungeonNode>& node : Nodes)
        nodes.Push(node->ToCloudData());
    return nodes;
}

// Here "score" fills ClearScore, whereas in ApplyData the same key fills CurScore.
void JDungeonData::ApplyClearData(const Value& data) {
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

// Also resets what ApplyClearData does not fill: IsCleared, the old user values and the equipment
// list.
void JDungeonData::ClearChapterClearData() {
    IsCleared = IsSuccess = IsBestScore = IsUpgradeChapter = HasChapterClearReward = false;
    ClearScore = 0;
    // The neutral standing is first of one, not zero of zero.
    TotalUser = MyRank = 1;
    OldUserLv = OldUserExp = OldUserStamina = 0;
    ChapterClearRewardEquipList.clear();
}
