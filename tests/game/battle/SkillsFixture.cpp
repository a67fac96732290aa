/*
 * Sets up a hero and the skill system without loading the battle scene, for tests that drive
 * single skills. The managers come first, then the skill controller, the game manager and the
 * hero, and some frames run once all are there. Tests then pick a mode with Play() and add skills
 * with Learn().
 */
#include "game/battle/SkillsFixture.h"

#include "engine/templates/Templates.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/figures/SpineRenderer.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/ui/popups/JPopupMgr.h"

SkillsFixture::SkillsFixture() {
    User().Level = 99;
    Add<JEventData>();
    Add<LimitedEventData>();
    Add<JGamePlay>();
    Add<BattleDataMgr>();
    Add<JDungeonData>();
    Add<AbyssData>();
    Add<BossBattleData>();
    Add<DodgeData>();
    Add<JPopupMgr>();
    Instantiate(Templates::Load("UI/InGame/skill_controller"));
    // Disabled, so that it can be reached through Instance without running a battle.
    Add<GameMgr>()->SetEnabled(false);

    const Ref<SceneObject> holder = Spawn(R"(
        <object>
          <object name="reach" layer="HeroItemBody"><CircleCollider Radius="0.4" IsTrigger="true"/></object>
          <skeleton name="spine" data="Char/Hero/lumen"><SpineRenderer LockRotation="true"/><CharInfo/></skeleton>
        </object>)");
    Game().Hero = Instantiate(Templates::Load<JHero>("Char/Hero/hero"), holder);
    TheHero().SetEnabled(false);
    // The body was spawned apart from the hero, so its parts are connected by hand.
    TheHero().charInfo = holder->FindInChildren<CharInfo>();
    TheHero().spineRenderer = holder->FindInChildren<SpineRenderer>();

    Instantiate(Templates::Load("Effect/GameEffect"));
    RunFrames();
}

void SkillsFixture::Play(BattleType mode) {
    BattleDataMgr::Instance->CurBattleType = mode;
}

// Skills are added in the order given, and an id listed twice is added twice.
void SkillsFixture::Learn(const Ids& sids) {
    for (const std::string& sid : sids)
        Book().AddSkill(sid);
}
