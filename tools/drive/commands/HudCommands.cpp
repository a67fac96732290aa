// Brings up the parts of the HUD that a fight shows only now and then.
#include "drive/Command.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/scene/Scenes.h"
#include "game/battle/entities/buffs/DebuffIndicator.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/manager/BonusBox.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/loot/ItemBoxBonusStage.h"
#include "game/battle/skills/Skills.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/UI_Gauge.h"

namespace {

// The supporter deals its own offer, the sub-skills that it levels up at the levels that the hero holds, and no sample.
void DealSupporterCards(JPopupMgr& popups) {
    std::vector<std::string> offered;
    std::vector<int> held;
    Skills::Instance->GetSupporterSkillDicSEnableLevelup(offered, held, 0, false, false);
    popups.MakeSkillLevelupPopupForSupporter(offered, held, {});
}

void DealCards(Driver& driver, const ScriptLine& line) {
    const std::vector<std::string> sids = {"7701", "7101", "7802", "7705", "7104", "7715"};
    const std::vector<int> levels(sids.size());
    JPopupMgr& popups = *JPopupMgr::Instance;
    const std::string kind = line.Text(0);
    if (kind == "first")
        popups.MakeSkillSelectPopup(sids, levels, true, false, true, false);
    else if (kind == "elite")
        popups.MakeSkillSelectPopupWithClear(sids, levels, true, false, true, false);
    else if (kind == "multi")
        popups.MakeSkillSelectAbyssPopup(sids, levels, 2, true, false, false);
    else if (kind == "supporter")
        DealSupporterCards(popups);
    else if (kind == "joystick")
        popups.MakeJoystickSelectPopup(false);
    else
        Fail("there is no choice of cards called {0}", kind);
    driver.RunSeconds(2.6f);
}

void ShowBossGauge(Driver& driver, const ScriptLine&) {
    UI_Game& hud = *UI_Game::Instance;
    hud.BossGauge->Object().SetActive(true);
    hud.SetBossHp(700, 1000);
    hud.SetBossName("", "최종 보스", false);
    hud.SetBossLevel(7);
    hud.SetBossAttribute(true, "fire");
    hud.SetBossFuryTimer(true, 12.5f);
    hud.SetTimer(25, false);
    hud.BossGauge->DebuffIndicator->AddDebuff(Entity::BuffType::weakness, 3);
    GameMgr::Instance->Hero->AddExp(800);
    driver.RunSeconds(0.7f);
}

void FellHero(Driver& driver, const ScriptLine&) {
    // Whatever kept it from harm, as the tower's high start does, is over.
    JGamePlay::Instance->IsDontDamaged = Entity::GameTest::DontDamaged = false;
    GameMgr::Instance->Hero->KillByTimeOut();
    driver.RunSeconds(0.1f);
}

// Nodes are then picked for the player on normal difficulty, portals taken by themselves, and the loading screen
// tells of the next floor.
void PlayOnByItself(Driver&, const ScriptLine& line) {
    const std::string mode = line.Text(0);
    if (mode != "on" && mode != "off") Fail("say on or off, not {0}", mode);
    JGamePlay::Instance->IsSkipStageSelect = JGamePlay::Instance->IsAutoNextPlay = mode == "on";
}

// The merchant of a merchant stage, who opens his shop as soon as the hero reaches him.
void CallMerchant(Driver& driver, const ScriptLine&) {
    constexpr const char* Merchant = "20502";
    if (!GameMgr::Instance || !Root_Monster::Instance) Fail("the merchant comes only to a battle");
    const Ref<SceneObject> holder = SceneObject::Create(Merchant, Root_Monster::Root);
    holder->SetPosition(GameMgr::Instance->Hero->GetPos() + Vec3{0.5f, 0});
    const Ref<JEnemy> merchant = EnemyFactory::MakeEnemy(Merchant, Root_Monster::Root, holder);
    Root_Monster::Instance->InitEnemyFromTransform(holder, 1, 1, false);
    merchant->StartAction();
    // Foes about may knock the hero out of his welcome: he keeps beside it while he sets out his wares.
    for (int frame = RoundToInt(1.5f * Time::FramesPerSecond); frame > 0; --frame) {
        holder->SetPosition(GameMgr::Instance->Hero->GetPos() + Vec3{0.5f, 0});
        driver.RunFrames();
    }
}

// The treasure box that a boss leaves, dropped now onto the hero.
void DropTreasureBox(Driver& driver, const ScriptLine&) {
    if (!GameMgr::Instance) Fail("a treasure box drops only in a battle");
    DropBonusBox(*GameMgr::Instance);
    const Ref<ItemBoxBonusStage> box = Scenes::FindComponent<ItemBoxBonusStage>();
    if (!box) Fail("no treasure box dropped");
    const Vec3 hero = GameMgr::Instance->Hero->GetPos();
    box->OrgY = hero.Y;
    box->SetPosition(hero + Vec3{0, 1});
    driver.RunSeconds(2);
}

} // namespace

DRIVER_COMMAND("bonus-box", "", 0, 0, DropTreasureBox);
DRIVER_COMMAND("merchant", "", 0, 0, CallMerchant);
DRIVER_COMMAND("cards", "first|elite|multi|supporter|joystick", 1, 1, DealCards);
DRIVER_COMMAND("boss-gauge", "", 0, 0, ShowBossGauge);
DRIVER_COMMAND("hero-falls", "", 0, 0, FellHero);
DRIVER_COMMAND("play-on", "on|off", 1, 1, PlayOnByItself);
