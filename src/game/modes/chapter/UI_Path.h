// The path between two nodes of the chapter's map: one picture, turned and stretched to reach.
#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;
class Image;

class UI_Path : public Component {
public:
    float OrgWidth = 1; // its length at scale 1

    Ref<ClipPlayer> AniPath;
    Ref<SceneObject> ObjDisable; // the overlay that lights the way taken and the ways open
    Ref<Image> ImagePath;

    void Init(bool enable, Vec2 from, Vec2 to);

private:
    void OnCreate() override;
};
