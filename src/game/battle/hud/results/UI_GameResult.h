// The popup that lists what a battle has won. Its opener fills it before its first frame, and adds what OK does.
#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/battle/loot/DropItemData.h"
#include "game/player/equipment/VirtualItemBoxData.h"

class Button;
class ItemBoxBonusStage;

class UI_GameResult : public Component {
public:
    Ref<Button> ButtonOK, ButtonOpen;

    bool IsInfiniteMode = false, IsAbyssMode = false;
    bool IsClear = true, IsTimeOver = true;
    bool IsActiveAds = false; // the bonus for an ad is offered
    Ref<class ItemBoxBonusStage> ItemBoxBonusStage;
    std::vector<VirtualItemBoxData> boxItems;

    // `items` are the ids of the won equipment, and `puids` the pieces won of each pet.
    void Init(const std::vector<std::string>& items, const OrderedMap<int, int>& puids, const DropItemData& data,
              int oldLv, int lv, int oldExp, int exp);
    // What the floor reached in the infinite dungeon earns besides: gems, gold, magic stones and skill stones.
    void InitAppended(int record, const DropItemData& reward);
};
