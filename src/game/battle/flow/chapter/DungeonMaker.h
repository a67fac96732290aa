// Draws a chapter's map: floors of a few nodes, paths that lead from one floor to the next without crossing, and a
// single node at the top. It works one step a frame, hands the map to JDungeonData and the server, and leads on to the
// map screen or straight into the battle. Each chapter has a template with its settings.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/flow/chapter/StageRate.h"
#include "game/player/modes/chapter/DungeonNode.h"

class DungeonMaker : public Component {
public:
    int MaxFloor = 19;
    int MaxNodeInFloor = 5, MinNodeInFloor = 2;
    // Most paths into and out of a node, which also bound a floor's size by that of the floor before.
    int MaxPathIn = 2, MaxPathOut = 2;
    // Above 0, this bounds the change in size instead.
    int MaxDeltaNodeFromPrevFloor = 0;
    // Most floors in a row of one size.
    int MaxAllowedSameContinuousNodeCount = 3;
    std::vector<NumberRate> StartNodeCountRate;
    // A floor without an entry has only normal nodes.
    std::vector<StageRate> StageRateByFloor;

    // The kind of a node by its floor's weights, in one draw; elites are four times as likely on hell. No weight
    // above 0 gives a normal node.
    static DungeonType SelectDungeonTypeRate(const StageRate& rate);
    // A size of the first floor by its weights, in one draw.
    static int SelectNumberRate(const std::vector<NumberRate>& rates);

    float OffsetFloor = 120; // between floors
    float MapHeight = 600;   // along a floor
    float MinSpacingSameFloor = 30;
    float LastFloorAdderOffset = 20;
    float PaddingStartPos = 20;
    bool IsVertical = true;
    bool UseFixedNodePos = false;

    // What the map is drawn with in test mode: the map screen's node icons and paths.
    Ref<SceneObject> ResStageNormal, ResStageElite, ResStageSupporter, ResStageBoss, ResStageBossRush;
    Ref<SceneObject> ResStageBonusGold, ResStageBonusStone, ResStageBonusSoulStone, ResStageBonusPet;
    Ref<SceneObject> ResStageShop, ResStageRandom;
    std::vector<Ref<SceneObject>> ResPathes;
    // Draws the map in test mode on `content`. The map screen fills it in; while it is empty, the map is made but not
    // drawn.
    static void (*DrawTestMap)(const DungeonMaker& maker, const Ref<SceneObject>& content);

    // The scene was opened by itself: the map is only shown.
    bool IsTestMode = false;
    int CurIdx = 0;
    int ContinuoisSameNodeCount = 0;
    std::vector<std::vector<Shared<DungeonNode>>> NodesByFloor;
    std::vector<Shared<DungeonNode>> Nodes; // by idx

    // The steps, in their order.
    void MakeFirstFloor();
    void MakeMiddleFloor();
    void MakeFinalFloor();
    void MakeAllPathes();
    void SetDungeonType();
    void SetNodesPos();
    void SetPathRandomIdx();

    // Where one of `count` evenly spread nodes lies along its floor.
    float GetBaseXPos(int idx, int count) const;
    float GetBaseYPos(int idx, int count) const { return GetBaseXPos(idx, count); }

private:
    using Floor = std::vector<Shared<DungeonNode>>;

    void OnStart() override;
    Routine _MakeDungeon(bool isSkipStage);
    void HandOver();

    void AddFloor(int size);
    int DrawFloorSize(int previous, bool mayGrow);
    int DrawOtherSize(int previous, int fewest, int most) const;
    void Connect(const Floor& from, const Floor& to) const;
    float DrawPlaceAlong(const Floor& floor, int place, bool isFinal) const;
};
