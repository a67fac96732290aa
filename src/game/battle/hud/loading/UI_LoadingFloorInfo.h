// Names the floor and the kind of node that is being loaded.
#pragma once

#include "engine/scene/Component.h"

class Text;
struct DungeonNode;

class UI_LoadingFloorInfo : public Component {
public:
    Ref<Text> TextTransFloor, TextTransInfo;
    // By DungeonType. NonObject stands in for a kind that has none.
    std::vector<Ref<SceneObject>> ObjStageImage;
    Ref<SceneObject> NonObject;

    void SetStageInfo(const DungeonNode& node);

private:
    void OnStart() override;
};
