// The treasure box that ends a bonus stage. It drops in front of the portal, opens at the hero's touch and scatters
// what it holds; a little later the battle goes on. In a run without the map screen it may first show its contents on
// the result screen, where an ad triples them.
#pragma once

#include "base/data/Enum.h"
#include "engine/scene/Component.h"
#include "game/framework/StateMachine.h"
#include "game/player/modes/chapter/BonusBoxData.h"

class CircleCollider;
class Skeleton;

ENUM(BonusStageBoxState, move, land, idle, open, disappear)

class ItemBoxBonusStage : public Component {
public:
    Ref<CircleCollider> Collider;
    Ref<Skeleton> Animation;
    Ref<SceneObject> Shadow, ObjLadingEffect, ObjOpenEffect, ObjDyingEffect;

    Entity::StateMachine<BonusStageBoxState> State{BonusStageBoxState::move};
    bool IsGold = false, IsStone = false, IsPetPiece = false, IsSoulStone = false;
    int Gold = 0, SoulStone = 0, PetPiece = 0;
    int Stone_1 = 0, Stone_2 = 0, Stone_3 = 0, Stone_4 = 0, Stone_5 = 0;
    float CurJumpSpeed = 0;
    float OrgY = 0; // the ground

    bool IsPopupMode = false; // it shows the result screen first
    bool IsBoxOpen = false;   // and has done so
    bool IsShowAds = false;   // and the player watched the ad there
    struct BonusBoxData BonusBoxData;

    void InitGold(int value);
    void InitStone(int stone_1, int stone_2, int stone_3, int stone_4, int stone_5);
    void InitPetPiece(int value);
    void InitSoulStone(int value);

    struct BonusBoxData GetResourcesData(struct BonusBoxData data = {}) const;
    void SetMultiCount(int mul);
    void MakeResources();
    void MakeResourcesForBonusBoxData();

    void OnTriggerEnter(::Collider& other) override;

private:
    void OnUpdate() override;

    void Drop();
    void UpdateOpening();
    void BeginAnimation(std::string_view name, bool loop, const Ref<SceneObject>& effect = {});
    void UpdateShadow();
    bool UsesResultScreen() const;
    void ShowResultScreen();
    void Open();
    void Scatter(const struct BonusBoxData& amounts, bool isTripled);
};
