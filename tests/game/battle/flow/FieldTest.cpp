// The field against the HUD: what a hero that stands where a wave starts sees of its foes, and reaches of an arena's
// boss.
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/hero/HeroController.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/controls/UI_SkillControlIcon.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/player/options/JOption.h"
#include "game/ui/JApp.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/UI_Gauge.h"

#include <algorithm>
#include <set>

namespace {

// What shows that a figure is there: the bar above it, whose top stands this far above its feet (the hero's, the
// highest), and as wide as the hero's.
constexpr float BarHeight = 1.5f, BarWidth = 0.88f;

Bounds FigureAt(Vec2 feet) {
    return {feet - Vec2(BarWidth / 2, 0), feet + Vec2(BarWidth / 2, BarHeight)};
}

// The portal's ring on the ground, and the sign above it.
Bounds PortalAt(Vec2 place) {
    return {place - Vec2(0.8f, 0.43f), place + Vec2(0.8f, 1.3f)};
}

// The windows of every shape that the game is played in: 4:3, 16:9 at three sizes, and 21:9.
constexpr Vec2Int Windows[] = {{1280, 720}, {960, 540}, {1680, 945}, {1680, 720}, {960, 720}};

// The cells of the map's floor that a figure may stand on.
std::vector<Vec2> WalkableCells(const GameMap& map) {
    const Tilemap& floor = *map.GetGroundBaseTilemap();
    std::vector<Vec2> cells;
    for (Vec2Int cell : floor.FilledCells())
        if (!map.IsNoVisitablePos(floor.CellCenter(cell))) cells.push_back(floor.CellCenter(cell).XY());
    return cells;
}

class FieldTest : public BattleTest {
protected:
    // The screen's areas, in pixels from the bottom left, that the HUD covers in a fight with the most boxes: the
    // pause button, the level's bar, the boss's gauge and name, the tallest column of tallies (the dimension's), the
    // extra skills' buttons, and the special skills' row. (The stick at rest is
    // faint, and a finger takes it where it likes.)
    std::vector<Bounds> HudAreas() {
        UI_Game& hud = *UI_Game::Instance;
        hud.SetTimer(60, false);
        for (const Ref<Text>& tally : {hud.TextDodgeScore, hud.TextTransMonster, hud.TextTransKilledMonster})
            tally->Object().Parent()->SetActive(true);
        hud.TextWave->Object().Parent()->SetActive(false);
        hud.BossGauge->Object().SetActive(true);
        Skills::Instance->AddSkill(Skill_Extra::DashId);
        Skills::Instance->AddSkill(Skill_Extra::HowlId);
        RunFrames(2);
        std::vector<Bounds> areas;
        const auto add = [&](SceneObject& object) {
            const View view = Camera::MainView();
            const Bounds world = object.Rect().WorldBounds();
            areas.push_back({view.WorldToScreen(world.Min), view.WorldToScreen(world.Max)});
        };
        add(hud.ButtonPause->Object());
        add(*hud.Object().Find("Growth"));
        add(hud.BossGauge->Object());
        add(hud.BossNameText->Object());
        for (const Ref<SceneObject>& plate : hud.Object().Find("Tallies")->Children())
            if (plate->IsActive()) add(*plate);
        for (const Ref<UI_SkillControlIcon>& button : UI_Root::Root->FindAllInChildren<UI_SkillControlIcon>())
            add(button->Object());
        add(*hud.Object().Find("SpecialSkills"));
        return areas;
    }

    // Runs the check in a window of each shape, with the stick on either side, and the HUD measured there.
    template <class Check>
    void InEveryWindow(Check check) {
        for (const Vec2Int window : Windows)
            for (const bool isStickLeft : {true, false}) {
                SCOPED_TRACE(
                    Format("{0}x{1}, the stick on the {2}", window.X, window.Y, isStickLeft ? "left" : "right"));
                Screen::SetSize(window.X, window.Y);
                RunFrames(2);
                // The maps looked at take the battle map's place as they come and go, which leaves the camera without
                // a region to measure anew: its view is measured here.
                CameraMain::Instance->UpdateCamSize();
                HoldTheStickOnTheLeft(isStickLeft);
                const std::vector<Bounds> hud = HudAreas();
                ASSERT_EQ(hud.size(), 12u);
                check(hud);
            }
    }

