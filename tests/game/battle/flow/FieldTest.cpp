// The field against the HUD: what a hero that stands where an arena starts sees and reaches of its boss.
#include "base/math/Numeric.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/BattleTest.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/controls/UI_SkillControlIcon.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/ui/UI_Root.h"

#include <algorithm>

namespace {

// A figure's bar, which is what shows that it is there, stands this far above its feet: the hero's, the highest.
constexpr float BarHeight = 1.3f;

class FieldTest : public BattleTest {
protected:
    // The screen's areas, in pixels from the bottom left, that the HUD covers in a fight with the most boxes: the
    // pause button, the level's bar, the gold's, wave's and timer's boxes and the extra skills' buttons.
    std::vector<Bounds> HudAreas() {
        UI_Game::Instance->SetTimer(60, false);
        Skills::Instance->AddSkill(Skill_Extra::DashId);
        Skills::Instance->AddSkill(Skill_Extra::HowlId);
        RunFrames(2);
        std::vector<Bounds> areas;
        const auto add = [&](SceneObject& object) {
            const View view = Camera::MainView();
            const Bounds world = object.Rect().WorldBounds();
            areas.push_back({view.WorldToScreen(world.Min), view.WorldToScreen(world.Max)});
        };
        SceneObject& hud = UI_Game::Instance->Object();
        add(UI_Game::Instance->ButtonPause->Object());
        add(*hud.Find("Growth"));
        for (const Ref<SceneObject>& plate : hud.Find("Tallies")->Children())
            if (plate->IsActive()) add(*plate);
        for (const Ref<UI_SkillControlIcon>& button : UI_Root::Root->FindAllInChildren<UI_SkillControlIcon>())
            add(button->Object());
        return areas;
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

    // Whether a point of the world shows on the screen clear of every area of the HUD, with the camera there.
    static bool ShowsClear(Vec2 point, Vec2 cameraAt, const std::vector<Bounds>& hud) {
        const View view{cameraAt, CameraMain::Instance->Camera->OrthographicSize};
        const Vec2 pixel = view.WorldToScreen(point);
        if (!Bounds{{0, 0}, view.PixelSize}.Contains(pixel)) return false;
        return std::none_of(hud.begin(), hud.end(), [&](const Bounds& area) { return area.Contains(pixel); });
    }
};

// A floor of each plan up to 14 units wide: a chapter's small and medium ones, its rest, the bonus room, the arenas
// and the Christmas and jewel stages'. The wider ones (the large, the long walk, the grand arena, the tower's large and
// the dimension) keep their portal clear of the stick instead, and their last column may pass behind the buttons.
const char* const Plans[] = {"Chapter1/2010101", "Chapter1/2010201", "Chapter1/2010302", "Chapter1/2011001",
                             "Bonus/2001301",    "Chapter1/2019901", "Chapter1/2019902", "Chapter1/2019903",
                             "Chapter2/2029901", "Chapter7/2079901", "Event_1/2000101",  "Event_Gems/2000201"};

// The camera follows the hero to the corners of its region and to the middles of its edges, and from one of them each
// cell of the floor that a figure may walk shows, with the bar above it, clear of the HUD.
TEST_F(FieldTest, EveryCellOfTheFloorCanBeSeenClearOfTheHud) {
    StartFight();
    const std::vector<Bounds> hud = HudAreas();
    for (const char* path : Plans) {
        SCOPED_TRACE(path);
        const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(std::string("Map/") + path));
        const Vec2 low = CameraOver(*map, {-1000, -1000}), high = CameraOver(*map, {1000, 1000});
        std::vector<Vec2> stands;
        for (float x : {low.X, (low.X + high.X) / 2, high.X})
            for (float y : {low.Y, (low.Y + high.Y) / 2, high.Y})
                stands.push_back({x, y});
        const Tilemap& floor = *map->GetGroundBaseTilemap();
        int hidden = 0;
        Vec2 first;
        for (Vec2Int cell : floor.FilledCells()) {
            const Vec2 feet = floor.CellCenter(cell).XY(), bar = feet + Vec2(0, BarHeight);
            if (map->IsNoVisitablePos(floor.CellCenter(cell))) continue;
            const bool seen = std::any_of(stands.begin(), stands.end(), [&](Vec2 at) {
                return ShowsClear(feet, at, hud) && ShowsClear(bar, at, hud);
            });
            if (!seen && !hidden++) first = feet;
        }
        EXPECT_EQ(hidden, 0) << "cells never seen clear of the HUD, the first at " << first.X << " " << first.Y;
        DestroyNow(map->Object());
    }
}

// A hero that stands still where an arena starts shoots its boss with the first main shot, and sees it clear of the
// HUD, before the boss has wandered anywhere.
TEST_F(FieldTest, AHeroStandingAtAnArenasStartReachesAndSeesItsBoss) {
    StartFight();
    const std::vector<Bounds> hud = HudAreas();
    ASSERT_EQ(hud.size(), 7u);
    const float reach = Tables::GetAsFloatSkill(Skills::DefaultMainSkillId, "range", 1);
    ASSERT_GT(reach, 0);
    for (const char* path :
         {"Chapter1/2019901", "Chapter1/2019902", "Chapter1/2019903", "Chapter2/2029901", "Chapter7/2079901",
          "Chapter16/2169901", "Event_1_N/2009901", "Event_Gems_N/2009901", "Chapter99/2999902",
          "Boss_battle_double/arena_1", "Worldboss/bass_worldboss Variant", "Event_halloween/2009905"}) {
        SCOPED_TRACE(path);
        const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(std::string("Map/") + path));
        const Vec2 start = map->StartPos->Position().XY();
        const Vec2 cameraAt = CameraOver(*map, start);
        const std::vector<Ref<SceneObject>> bosses = map->Object().Find("enemies")->Children();
        ASSERT_FALSE(bosses.empty());
        for (const Ref<SceneObject>& boss : bosses) {
            const Vec2 at = boss->Position().XY();
            EXPECT_LE(Distance(start, at), reach) << boss->Name;
            EXPECT_TRUE(ShowsClear(at, cameraAt, hud)) << boss->Name << " at " << at.X << " " << at.Y;
        }
        DestroyNow(map->Object());
    }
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
