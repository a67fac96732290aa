// The little scene behind the stage screen, with the hero and the enemies ahead.
#pragma once

#include "game/framework/Singleton.h"

class StagePreview : public Singleton<StagePreview> {
public:
    void SetBG(const std::string& res);
    void ClearEnemy();
    void AddEnemy(int idx, const std::string& eid);
};
