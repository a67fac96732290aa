/*
 * Steers the hero by weighing nine key combinations at each decision and holding the cheapest.
 * Destination picks where to go, NextWaypoint turns that into the next step around barred cells,
 * and WatchThreats must refresh the missiles before Danger rates a move against them. Steer may
 * overrule the result and make the hero stand, when it is stuck or the fight has stalled. Hold
 * turns the outcome into key events. The counters and last seen positions carry over between
 * decisions, so Steer has to be called steadily.
 */
#include "drive/autoplay/Pilot.h"

#include "base/Log.h"
#include "base/text/Format.h"

#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/tilemap/Tilemap.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/loot/ItemBoxBonusStage.h"

#include <algorithm>
#include <map>

namespace {

using Entity::GameConstant;

// Standing still comes first, and since only a strictly lower cost replaces the best, it wins a
// tie.
constexpr Vec2Int Moves[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// Seconds ahead at which Danger samples a move.
constexpr float Foresight[] = {0.1f, 0.25f, 0.4f, 0.6f};
constexpr float WalkingSpeed = 3, ThreatRange = 4, HeroRadius = 0.34f, PersonalSpace = 1.2f;
// How much a step away from where it wants to go weighs against a hit.
constexpr float DetourCost = 0.4f;

// The keys are slanted to the map's diagonals.
Vec2 DirectionOf(Vec2Int keys) {
    // Keys right and up give (1, 0.5), which normalizes to about (0.89, 0.45).
    return Vec2(float(keys.X), float(keys.Y) / 2).Normalized();
}

bool IsFree(Vec2 point) {
    return !GameMap::Instance->IsNoVisitablePos(point);
}

// The next point on a shortest walk, or the goal itself when it is near or cannot be reached.
Vec2 NextWaypoint(Vec2 from, Vec2 goal) {
    constexpr size_t MostCells = 3000;
    const Tilemap& grid = *GameMap::Instance->NoVisitableTilemap;
    const Vec2Int start = grid.WorldToCell(from);
    // The search spreads breadth first from the goal back to the hero, so the cell from which it
    // touches the start is already the next one to walk to, and no path has to be traced back.
    std::vector<Vec2Int> frontier{grid.WorldToCell(goal)};
    std::map<std::pair<int, int>, bool> seen;
    for (size_t i = 0; i < frontier.size() && i < MostCells && frontier[0] != start; ++i) {
        for (Vec2Int step : {Vec2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Vec2Int cell = frontier[i] + step;
            // The start is recognized before the test for free floor, so a hero on a barred cell
            // still finds its way out. At i == 0 the goal lies in the neighbouring cell, and its
            // exact place serves better than the cell's center.
            if (cell == start) return i == 0 ? goal : grid.CellCenter(frontier[i]).XY();
            const bool isNew = seen.emplace(std::pair(cell.X, cell.Y), true).second;
            if (isNew && IsFree(grid.CellCenter(cell).XY())) frontier.push_back(cell);
        }
    }
    return goal;
}

// Decisions: how long a hero may press on without getting anywhere, and how long it then stands.
constexpr int StuckDecisions = 30, RestDecisions = 12;
// Measured from stuckAt, which moves only once the hero has got farther than this from it, so slow
// progress adds up over several decisions.
constexpr float NoProgress = 0.05f;
// Decisions: how long dodging may go on without any enemy losing hit points, and how long the hero then stands to
// shoot.
constexpr int QuietDecisions = 150, StandDecisions = 45;

} // namespace

void Pilot::Steer() {
    Vec2Int keys = Decide();
    if (GameMgr::Instance && GameMgr::Instance->Hero && keys != Vec2Int{} && !isIdle) {
        const Vec2 here = GameMgr::Instance->Hero->GetPos().XY();
        if (IsFightStalled(*GameMgr::Instance->Hero)) {
            keys = {};
        } else if (restFor > 0) {
            --restFor;
            keys = {};
        } else if (Distance(here, stuckAt) > NoProgress) {
            stuckAt = here, stuckFor = 0;
        } else if (++stuckFor >= StuckDecisions) {
            restFor = RestDecisions, stuckFor = 0;
            keys = {};
        }
    }
    Hold(keys);
}

// Dodging that keeps the hero on the move keeps it from firing: a fight in which nobody has been hurt for a while goes
// on with the hero standing still, so that it shoots whatever stands in reach, even at the price of a blow.
bool Pilot::IsFightStalled(JHero& hero) {
    // Supporters are left out, as their hit points say nothing about the fight.
    int64_t hp = 0;
    for (const Ref<JEnemy>& enemy : GameMgr::Instance->Enemies)
        if (enemy && enemy->IsAlive() && !enemy->IsSupporter) hp += enemy->Hp();
    // Updated before the early returns, so that the next comparison is with the last call even
    // while the hero stands. A drop from 900 to 850 is a wound; newcomers that raise the sum can
    // mask one.
    const bool isWounded = hp < std::exchange(foesHp, hp);
    // A stand once begun runs its full count, whether or not an enemy is hurt meanwhile.
    if (standFor > 0) return --standFor, true;
    if (isWounded || hp == 0 || !hero.Target) {
        quietFor = 0;
        return false;
    }
    if (++quietFor < QuietDecisions) return false;
    quietFor = 0, standFor = StandDecisions;
    Log::Info(Format("autoplay stands to shoot, the enemies having {0} hp", hp));
    return true;
}

Vec2Int Pilot::Decide() {
    if (!GameMgr::Instance || !GameMgr::Instance->Hero || !GameMap::Instance) return {};
    JHero& hero = *GameMgr::Instance->Hero;
    const Vec2 here = hero.GetPos().XY();
    const std::optional<Vec2> goal = Destination(hero);
    // Without a goal the wish is zero, so standing costs nothing and only danger makes the hero
    // move.
    const Vec2 wish = goal ? (NextWaypoint(here, *goal) - here).Normalized() : Vec2();
    WatchThreats(here);

    Vec2Int best;
    float lowestCost = __builtin_inff();
    for (Vec2Int keys : Moves) {
        const Vec2 direction = DirectionOf(keys);
        // With a wish of (1, 0), going right costs 0, standing 0.4 and going left 0.8. As one
        // foreseen hit adds at least 1.4, avoiding it outweighs any detour.
        const float cost =
            Distance(direction, wish) * DetourCost + (isIdle ? 0 : Danger(hero, direction * WalkingSpeed));
        if (cost < lowestCost) lowestCost = cost, best = keys;
    }
    return best;
}

// An open portal comes before the bonus box, and that before enemies. No destination means that
// the current target can be shot from here, or that there is nobody to approach.
std::optional<Vec2> Pilot::Destination(JHero& hero) const {
    const GameMgr& game = *GameMgr::Instance;
    if (game.Portal && game.Portal->IsShown()) return game.Portal->Position().XY();
    if (game.State.GetState() == GameState::bonus_box)
        if (const auto box = Scenes::FindComponent<ItemBoxBonusStage>()) return box->Position().XY();

    const Ref<JEnemy> target = hero.Target;
    if (target && target->IsAlive() && !hero.TargetIsBlocked && !hero.IsOutOfRangeTarget()) return std::nullopt;
    std::optional<Vec2> nearest;
    for (const Ref<JEnemy>& enemy : game.Enemies) {
        // An idle hero approaches supporters only.
        if (!enemy || !enemy->IsAlive() || (isIdle && !enemy->IsSupporter)) continue;
        const Vec2 place = enemy->GetPos().XY(), here = hero.GetPos().XY();
        if (!nearest || Distance(place, here) < Distance(*nearest, here)) nearest = place;
    }
    return nearest;
}

// Estimates each missile's velocity from its places at two successive calls: 0.5 units in 0.1 s
// make 5 a second. One seen for the first time, or with no game time elapsed, counts as standing
// still.
void Pilot::WatchThreats(Vec2 around) {
    Ref<Collider> found[64];
    const int count = Physics::OverlapCircle(around, ThreatRange, MaskOf(GameConstant::LayerEnemyMissile), found);
    const float elapsed = float(Time::Now - std::exchange(lastSeenTime, Time::Now));
    const auto before = std::exchange(lastSeen, {});
    threats.clear();
    // With a supporter among the enemies no missile counts as a threat.
    const bool isPeaceful = std::ranges::any_of(GameMgr::Instance->Enemies,
                                                [](const Ref<JEnemy>& enemy) { return enemy && enemy->IsSupporter; });
    for (int i = 0; i < count && !isPeaceful; ++i) {
        const Vec2 place = lastSeen[found[i]] = found[i]->Position().XY();
        const auto earlier = before.find(found[i]);
        threats.push_back(
            {found[i].Get(), earlier != before.end() && elapsed > 0 ? (place - earlier->second) / elapsed : Vec2()});
    }
}

float Pilot::Danger(JHero& hero, Vec2 velocity) const {
    const Vec2 feet = hero.GetPos().XY(), chest = hero.GetPos(true, true).XY();
    float danger = 0;
    Vec2 walked;
    for (float time : Foresight) {
        // When the floor ahead is barred, the hero is taken to remain at the last free sample.
        if (IsFree(feet + velocity * time)) walked = velocity * time;
        // The collider can be tested only where it is now, so the hero's circle is shifted back by
        // the missile's path instead, which leaves their relative position the same. Sooner hits
        // weigh more: 1.9 at 0.1 s, 1.4 at 0.6 s.
        for (const Threat& threat : threats)
            if (threat.Area->Overlaps(Shape::Circle(chest + walked - threat.Velocity * time, HeroRadius)))
                danger += 2 - time;
    }
    // Closeness is rated once, at the end of the walk: an enemy 0.5 away adds 0.7, one beyond 1.2
    // nothing.
    for (const Ref<JEnemy>& enemy : GameMgr::Instance->Enemies)
        if (enemy && enemy->IsAlive() && !enemy->IsSupporter)
            danger += std::max(PersonalSpace - Distance(enemy->GetPos().XY(), feet + walked), 0.f);
    return danger;
}

// Sends events only for keys that change, so held must match what was last pushed; a diagonal
// holds two keys at once.
void Pilot::Hold(Vec2Int keys) {
    const auto set = [](Key key, bool was, bool is) {
        if (was != is) Input::Push(is ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    };
    set(Key::Left, held.X < 0, keys.X < 0);
    set(Key::Right, held.X > 0, keys.X > 0);
    set(Key::Down, held.Y < 0, keys.Y < 0);
    set(Key::Up, held.Y > 0, keys.Y > 0);
    held = keys;
}
