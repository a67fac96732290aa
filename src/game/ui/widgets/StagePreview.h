// The little scene behind the stage screen: the player's heroes in their slots, dressed as they are, the current one
// in front; and the stage's enemies over its background, taking turns to attack about every two seconds. The screens
// that dress a hero re-dress it here when they close.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"

#include <map>

class Skeleton;
class SpineRenderer;
class SpriteRenderer;

class StagePreview : public Singleton<StagePreview> {
public:
    static inline const std::vector<std::string> AttackAnimations = {"attack", "attack1", "attack2"};

    std::vector<Ref<SceneObject>> SlotEnemies;
    std::vector<Ref<SceneObject>> SlotHeroes; // slot 0 is the front
    std::map<int, std::string> Hids;          // slot to hero id
    Ref<SpriteRenderer> BG;
    std::string CurBGName;
    std::vector<Ref<Skeleton>> Enemies; // in the order they were added
    OrderedMap<std::string, Ref<SpineRenderer>> Heroes;
    float RandTimer = 2; // seconds to the next attack
    int LatestTargetEnemyIdx = -1;
    bool PlayingPreview = false;

    void SetBG(const std::string& res);
    void ClearEnemy();
    // Puts a row of table "enemy" into an enemy slot.
    void AddEnemy(int idx, const std::string& eid);
    void RepackHero(int hid);
    // Brings a hero from a back slot to the front.
    void ChangeHero(const std::string& hid);
    // The first enemy slot without an enemy, or else slot 0.
    Ref<SceneObject> GetEmptySlot() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetHeroes();
    void Dress(const std::string& hid);
    void AttackWithSomeEnemy();
    static void AddMark(const std::string& res, SceneObject& figure, const SceneObject& slot, float shrink,
                        const std::string& name = {});
    Routine BackToMyPos(Ref<SceneObject> hero);
};

// Buttons over the back hero slots of the preview, each of which brings its hero to the front.
class UI_ButtonsHeroInStageScene : public Singleton<UI_ButtonsHeroInStageScene> {
public:
    std::vector<Ref<class Button>> Buttons; // button k - 1 serves hero slot k

    void Init(const std::vector<Ref<SceneObject>>& transforms, const std::map<int, std::string>& hids);
    void UpdateButtons(const std::map<int, std::string>& hids);
    void LockButtons(bool bLock);
    void LockButtonsAndRelease(float delay);

private:
    void BindSwitch(int key, const std::string& hid);
    Routine Release(float delay);
};