    // The stick on the left and the buttons on the right, as a new player has them, or the other way round.
    static void HoldTheStickOnTheLeft(bool isLeft) {
        OptionData& option = JOption::Instance->Option;
        const float width = Common::JApp::GetRealWidth(), stick = OptionData().joystickPosition.X;
        option.joystickLeft = isLeft;
        option.joystickPosition.X = isLeft ? stick : width - stick;
        option.skillPositionList = {JOption::DefaultSkillPos_1, JOption::DefaultSkillPos_2};
        if (!isLeft)
            for (Vec2& place : option.skillPositionList)
                place.X = -width - place.X;
        HeroController::Instance->Refresh();
        for (const Ref<UI_SkillControlIcon>& button : UI_Root::Root->FindAllInChildren<UI_SkillControlIcon>())
            button->Refresh();
    }

    // Where the battle camera stands over a hero at that point of the map: as near as the map's corners let it.
    static Vec2 CameraOver(const GameMap& map, Vec2 point) {
        const Vec2 half{CameraMain::Instance->CamWidth / 200, CameraMain::Instance->CamHeight / 200};
        const auto clamp = [](float value, float low, float high) {
            return low < high ? Clamp(value, low, high) : (low + high) / 2;
        };
        return {clamp(point.X, map.minX->Position().X + half.X, map.maxX->Position().X - half.X),
                clamp(point.Y, map.minY->Position().Y + half.Y, map.maxY->Position().Y - half.Y)};
    }

    // Whether a figure shows whole on the screen and clear of every area of the HUD, with the camera there.
    static bool ShowsClear(const Bounds& figure, Vec2 cameraAt, const std::vector<Bounds>& hud) {
        const View view{cameraAt, CameraMain::Instance->Camera->OrthographicSize, Vec2(Screen::Size())};
        const Bounds pixels{view.WorldToScreen(figure.Min), view.WorldToScreen(figure.Max)};
        const Bounds screen{{0, 0}, view.PixelSize};
        if (!screen.Contains(pixels.Min) || !screen.Contains(pixels.Max)) return false;
        return std::none_of(hud.begin(), hud.end(), [&](const Bounds& area) { return area.Overlaps(pixels); });
    }
};

// Each map of the content once for every floor that the maps lay: the maps whose corners and walkable cells are the
// same (the same plan, turned the same way) count as one.
const std::vector<std::string>& MapsOfEveryFloor() {
    static std::vector<std::string> maps;
    if (!maps.empty()) return maps;
    std::set<std::string> floors;
    for (const std::string& file : Assets::List("templates/Map/", ".xml")) {
        const std::string path = file.substr(std::string_view("templates/").size(), file.size() - 14);
        // The hand-drawn glade of the tests and of the control settings' preview is no battle's floor.
        if (path == "Map/base" || path == "Map/glade" || path == "Map/sample") continue;
        const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(path));
        std::string floor;
        for (const Ref<SceneObject>& corner : {map->minX, map->maxX, map->minY, map->maxY})
            floor += Format("{0} {1} ", corner->Position().X, corner->Position().Y);
        for (Vec2 cell : WalkableCells(*map))
            floor += Format("{0} {1} ", cell.X, cell.Y);
        if (floors.insert(floor).second) maps.push_back(path);
        DestroyNow(map->Object());
    }
    return maps;
}

