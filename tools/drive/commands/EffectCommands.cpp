// Puts every status effect on show in a battle: a row of slimes beside the hero, each under one effect.
#include "drive/Command.h"

#include "base/text/Format.h"
#include "engine/scene/Scenes.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/UI_TutorialInGame.h"
#include "game/ui/widgets/UI_Gauge.h"

namespace {

using Entity::BuffType;

// The last of them is a boss, whose effects show on the HUD's boss gauge.
void ShowStatusEffects(Driver& driver, const ScriptLine&) {
    constexpr const char* Slime = "10101";
    constexpr float Seconds = 30;
    // Clear of the blocks of the second wave's map.
    constexpr float Columns[] = {1.1f, 3.4f, 4.4f, 6.4f};
    const BuffType row[] = {BuffType::burning,     BuffType::poisoning, BuffType::stun,       BuffType::slow,
                            BuffType::slow_strong, BuffType::bleeding,  BuffType::lightening, BuffType::curse};
    if (!GameMgr::Instance || !Root_Monster::Instance) Fail("status effects are shown only in a battle");
    GameMgr& battle = *GameMgr::Instance;
    battle.StopMainSkill = battle.StopEnemySkill = true;
    // The first chapter's captions would cover the front row.
    for (const Ref<UI_TutorialInGame>& caption : Scenes::FindComponents<UI_TutorialInGame>())
        caption->Object().SetActive(false);
    UI_Game::Instance->BossGauge->Object().SetActive(true);
    UI_Game::Instance->SetBossHp(1000, 1000);

    const Vec3 hero = battle.Hero->GetPos();
    for (int i = 0; i < int(std::size(row)); ++i) {
        const Ref<SceneObject> holder = SceneObject::Create(Slime, Root_Monster::Root);
        holder->SetPosition(hero + Vec3{Columns[i % 4], i < 4 ? 0.8f : -0.6f});
        const Ref<JEnemy> slime = EnemyFactory::MakeEnemy(Slime, Root_Monster::Root, holder);
        Root_Monster::Instance->InitEnemyFromTransform(holder, 1, 1, false);
        slime->StartAction();
        slime->IsBoss = i == int(std::size(row)) - 1;
        driver.RunSeconds(0.8f);
        slime->state.ChangeStateForced(CharState::stopped);
        slime->SetMaxHp(1'000'000);
        slime->SetHp(slime->MaxHp());
        slime->Buff->AddBuff(row[i], Seconds, 10, 0, slime->IsBoss);
        if (slime->IsBoss)
            for (BuffType more : {BuffType::burning, BuffType::poisoning, BuffType::bleeding, BuffType::lightening})
                slime->Buff->AddBuff(more, Seconds, 10, 0, true);
    }
    battle.Hero->Buff->AddBuff(BuffType::cri_up, Seconds, 10);
    driver.RunSeconds(1.5f);
}

} // namespace

DRIVER_COMMAND("status-effects", "", 0, 0, ShowStatusEffects);
