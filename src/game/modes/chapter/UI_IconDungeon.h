// One node on the chapter's map. A tap on a playable one pays its wings and loads its battle.
#pragma once

#include "engine/scene/Component.h"
#include "game/player/modes/chapter/DungeonType.h"

class Button;
class ClipPlayer;
class Value;

class UI_IconDungeon : public Component {
public:
    int Idx = 0, Floor = 0;
    ::DungeonType DungeonType = ::DungeonType::normal;
    bool IsCleared = false;

    Ref<ClipPlayer> AniDungeon;
    Ref<Button> ButtonDungeon;
    Ref<SceneObject> Selected, Enable, Disable, Cleared, ObjDia;

    void Init(int idx, bool enable, bool cleared, ::DungeonType dungeonType);
    void StartGame();
    // Greys a playable node out, though it can still be started.
    void Deselect();

private:
    void ShowEnabled(bool enabled);
};
