// The popup that lists what a battle has won, and may offer to triple it for an ad. Its opener fills it before its
// first frame, and adds what OK does.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/player/equipment/VirtualItemBoxData.h"
#include "game/player/modes/DropItemData.h"

class Button;
class ItemBoxBonusStage;
class ScrollView;
class Text;
class UI_IconEquipment;
class UI_IconItem;
class UI_IconPet;
class UI_IconVirtualBox;
class Value;

class UI_GameResult : public Component {
public:
    Ref<UI_IconEquipment> ResEquipment;
    Ref<UI_IconItem> ResItem;
    Ref<UI_IconPet> ResPetSimple;
    Ref<UI_IconVirtualBox> ResVirtualBox;
    Ref<SceneObject> Contents;
    Ref<ScrollView> scrollRect;
    Ref<Text> TextTransTitle, TextTransGetItem, TextTransButtonOk, TextTransButtonOpen, TextTransAdBonus,
        TextTransBonusRemain;
    Ref<Button> ButtonOK, ButtonOpen, ButtonAdBonus;
    Ref<SceneObject> ObjAdBonus, ObjAdIcon, ObjWindow;
    Ref<Text> TextNothingWon; // a note in the well, shown while it holds no reward
    bool IsMini = false;      // the treasure box's form, which closes itself on OK, as a sweep's result does

    bool IsInfiniteMode = false, IsAbyssMode = false;
    bool IsClear = true, IsTimeOver = true;
    bool IsActiveAds = false; // the bonus for an ad is offered
    Ref<class ItemBoxBonusStage> ItemBoxBonusStage;
    std::vector<std::string> Items;
    OrderedMap<int, int> DicPuids;
    int OldLv = 0, OldExp = 0, Lv = 0, Exp = 0;
    DropItemData Loot, AppendedLoot;
    int Record_A = 0; // the floor that earned AppendedLoot
    std::vector<VirtualItemBoxData> boxItems;

    std::vector<Ref<UI_IconEquipment>> IconEquipments;
    std::vector<Ref<UI_IconItem>> IconDrops; // those that the ad triples
    std::vector<Ref<UI_IconPet>> IconDropsPet;
    std::vector<Ref<UI_IconVirtualBox>> IconVirtualBoxs;

    // `items` are the ids of the won equipment, and `puids` the pieces won of each pet.
    void Init(const std::vector<std::string>& items, int gold, int stone_1, int stone_2, int stone_3, int stone_4,
              int stone_5, int skillStone, int mps, int mts, int eventball, int elixir, int eventpetper, int eventbingo,
              int oldLv, int lv, int oldExp, int exp, int dia, const OrderedMap<int, int>& puids);
    void Init(const std::vector<std::string>& items, const OrderedMap<int, int>& puids, const DropItemData& data,
              int oldLv, int lv, int oldExp, int exp);
    // What the floor reached in the infinite dungeon earns besides: gems, gold, magic stones and skill stones.
    void InitAppended(int record, const DropItemData& reward);
    void InitAppended(int record, int dia, int gold, int stone_1, int stone_2, int stone_3, int stone_4, int stone_5,
                      int skillStone);

    void InitTrans();
    void SetTitle(const std::string& title);
    void InitButtonCallback();
    void _InitItems();
    Routine ShowButtons(int cnt);
    void SetAdBonus();
    void TryToGetAdBonus(int passAd) { RequestBonus(false, passAd); }
    // For a run without the map screen.
    void _TryToGetAdBonus(int passAd) { RequestBonus(true, passAd); }
    void BonusResult(const Value& data);
    void BonusResult(const Value& data, int gold);

private:
    void OnCreate() override;
    void OnStart() override;
    std::string BaseTitle() const;
    void LayOutButtons();
    void FitToOneRow(int count);
    int IconsInSight() const;
    std::vector<Ref<UI_IconItem>> AddAmountIcons(const DropItemData& loot);
    void AddPetIcons();
    void AddBoxIcons();
    void OpenBoxes();
    void AskForBonus();
    void RequestBonus(bool skipsStages, int passAd);
    void TripleDrops();
};
