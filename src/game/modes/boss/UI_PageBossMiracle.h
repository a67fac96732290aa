// The page of the miracle event's boss: one of six Cerberus hounds, the starts left, three rewards and the start. In
// the event's last days, once the starts are used up, a start costs stamina.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/modes/boss/UI_PageBossBattle.h"
#include "game/player/events/LimitedEvent.h"
#include "rules/modes/BossRules.h"

class Skeleton;
class UI_Mover;

class UI_PageBossMiracle : public UI_PageBossBattle {
public:
    static constexpr int BossKinds = BossRules::MiracleBossKinds;

    Ref<Text> TextTransGettableMaterial, TextTransLeftNumber, TextTransStart, TextTransBossName, TextTransEventTitie,
        TextTransEventDesc, TextTransEventDate, TextUseStamina, TextDataUseStaminaAmount;
    Ref<Button> ButtonStart, ButtonItemDesc1, ButtonItemDesc2, ButtonItemDesc3;
    Ref<SceneObject> ObjStemina, SlotPreview;
    Ref<UI_Mover> EffectStart;

    LimitedEvent EventType = LimitedEvent::miracle_drop;
    Ref<Skeleton> CurBoss;
    // The hound on show, from 1; the start fights it, whatever another boss page has chosen since.
    int BossKind = 1;
    OrderedMap<std::string, Ref<Skeleton>> DicBossAnims;
    bool IsLastRushHour = false;

    void InitTransText() override;
    void InitButtonCallback() override;
    void Init();
    void StartBattle();

    static int StartsLeft();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;
};