// A hero can walk where the camera shows each cell of every floor, and a figure on it with its bar, clear of the HUD:
// the camera follows the hero within the map's corners, so these lie far enough past the floor on every side. The
// portal too comes clear of the HUD on the way to it, though on a floor much wider than the view it is out of sight,
// or under a button, from its far ends.
TEST_F(FieldTest, EveryCellAndPortalOfEveryFloorCanBeSeenClearOfTheHud) {
    StartFight();
    const std::vector<std::string>& maps = MapsOfEveryFloor();
    ASSERT_GE(maps.size(), 30u);
    InEveryWindow([&](const std::vector<Bounds>& hud) {
        for (const std::string& path : maps) {
            SCOPED_TRACE(path);
            const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(path));
            const std::vector<Vec2> cells = WalkableCells(*map);
            std::vector<Vec2> stands;
            for (Vec2 hero : cells)
                stands.push_back(CameraOver(*map, hero));
            int hidden = 0;
            Vec2 first;
            for (Vec2 feet : cells) {
                const auto showsFrom = [&](Vec2 at) { return ShowsClear(FigureAt(feet), at, hud); };
                const bool seen =
                    showsFrom(CameraOver(*map, feet)) || std::any_of(stands.begin(), stands.end(), showsFrom);
                if (!seen && !hidden++) first = feet;
            }
            EXPECT_EQ(hidden, 0) << "cells never seen clear of the HUD, the first at " << first.X << " " << first.Y;
            const Bounds portal = PortalAt(map->PortalPos->Position().XY());
            EXPECT_TRUE(std::any_of(stands.begin(), stands.end(), [&](Vec2 at) { return ShowsClear(portal, at, hud); }))
                << "the portal never shows clear of the HUD";
            DestroyNow(map->Object());
        }
    });
}

// Every boss arena of the content: the chapters' and the events' on every difficulty (a map numbered 2CC99NN, in the
// hard folders too, which hell, the abyss, the elite battles and the endless tower fight on), and the boss battles'.
const std::vector<std::string>& BossArenas() {
    static std::vector<std::string> maps;
    if (!maps.empty()) return maps;
    for (const std::string& file : Assets::List("templates/Map/", ".xml")) {
        const std::string path = file.substr(std::string_view("templates/").size(), file.size() - 14);
        const std::string number = path.substr(path.rfind('/') + 1);
        if (number.size() == 7 && number[0] == '2' && number.substr(3, 2) == "99") maps.push_back(path);
    }
    for (const char* path : {"Map/Boss_battle_double/arena_1", "Map/Boss_battle_double/arena_2",
                             "Map/Boss_battle_double/arena_3", "Map/Worldboss/bass_worldboss Variant"})
        maps.push_back(path);
    return maps;
}

// A hero that stands still where an arena starts shoots its boss with the first main shot, and sees it clear of the
// HUD, before the boss has wandered anywhere.
TEST_F(FieldTest, AHeroStandingAtAnArenasStartReachesAndSeesItsBoss) {
    StartFight();
    const float reach = Tables::GetAsFloatSkill(Skills::DefaultMainSkillId, "range", 1);
    ASSERT_GT(reach, 0);
    const std::vector<std::string>& arenas = BossArenas();
    ASSERT_GE(arenas.size(), 70u);
    ASSERT_GE(std::count_if(arenas.begin(), arenas.end(),
                            [](const std::string& path) { return path.find("_h/") != std::string::npos; }),
              30);
    InEveryWindow([&](const std::vector<Bounds>& hud) {
        for (const std::string& path : arenas) {
            SCOPED_TRACE(path);
            const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(path));
            const Vec2 start = map->StartPos->Position().XY();
            const Vec2 cameraAt = CameraOver(*map, start);
            const std::vector<Ref<SceneObject>> bosses = map->Object().Find("enemies")->Children();
            ASSERT_FALSE(bosses.empty());
            for (const Ref<SceneObject>& boss : bosses) {
                const Vec2 at = boss->Position().XY();
                EXPECT_LE(Distance(start, at), reach) << boss->Name;
                EXPECT_TRUE(ShowsClear(FigureAt(at), cameraAt, hud)) << boss->Name << " at " << at.X << " " << at.Y;
            }
            DestroyNow(map->Object());
        }
    });
}

