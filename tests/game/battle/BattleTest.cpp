/*
 * Builds a signed-in player with a chapter run and a glade to fight on, then drives the real
 * battle scene frame by frame. The constructor prepares a default stage and map, so a test can go
 * straight to StartFight(). A test that wants others calls BeginStage() or PlaceOnMap() before the
 * scene is loaded. Enemies are spawned after that, as they are put under the scene's monster root.
 */
#include "game/battle/BattleTest.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/pets/PetData.h"
#include "game/player/skills/JSkillData.h"
#include "game/store/JPurchase.h"

namespace {

// Stands in for a launcher that the content lacks.
constexpr const char* PlainShot = R"(<object><MissileOption/>
    <object><RigidBody/><CircleCollider Radius="0.1"/><CircleCollider Radius="0.2" IsTrigger="true"/>
      <Missile Speed="12" AliveTime="2" IsMainSkill="true" Sid="7500"/></object></object>)";

// Gives each manager an object of its own, created in the order of the list.
template <class... Managers>
void AddManagers() {
    (SceneObject::Create("manager")->AddComponent<Managers>(), ...);
}

} // namespace

BattleTest::BattleTest() {
    // The battle brings its own.
    DestroyNow(BookingMgr::Instance->Object());
    AddManagers<JEquipmentData, PetData, CostumeData, JSkillData, JMailData, JEventData, LimitedEventData,
                LumenPassData, JPurchase, JGamePlay, BattleDataMgr, JDungeonData, AbyssData, BossBattleData,
                InfiniteData, DodgeData>();
    JUser::Instance->Level = 1;
    for (const char* launcher : {"Missile/Main/lumen_arrow", "Missile/Skill/howl", "Missile/Skill/dash"})
        if (!Templates::Exists(launcher)) AddAsset(Format("templates/{0}.xml", launcher), PlainShot);
    SignIn();
    BeginStage();
    PlaceOnMap("");
}

// With MapFloors at 3, node 0 is normal and cleared, node 1 has the given type and is played next,
// and node 2 is the boss. With 5, nodes 0 to 2 are cleared and node 3 is next. MapFloors is read
// here, so a test that changes it must call this again.
void BattleTest::BeginStage(std::string_view waves, DungeonType type) {
    JDungeonData& run = *JDungeonData::Instance;
    run.Clear();
    DungeonNodes nodes;
    std::vector<int> cleared;
    for (int idx = 0; idx < MapFloors; ++idx) {
        const bool isLast = idx == MapFloors - 1;
        nodes.push_back(
            MakeShared<DungeonNode>(DungeonNode{.idx = idx,
                                                .depth = idx,
                                                .neighbor = isLast ? std::vector<int>{} : std::vector<int>{idx + 1},
                                                .type = isLast                 ? DungeonType::boss
                                                        : idx == MapFloors - 2 ? type
                                                                               : DungeonType::normal,
                                                .path_idxes = isLast ? std::vector<int>{} : std::vector<int>{0}}));
        if (idx < MapFloors - 2) cleared.push_back(idx);
    }
    run.Create(nodes);
    run.Cleared = cleared;
    // Brings the hit points up to date before they are read for the run two lines below.
    JGamePlay::Instance->UpdateValues();
    run.Lv = 1;
    run.Hp = JGamePlay::Instance->volatilityHp;
    run.SaveWithStart(1, run.Hp, JGamePlay::SkipsStageSelect());
    run.CurStageWaveInfo = MakeShared<Common::StageWaveInfo>();
    // Each part between commas becomes one wave: "1, 2 elite, boss" makes three, parsed from "1",
    // "2 elite" and "boss".
    for (const std::string& wave : Split(waves, ','))
        ParseField(run.CurStageWaveInfo->Waves.emplace_back(), Trim(wave));
}

// Replaces the scene asset, so it works on the next load and not on a battle that is already
// running.
void BattleTest::PlaceOnMap(std::string_view placements) {
    // A map that stands in the scene is used in place of the wave's own.
    const std::string scene = *Assets::Read("scenes/Game3.xml");
    const std::string map = Format(
        R"(<object name="TestMap" base="Map/glade"><edit target="enemies">{0}</edit></object></scene>)", placements);
    // The scene is cut at an earlier TestMap if it has one, else at its closing tag, and the new
    // map brings that tag back. A second call therefore replaces the first map. When find() sees
    // none, it returns the largest possible position, so Min picks the closing tag.
    AddAsset("scenes/Game3.xml",
             scene.substr(0, Min(scene.find("<object name=\"TestMap\""), scene.rfind("</scene>"))) + map);
}

void BattleTest::LoadBattle() {
    Scenes::Load("Game3");
    RunFrames();
    // The manager comes with the scene, so its Instance is tested before it is used.
    if (!RunUntil([] { return GameMgr::Instance && Game().DonePrepare; })) Fail("the battle was not set up");
}

void BattleTest::StartFight() {
    LoadBattle();
    Game().IsClear = false;
    Game().State.ChangeStateForced(GameState::start);
    // The comparison relies on the order of CharState: the states after `stopped` count as the
    // hero having appeared.
    if (!RunUntil([] { return Game().IsWaveStart && Hero().state.GetState() > CharState::stopped; }))
        Fail("the hero did not appear");
}

// The figure goes under the path that the enemy's own row names, so the enemy is then made the
// usual way. A template that exists is left as it is.
void BattleTest::EnsureFigure(const std::string& eid) {
    const std::string path = Tables::GetAsString("enemy", eid, "res");
    if (!Templates::Exists(path))
        AddAsset(Format("templates/{0}.xml", path),
                 Format(R"(<skeleton base="{0}"/>)", Tables::GetAsString("enemy", Slime, "res")));
}

// The figure must exist before the enemy is made, and the holder must be in place before the enemy
// is set up from it. The action starts last, on an enemy that is complete.
Ref<JEnemy> BattleTest::SpawnEnemy(const std::string& eid, Vec2 position) {
    EnsureFigure(eid);
    const Ref<SceneObject> holder = SceneObject::Create(eid, Root_Monster::Root);
    holder->SetPosition(position);
    const Ref<JEnemy> enemy = EnemyFactory::MakeEnemy(eid, Root_Monster::Root, holder);
    Root_Monster::Instance->InitEnemyFromTransform(holder, 1, 1, false);
    enemy->StartAction();
    return enemy;
}

void BattleTest::ExpectTheReminderClearOf(const JSimpleMessage& toast, const std::string& text,
                                          const std::vector<Ref<SceneObject>>& parts) {
    for (const int width : {1280, 960, 1680}) {
        // Each showing finds the line anew, so the first after a change of size is the one to measure.
        if (width != Screen::Width()) {
            Screen::SetSize(width, 720);
            RunSeconds(8);
        }
        ASSERT_TRUE(toast.ImageBox->Object().IsActive()) << width;
        EXPECT_EQ(toast.TextMessage->GetText(), text) << width;
        const Bounds line = toast.ImageBox->Rect().WorldBounds();
        EXPECT_NEAR(line.Center().Y, toast.Rect().WorldBounds().Center().Y, 1e-3) << width;
        for (const Ref<SceneObject>& part : parts)
            EXPECT_FALSE(line.Overlaps(part->Rect().WorldBounds())) << width << " " << part->Name;
    }
}

// May be called before the battle is loaded: a missing manager counts as not being in the state.
bool BattleTest::RunUntilState(GameState state, float seconds) {
    return RunUntil([&] { return GameMgr::Instance && Game().State.GetState() == state; }, seconds);
}
