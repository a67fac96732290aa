// The reward of one line of the bingo board: claimable once the line is complete, checked once claimed.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class UI_IconEventBingoItem : public UI_IconEventRewardItem {
public:
    Ref<SceneObject> ObjChooseImage;
    bool IsGetable = false;
    bool IsGetted = false;
    // The line's reward key, for its description.
    std::string rtype;

    void Init();
    void SetItemData(int useCount, const std::string& rtype, int rvalue, LimitedEvent limitedEvent) override;
    void SetGettable(bool gettable);
    void SetGetted(bool getted);

private:
    void Redraw();
};