// Where a boss's walks may end, wherever the camera stands, shows a figure clear of the HUD: its corners and the
// middles of its sides, in every window and with the stick on either side.
TEST_F(FieldTest, ABossWalksOnlyWhereTheViewShowsItClearOfTheHud) {
    StartFight();
    InEveryWindow([&](const std::vector<Bounds>& hud) {
        for (const Vec2 cameraAt : {Vec2(0, 0), Vec2(-3.2f, -0.3f), Vec2(5, 2)}) {
            CameraMain::Instance->SetPosDirtectly(Vec3(cameraAt, 0));
            const Bounds clear = CameraMain::Instance->ClearOfHud();
            const Vec2 middle = clear.Center();
            for (const Vec2 feet :
                 {clear.Min, clear.Max, Vec2(clear.Min.X, clear.Max.Y), Vec2(clear.Max.X, clear.Min.Y),
                  Vec2(middle.X, clear.Max.Y), Vec2(middle.X, clear.Min.Y), Vec2(clear.Min.X, middle.Y),
                  Vec2(clear.Max.X, middle.Y)})
                EXPECT_TRUE(ShowsClear(FigureAt(feet), cameraAt, hud)) << feet.X << " " << feet.Y;
        }
    });
}

// Every foe of a wave first stands where a hero on the start sees it clear of the HUD, before anyone has moved: the
// foes the map places and, in the endless tower, the spawn points, which give up their first foes at once. (The
// dimension's points take foes in over its whole fight, as the hero roams its wide rift, and the bench's crowded floor
// is no one's battle.)
TEST_F(FieldTest, AHeroStandingAtAWavesStartSeesEveryFoeClearOfTheHud) {
    StartFight();
    std::vector<std::string> maps;
    for (const std::string& file : Assets::List("templates/Map/", ".xml")) {
        const std::string path = file.substr(std::string_view("templates/").size(), file.size() - 14);
        if (path == "Map/base" || path == "Map/glade" || path == "Map/sample") continue;
        if (path.starts_with("Map/Dimension/")) continue;
        maps.push_back(path);
    }
    ASSERT_GE(maps.size(), 300u);
    InEveryWindow([&](const std::vector<Bounds>& hud) {
        int foes = 0;
        for (const std::string& path : maps) {
            SCOPED_TRACE(path);
            const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(path));
            const Vec2 cameraAt = CameraOver(*map, map->StartPos->Position().XY());
            for (const Ref<SceneObject>& foe : map->Object().Find("enemies")->Children()) {
                ++foes;
                const Vec2 at = foe->Position().XY();
                EXPECT_TRUE(ShowsClear(FigureAt(at), cameraAt, hud)) << foe->Name << " at " << at.X << " " << at.Y;
            }
            DestroyNow(map->Object());
        }
        EXPECT_GE(foes, 2000);
    });
}

// The snow arena of the Christmas stage, fought as a wave is: a hero that does not move shoots Old Stump down.
TEST_F(FieldTest, AHeroThatStandsStillOnTheSnowArenaShootsOldStumpDown) {
    const std::string scene = *Assets::Read("scenes/Game3.xml");
    AddAsset("scenes/Game3.xml", scene.substr(0, Min(scene.find("<object name=\"TestMap\""), scene.rfind("</scene>"))) +
                                     R"(<object name="TestMap" base="Map/Event_1_N/2009901"/></scene>)");
    StartFight();
    Hero().SetMaxHp(1'000'000'000);
    Hero().SetHp(Hero().MaxHp());
    ASSERT_EQ(Game().Enemies.size(), 1u);
    const Ref<JEnemy> stump = Game().Enemies.front();
    ASSERT_EQ(stump->Eid, "2019902");
    EXPECT_TRUE(RunUntil([&] { return !stump->IsAlive(); }, 40));
    EXPECT_GT(Hero().FireCount, 0);
}

} // namespace
