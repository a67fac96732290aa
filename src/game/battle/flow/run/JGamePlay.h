// The chapter run as a whole: which node is being played, whether the map screen is skipped, and how the next result
// is titled. It starts the battle of a node, and keeps the run file.
#pragma once

#include "base/data/Enum.h"
#include "game/battle/flow/run/PlayData.h"
#include "game/framework/Singleton.h"

#include <functional>

struct DungeonNode;
enum class DungeonType : int;
enum class LoadingInfoType : int;

ENUM(TypeOfResultTitle, NONE, DIE, GIVEUP, CLEAR, BONUS_BOX)

class JGamePlay : public SingletonAllTime<JGamePlay> {
public:
    // Settings
    bool IsSkipStageSelect = false; // on normal difficulty the nodes are picked for the player
    bool IsAutoNextPlay = false;    // and the portals are taken for him
    bool IsDodgeCheat = false, IsDontDamaged = false;
    float MultiEnemyATK = 1, MultiEnemyDEF = 1; // in the dimension mode

    int CurChapter = 0, CurStage = 0, CurWave = 0;
    int CurHero = 1001;
    int CurFloor = 0; // from 1
    Shared<DungeonNode> CurNode;
    int64_t volatilityHp = 0; // the hero's full health at the start
    bool IsContinue = false, IsNextStage = false;
    bool IsTestMode = true;   // the game did not pass through the title scene
    bool IsFirstGame = false; // the intro has just ended
    TypeOfResultTitle resultTitleType = TypeOfResultTitle::NONE;
    ::LoadingInfoType LoadingInfoType{12}; // NONE

    // The kinds of the last card choices (1 the first of a level-up, 0 another), and the equipment dropped.
    static constexpr int RememberedSkills = 4, MaxDropped = 5;
    std::vector<int> LatestSelectedSkill;
    std::vector<Shared<EquipData>> Dropped;
    std::vector<std::string> OpenedMaps;
    PlayData TestData; // stands in for the file in test mode

    // Whether the selected difficulty is played without the map screen. False when there is no run state.
    static bool SkipsStageSelect();

    // Resumes the node that was begun, or else picks one on the next floor, and loads its battle.
    void PrepareStartGame(bool IsNet);
    void _StartGame(int idx);
    void _StartGameWithOutNet(int idx);
    // The one way into a chapter node's battle, for the map's node icon as for the run: with the server's answer to
    // "start_game" the battle type becomes the chapter and the answer goes to the account; without one (offline)
    // neither happens. fullHealth gives the hero's full health once the answer is in, which the run starts with.
    static void EnterBattle(int idx, const class Value* reply, const std::function<int64_t()>& fullHealth);
    // Turn some nodes into those of an event, the same ones each time for one map.
    void RandomChristmas();
    void RandomMagicJewellery();
    // Rebuilds the hero's stats and volatilityHp.
    void UpdateValues();

    void InitWithTitleScene() { IsTestMode = false; }
    void CheckTestMode();
    void SetStage(int stage);
    void SetTypeOfResultTitle(TypeOfResultTitle type) { resultTitleType = type; }
    Shared<DungeonNode> GetCurrentNode() const { return CurNode; }
    void AddOpenedMap(const std::string& mapRes) { OpenedMaps.push_back(mapRes); }
    // The last four are kept.
    void AddSelectedSkill(int skillSet);
    bool LatestSkillIsAllSpecial() const;
    bool LatestSkillIsAllSub() const;
    // The first five are kept.
    void DropEquipment(const Shared<EquipData>& data);

    // The run file
    static std::string GetSaveFilePath();
    std::optional<PlayData> GetFromSaveFile();
    bool IsContinuable();
    void Save(PlayData data) const;
    // Stores the hero, loot, wave, skills and maps of `progress`. A map that it lacks stays as stored.
    void NextStage(const PlayData& progress);
    void ContinueGame(bool isNewSystem);
    void StartGame(int stage);
    void Clear();

private:
    void ConvertNodesTo(DungeonType eventType);
    void Store(const PlayData& data);
    std::function<int64_t()> FullHealth(); // measured by UpdateValues
};
