// The battle as a player meets it: a new account signs up, passes the title, and enters the infinite tower from the
// lobby, with the tower's own hero, missiles and rules. Frames are run without drawing and unpaced, each taking 1/60 s
// of game time, as the driver runs them.
//
// - A crowded floor: the bench's own floor (bench/floors/), which hides the tower's, with a crowd of the bench's own:
//   60 enemies of fixed kinds at places drawn from a fixed seed, their missiles topped up to 500 in flight, and the
//   hero shooting. A change of the game's maps, waves, troops or camera does not move that scene.
//   battle_vs_box2d is its median frame over the median bare Box2D step of as many bodies, taken in turns;
//   battle_draw_calls is what drawing that frame would cost, and battle_draw_vs_sdl how long drawing it takes against
//   SDL drawing the same triangles from one list made beforehand.
// - The same floor grown: four times the enemies and missiles on the bench's floor of twice the sides.
//   battle_growth_4x is its median frame over four of the crowded floor's, each the median of runs taken in turns;
//   battle_box2d_growth_4x the same of a bare Box2D world of the two crowds, stepped between the frames of the same
//   runs, and battle_growth_vs_box2d the one over the other.
// - A long run: 170 of the tower's own floors, each cleared, left through its portal and loaded anew. wave_reload_ms is
//   the median work of a reload, from the frame that loads the scene to the one in which the new floor is set up;
//   peak_rss_mb is the most memory held over the run, and rss_growth_percent how much more is held on floor 170 than
//   on floor 20.
#include "app/Game.h"
#include "app/GameOptions.h"
#include "base/BuildInfo.h"
#include "base/Log.h"
#include "base/StaticReset.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "bench/BareWorld.h"
#include "bench/Figure.h"
#include "bench/FrameDrawing.h"
#include "bench/Timing.h"
#include "engine/assets/Assets.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/JAuth.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/Tables.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/startup/SceneTitle2.h"
#include "services/BackendService.h"
#include "services/local/LocalServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <random>
#include <unordered_map>

namespace {

constexpr float FrameSeconds = 1.f / 60;
constexpr int64_t StartMs = 1'772'593'200'000; // 4 March 2026, 03:00 UTC
constexpr int CrowdEnemies = 60, CrowdMissiles = 500;
constexpr int CrowdWarmUpFrames = 300, CrowdMeasuredFrames = 600, DrawnFrames = 120;
// The grown crowd has this many times the enemies and missiles, on a floor of as many times the area.
constexpr int CrowdGrowth = 4, GrowthRuns = 5;
constexpr std::string_view TowerFloors = "templates/Map/Infinite";
// The bench's own floors, in bench/floors/, which hide each of the tower's while a crowd is measured.
constexpr std::string_view CrowdedFloorFile = "crowded.xml", GrownFloorFile = "grown.xml";
// The crowd's kinds, which the tower's first floor fielded when the bench took its floor; the crowd holds each in turn.
constexpr std::array<std::string_view, 6> CrowdKinds = {"10602", "10102", "11303", "10202", "10501", "10301"};
// Where the crowd stands is drawn from this seed by the bench's own generator, over the floor between its corners.
constexpr uint32_t CrowdPlacesSeed = 46;
// No enemy of the crowd stands nearer than this to the hero's start, as no drawn enemy of a map does.
constexpr float CrowdFromStart = 2;
constexpr int LongRunFloors = 170, GrowthFromFloor = 20;
// A story's or a guide's row key is its tutorial times this, plus its line.
constexpr int RowsPerTutorial = 1000;
// Enough that nobody in the crowd dies while it is measured.
constexpr int64_t CrowdHp = 1'000'000'000'000;

// Kilobytes, from the kernel's account of this process: "VmRSS" now, "VmHWM" at most since the last reset.
double StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line[field.size()] == ':') return std::stod(line.substr(field.size() + 1));
    Fail("/proc/self/status has no {0}", field);
}

void ResetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::vector<int> TutorialsIn(std::string_view table) {
    std::vector<int> tutorials;
    for (const TableRow& row : Tables::Get(table))
        if (const int tutorial = row.Id() / RowsPerTutorial; !Contains(tutorials, tutorial))
            tutorials.push_back(tutorial);
    return tutorials;
}

// A player who has seen every story and guide, on a fixed clock and seed, with an account that the infinite tower is
// open to.
class Session {
public:
    Session() : folder(Files::MakeTemporaryFolder()) {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        Clock::Fix(StartMs);
        Random::FixEntropy(1);
        Screen::SetSize(1280, 720);
        game = std::make_unique<Game>(GameOptions{.DataFolder = folder}, Game::ServerMode::Stepped);
        Await("the sign-in client", [] { return JAuth::Instance && JConfig::Instance; });
        AuthService& auth = JConfig::Instance->DefaultApp().Auth();
        auth.CreateUser("player@example.com", "feathers", {});
        Await("the title", [] {
            const Ref<SceneTitle2> title = Scenes::FindComponent<SceneTitle2>();
            return title && title->ObjTouch->IsActive();
        });
        for (int story : TutorialsIn("tutorial"))
            JUser::Instance->ApplyData(Operate("done_tutorial", Value::Object({{"idx", story}}))["user"]);
        JOption::Instance->Option.IsTutorialExplanList = TutorialsIn("guide");
        JOption::Instance->Save();
        Operate("set_chapter", Value::Object({{"c1", 12}}));
        Scenes::FindComponent<SceneTitle2>()->StartGame();
        Await("the lobby",
              [] { return Scenes::CurrentName() == "Lobby" && UI_LobbyMain::Instance && !Scenes::Find("Fader"); });
    }

    ~Session() {
        game.reset();
        Files::Remove(folder);
        Clock::UseSystemTime();
    }

    void RunFrame() {
        Clock::Advance(FrameSeconds);
        game->RunFrame(FrameSeconds);
    }

    template <class Condition>
    void Await(const char* what, Condition isMet, float seconds = 60) {
        for (int frame = 0; !isMet(); ++frame) {
            if (frame > seconds * 60)
                Fail("gave up waiting for {0}, the battle in state {1}", what,
                     GameMgr::Instance ? int(GameMgr::Instance->State.GetState()) : -1);
            TakeCards();
            RunFrame();
        }
    }

    // From the lobby onto the tower's first floor, its first card taken and the fight begun. The hero takes no damage.
    void EnterTower() {
        JGamePlay::Instance->IsDontDamaged = true;
        UI_LobbyMain::Instance->StartInfiniteGame(false, false);
        Await("the tower's first floor", [] { return IsFighting(); });
    }

    static bool IsFighting() {
        return GameMgr::Instance && GameMgr::Instance->DonePrepare && GameMgr::Instance->Hero &&
               GameMgr::Instance->State.GetState() == GameState::start && GameMgr::Instance->IsWaveStart &&
               GameMgr::Instance->Hero->state.GetState() > CharState::stopped;
    }

    // A card is taken as a player would tap it: the first one.
    static void TakeCards() {
        if (const Ref<SceneObject> card = Scenes::Find("Card1"))
            for (const Ref<Button>& button : card->FindAllInChildren<Button>())
                if (button->Interactable) return button->OnClick();
    }

private:
    static Value Operate(const std::string& function, const Value& request) {
        const Value reply = LocalServices::Current().Backend.CallAsOperator(function, request);
        if (reply["fc_result"] != 1000) Fail("{0} was refused", function);
        return reply;
    }

    std::string folder;
    std::unique_ptr<Game> game;
};

// The crowded floor.

std::vector<Ref<JEnemy>> LivingEnemies() {
    return Where(GameMgr::Instance->Enemies, [](const Ref<JEnemy>& enemy) { return enemy && enemy->IsAlive(); });
}

bool IsInFlight(const Missile& missile) {
    const MissileState state = missile.state.GetState();
    return state != MissileState::collision && state != MissileState::disappear;
}

// The missiles in flight: those on active objects that have neither struck nor faded. Every missile of the battle lies
// below a launcher that one of the game's missile pools lends out, so they are found through the pools, each
// launcher's missiles listed the first time that it is met. Walking the whole scene instead, as no game does between
// its frames, would read every component of the scene before each measured frame and leave it caches that a game's
// frame never meets.
class MissilesInFlight {
public:
    std::vector<Ref<Missile>> Find() {
        std::vector<Ref<Missile>> found;
        for (const Ref<MissilePool>& pool : MissilePool::All()) {
            if (!pool || !pool->Object().IsActive()) continue;
            for (const Shared<MissileObject>& record : pool->pool)
                if (record->instance && record->instance->IsActive())
                    for (const Ref<Missile>& missile : MissilesOf(record))
                        if (missile && missile->Object().IsActive() && IsInFlight(*missile)) found.push_back(missile);
        }
        return found;
    }

    // Fails unless the whole scene holds the same missiles in flight: their count decides when the enemies shoot, so
    // a missile that the pools did not reach would make it another battle.
    void Check() {
        std::vector<Ref<Missile>> inScene =
            Where(Scenes::FindComponents<Missile>(), [](const Ref<Missile>& missile) { return IsInFlight(*missile); });
        std::vector<Ref<Missile>> found = Find();
        const auto byAddress = [](const Ref<Missile>& a, const Ref<Missile>& b) { return a.Get() < b.Get(); };
        std::ranges::sort(inScene, byAddress);
        std::ranges::sort(found, byAddress);
        if (found != inScene)
            Fail("the missile pools hold {0} missiles in flight, the scene {1}", Count(found), Count(inScene));
    }

private:
    // The record is held so that no other takes its address while its missiles are listed here.
    struct Launcher {
        Shared<MissileObject> Record;
        std::vector<Ref<Missile>> Missiles;
    };

    const std::vector<Ref<Missile>>& MissilesOf(const Shared<MissileObject>& record) {
        const auto [entry, isNew] = launchers.try_emplace(record.Get());
        if (isNew) entry->second = {record, record->instance->FindAllInChildren<Missile>(Search::All)};
        return entry->second.Missiles;
    }

    std::unordered_map<const MissileObject*, Launcher> launchers;
};

void Toughen(JEnemy& enemy) {
    enemy.SetMaxHp(CrowdHp);
    enemy.SetHp(CrowdHp);
}

// How many of each the crowd holds, and on which of the bench's floors.
struct CrowdSize {
    int Enemies, Missiles;
    std::string_view Floor = CrowdedFloorFile;
};

Ref<MissileOption> RangedAttack(const JEnemy& enemy) {
    for (const Ref<MissileOption>& launcher : enemy.MissileRes)
        if (!launcher->IsMeleeAttack) return launcher;
    return {};
}

// Each enemy that shoots fires its first ranged attack at the hero in turn, until enough missiles are in flight.
void TopUpMissiles(const CrowdSize& size, MissilesInFlight& missiles, int& turn) {
    const std::vector<Ref<JEnemy>> shooters =
        Where(LivingEnemies(), [](const Ref<JEnemy>& enemy) { return bool(RangedAttack(*enemy)); });
    if (shooters.empty()) Fail("no enemy of the floor shoots");
    const Ref<JEnemy> hero = GameMgr::Instance->Hero;
    for (int live = Count(missiles.Find()); live < size.Missiles; ++turn) {
        JEnemy& shooter = *shooters[turn % shooters.size()];
        shooter.TempTargetPos = hero->GetPos(true, true);
        const std::string pool = shooter.GetName(RangedAttack(shooter)->Object().Name);
        const Ref<MissileOption> launcher = shooter.MakeMissile(hero, 1, pool);
        live += Count(launcher->Object().FindAllInChildren<Missile>());
    }
}

// What the crowd's frames work on, sampled now and then: the game's colliders and the contacts that they hold, the
// bodies of the game's own Box2D world and its pairs of overlapping bounds, and the missiles near the hero.
struct CrowdCensus {
    static constexpr float NearHero = 2;
    double Samples = 0, Colliders = 0, Contacts = 0, SolidBodies = 0, SolidPairs = 0, Missiles = 0, Near = 0;

    void Take(MissilesInFlight& missiles) {
        const PhysicsWorld& physics = PhysicsWorld::Get();
        const SolidWorld::Census solids = physics.Solids.Count();
        ++Samples;
        Colliders += Count(physics.Colliders());
        Contacts += physics.Contacts.Count();
        SolidBodies += solids.Bodies;
        SolidPairs += solids.Pairs;
        const Vec3 hero = GameMgr::Instance->Hero->GetPos(true, true);
        for (const Ref<Missile>& missile : missiles.Find()) {
            const Vec3 away = missile->Object().Position() - hero;
            ++Missiles;
            Near += Vec2(away.X, away.Y).Length() < NearHero;
        }
    }

    void Print(double barePairs) const {
        std::printf(
            "Of its colliders, %.0f, each holds %.3f contacts; the game's Box2D world has %.0f bodies with %.3f "
            "pairs each, the bare one %.3f; %.1f %% of the missiles are within %.0f units of the hero.\n",
            Colliders / Samples, Contacts / Colliders, SolidBodies / Samples, SolidPairs / SolidBodies, barePairs,
            100 * Near / Missiles, NearHero);
    }
};

struct CrowdFigures {
    // The median frame, and the median of the processor time that the frames took. The bare world's steps are taken
    // beside the frames (`Yardstick`), timed both ways, and then once more, as many of them, alone.
    double FrameMs = 0, ThreadFrameMs = 0, StepMs = 0, ThreadStepMs = 0, StepAloneMs = 0, FrameOverStep = 0,
           DrawCalls = 0, DrawnOverSdl = 0;
    Vec2 FloorSize;
};

// Where the bare world's steps are taken beside the battle's frames.
enum class Yardstick {
    // In turns with the measured frames, which battle_vs_box2d compares with them.
    InTurns,
    // In turns with as many frames again after the measured ones, so that nothing but the crowd's upkeep runs between
    // the measured frames: a Box2D world of as many bodies stepped between them would be read from memory before each
    // frame, as nothing in a game is. The growth figures compare the game's frames with these steps.
    After,
};

// The bare world's steps with nothing run between them.
double MedianStepAlone(BareWorld& bare) {
    std::vector<double> steps;
    for (int step = 0; step < CrowdMeasuredFrames; ++step) {
        bare.Steer();
        steps.push_back(Milliseconds([&] { bare.Step(); }));
    }
    return Median(steps);
}

Vec2 FloorSize() {
    const GameMap& map = *GameMap::Instance;
    return {map.maxX->Position().X - map.minX->Position().X, map.maxY->Position().Y - map.minY->Position().Y};
}

// Hides each of the tower's floors behind one of the bench's, for as long as the folder stays mounted.
std::string MountFloor(std::string_view file) {
    const std::string path = Files::Join(Files::Join(BuildInfo::SourceFolder, "bench/floors"), file);
    const std::optional<std::string> floor = Files::TryRead(path);
    if (!floor) Fail("there is no {0}", path);
    const std::string folder = Files::MakeTemporaryFolder();
    for (const std::string& tower : Assets::List(TowerFloors, ".xml"))
        Files::Write(Files::Join(folder, tower), *floor, Files::Durability::Cached);
    Assets::Mount(folder);
    return folder;
}

// Places on the floor's ground, drawn between its corners by a generator of the bench's own, so that they are the
// same whatever the game drew before: each the centre of a cell of ground that nothing bars.
class CrowdPlaces {
public:
    Vec3 Next() {
        const GameMap& map = *GameMap::Instance;
        const Tilemap& ground = *map.GetGroundBaseTilemap();
        const Vec2 start = map.StartPos->Position().XY();
        for (int tries = 0; tries < 10'000; ++tries) {
            const float x = Between(map.minX->Position().X, map.maxX->Position().X);
            const float y = Between(map.minY->Position().Y, map.maxY->Position().Y);
            const Vec2Int cell = ground.WorldToCell({x, y});
            const Vec3 place = ground.CellCenter(cell);
            if (ground.HasTile(cell) && !map.IsUnreachableMapsMap(place.X, place.Y) &&
                Distance(place.XY(), start) >= CrowdFromStart)
                return place;
        }
        Fail("the floor has no free ground for its crowd");
    }

private:
    // The generator's own bits, spread evenly, so that no library's distribution decides a place.
    float Between(float low, float high) { return low + (high - low) * float(double(generator()) / 4294967296.0); }

    std::mt19937 generator{CrowdPlacesSeed};
};

// The crowd on its floor, kept as it is from frame to frame.
class CrowdedFloor {
public:
    explicit CrowdedFloor(const CrowdSize& size) : folder(MountFloor(size.Floor)), size(size) {
        session.EnterTower();
        if (!LivingEnemies().empty()) Fail("the tower sent enemies of its own onto the bench's floor");
        FillCrowd();
        for (int frame = 0; frame < CrowdWarmUpFrames; ++frame)
            RunFrame();
    }

    ~CrowdedFloor() { Files::Remove(folder); }

    // The crowd's kinds in turn, each placed and started as the tower's regeneration starts its enemies.
    void FillCrowd() {
        while (Count(LivingEnemies()) < size.Enemies) {
            const std::string eid(CrowdKinds[added++ % CrowdKinds.size()]);
            const Ref<SceneObject> holder = SceneObject::Create(eid, Root_Monster::Root);
            holder->SetPosition(places.Next());
            const Ref<JEnemy> enemy = EnemyFactory::MakeEnemy(eid, Root_Monster::Root, holder);
            Root_Monster::Instance->InitEnemyFromTransform(holder, 1, GameMgr::Instance->Wave, false);
            enemy->StartAction();
        }
        for (const Ref<JEnemy>& enemy : LivingEnemies())
            Toughen(*enemy);
    }

    // The tower sends no more enemies while the crowd stands; the fallen are replaced and the missiles topped up.
    void Prepare() {
        GameMgr::Instance->RegenInfiniteTimer = 0;
        FillCrowd();
        TopUpMissiles(size, missiles, turn);
    }

    void RunFrame() {
        Prepare();
        session.RunFrame();
    }

    // The bare world spreads its crowd over the floor's corners.
    Crowd Bodies() {
        const Vec2 low(GameMap::Instance->minX->Position().X, GameMap::Instance->minY->Position().Y);
        const Vec2 high(GameMap::Instance->maxX->Position().X, GameMap::Instance->maxY->Position().Y);
        Prepare();
        missiles.Check();
        return {.Walkers = Count(LivingEnemies()) + 1,
                .Missiles = Count(missiles.Find()),
                .Centre = (low + high) * 0.5f,
                .HalfSize = (high - low) * 0.5f};
    }

    std::string folder;
    Session session;
    CrowdSize size;
    CrowdPlaces places;
    MissilesInFlight missiles;
    int turn = 0, added = 0;
};

// The game's frames, and as many of the bare world's steps if it is given, taken in turns.
struct CrowdFrames {
    std::vector<double> Frames, ThreadFrames, Steps, ThreadSteps;
    int FewestEnemies = 0, FewestMissiles = 0;

    CrowdFrames(CrowdedFloor& floor, BareWorld* bare, CrowdCensus* census, int frames = CrowdMeasuredFrames)
        : FewestEnemies(floor.size.Enemies), FewestMissiles(floor.size.Missiles) {
        for (int frame = 0; frame < frames; ++frame) {
            floor.Prepare();
            if (census && frame % 10 == 0) census->Take(floor.missiles);
            FewestEnemies = std::min(FewestEnemies, Count(LivingEnemies()));
            FewestMissiles = std::min(FewestMissiles, Count(floor.missiles.Find()));
            ThreadFrames.push_back(
                ThreadMilliseconds([&] { Frames.push_back(Milliseconds([&] { floor.session.RunFrame(); })); }));
            if (!bare) continue;
            bare->Steer();
            ThreadSteps.push_back(ThreadMilliseconds([&] { Steps.push_back(Milliseconds([&] { bare->Step(); })); }));
        }
        if (!Session::IsFighting()) Fail("the crowded floor did not go on fighting");
        floor.missiles.Check();
    }
};

void MeasureDrawing(CrowdedFloor& floor, CrowdFigures& figures) {
    FrameDrawing drawing;
    for (int frame = 0; frame < DrawnFrames; ++frame) {
        floor.RunFrame();
        drawing.DrawBoth();
    }
    std::printf(
        "Drawing that frame at %d x %d takes %.3f ms, and SDL drawing its %d triangles from one list %.3f ms.\n",
        FrameDrawing::Width, FrameDrawing::Height, drawing.EngineMs(), drawing.Triangles(), drawing.SdlMs());
    figures.DrawnOverSdl = drawing.EngineMs() / drawing.SdlMs();
}

CrowdFigures MeasureCrowd(const CrowdSize& size, bool isDrawn, Yardstick yardstick,
                          int measuredFrames = CrowdMeasuredFrames) {
    CrowdedFloor floor(size);
    const Crowd bodies = floor.Bodies();
    BareWorld bare(bodies, CrowdWarmUpFrames);
    CrowdCensus census;
    const bool inTurns = yardstick == Yardstick::InTurns;
    const CrowdFrames measured(floor, inTurns ? &bare : nullptr, inTurns ? &census : nullptr, measuredFrames);
    const CrowdFrames& beside = inTurns ? measured : CrowdFrames(floor, &bare, &census, measuredFrames);
    const std::vector<double>& steps = beside.Steps;
    CrowdFigures figures{.FrameMs = Median(measured.Frames),
                         .ThreadFrameMs = Median(measured.ThreadFrames),
                         .StepMs = Median(steps),
                         .ThreadStepMs = Median(beside.ThreadSteps),
                         .StepAloneMs = MedianStepAlone(bare),
                         .FrameOverStep = Median(measured.Frames) / Median(steps),
                         .FloorSize = FloorSize()};
    std::printf("A battle frame with %d enemies and %d missiles or more on a floor of %.1f x %.1f takes %.3f ms, and a "
                "bare Box2D step of %d bodies %.3f ms.\n",
                measured.FewestEnemies, measured.FewestMissiles, figures.FloorSize.X, figures.FloorSize.Y,
                figures.FrameMs, bodies.Count(), figures.StepMs);
    census.Print(bare.PairsPerBody());
    Renderer renderer;
    figures.DrawCalls = double(renderer.BuildFrame().Batches().size());
    if (isDrawn) MeasureDrawing(floor, figures);
    return figures;
}

const CrowdFigures& Crowded() {
    // These figures come from one crowd, whichever is asked for first.
    static std::optional<CrowdFigures> figures;
    if (!figures) figures = MeasureCrowd({CrowdEnemies, CrowdMissiles}, true, Yardstick::InTurns);
    return *figures;
}

void StartAfresh() {
    FrameLoop::Reset();
    StaticReset::RunAll();
}

// The crowded floor measured first in the process meets a cold allocator and caches, so it only warms up here. Then
// the grown and the crowded floor take turns, each run following one of the other size, so that a machine whose load
// changes meanwhile tilts both alike, and each is the median of its runs. The machine's speed changes from one part of
// a second to the next, so the crowded floor is measured for four times the frames: each run then spans about as long
// a time, and neither size is caught at a single moment. The bare world's steps between the game's frames are taken in
// the same runs, for as many frames, in processor time as the frames are.
struct Growth {
    // The game's frame and the bare Box2D world's step of the grown crowd, each over four of the crowded floor's.
    double Game, Box2D;
};

Growth MeasureGrowth() {
    const CrowdSize plainSize{CrowdEnemies, CrowdMissiles};
    const CrowdFigures& first = Crowded();
    std::vector<double> plainFrames, grownFrames, plainSteps, grownSteps, plainAlone, grownAlone, plainThreadSteps,
        grownThreadSteps;
    for (int run = 0; run < GrowthRuns; ++run) {
        StartAfresh();
        const CrowdFigures grown = MeasureCrowd(
            {CrowdEnemies * CrowdGrowth, CrowdMissiles * CrowdGrowth, GrownFloorFile}, false, Yardstick::After);
        // The bare world spreads each crowd between its floor's corners, which lie twice as far apart on the grown one.
        if (grown.FloorSize != first.FloorSize * std::sqrt(float(CrowdGrowth)))
            Fail("the grown floor spans {0} x {1}", grown.FloorSize.X, grown.FloorSize.Y);
        StartAfresh();
        const CrowdFigures plain = MeasureCrowd(plainSize, false, Yardstick::After, CrowdGrowth * CrowdMeasuredFrames);
        grownFrames.push_back(grown.ThreadFrameMs);
        grownSteps.push_back(grown.StepMs);
        grownThreadSteps.push_back(grown.ThreadStepMs);
        plainThreadSteps.push_back(plain.ThreadStepMs);
        plainFrames.push_back(plain.ThreadFrameMs);
        plainSteps.push_back(plain.StepMs);
        grownAlone.push_back(grown.StepAloneMs);
        plainAlone.push_back(plain.StepAloneMs);
    }
    std::printf("In processor time, a frame of the crowded floor takes %.3f ms and one of the grown floor %.3f ms, the "
                "medians of %d runs each (from %.3f to %.3f ms and from %.3f to %.3f ms); the first crowded floor of "
                "the process took %.3f ms. A bare Box2D step of the crowded and the grown crowd between the frames "
                "takes %.3f and %.3f ms in processor time (from %.3f to %.3f ms and from %.3f to %.3f ms); in the "
                "clock's time it grows %.2f times four of the crowded one's between the frames, and %.2f times taken "
                "alone.\n",
                Median(plainFrames), Median(grownFrames), GrowthRuns, Least(plainFrames), Most(plainFrames),
                Least(grownFrames), Most(grownFrames), first.ThreadFrameMs, Median(plainThreadSteps),
                Median(grownThreadSteps), Least(plainThreadSteps), Most(plainThreadSteps), Least(grownThreadSteps),
                Most(grownThreadSteps), GrowthOf(grownSteps, plainSteps, CrowdGrowth),
                GrowthOf(grownAlone, plainAlone, CrowdGrowth));
    return {GrowthOf(grownFrames, plainFrames, CrowdGrowth), GrowthOf(grownThreadSteps, plainThreadSteps, CrowdGrowth)};
}

const Growth& BattleGrowth() {
    // The three figures come from one measure, whichever is asked for first.
    static std::optional<Growth> growth;
    if (!growth) growth = MeasureGrowth();
    return *growth;
}

// The long run.

struct LongRunFigures {
    double ReloadMs = 0, PeakMb = 0, GrowthPercent = 0;
};

// Strikes down each group of the floor's enemies as it comes, then walks into the portal. Cards that come up are taken.
void ClearFloor(Session& session) {
    int frame = 0;
    session.Await("the portal", [&] {
        GameMgr& game = *GameMgr::Instance;
        if (frame++ % 10 == 0) game.KillAllEnemy();
        return game.Portal && game.Hero->state.GetState() > CharState::stopped;
    });
    GameMgr::Instance->Hero->Holder().SetPosition(GameMgr::Instance->Portal->Position());
}

// The work of the frames from the one that loads the scene to the one after which the new floor is set up.
double Reload(Session& session) {
    const int loads = Scenes::LoadCount();
    double spent = 0;
    bool isLoading = false;
    for (int frame = 0;; ++frame) {
        if (frame > 30 * 60) Fail("the next floor did not load");
        Session::TakeCards();
        const double milliseconds = Milliseconds([&] { session.RunFrame(); });
        isLoading |= Scenes::LoadCount() != loads;
        if (isLoading) spent += milliseconds;
        if (isLoading && GameMgr::Instance && GameMgr::Instance->DonePrepare) return spent;
    }
}

LongRunFigures MeasureLongRun() {
    Session session;
    session.EnterTower();
    ResetPeakMemory();
    std::vector<double> reloads;
    double kbAtGrowthStart = 0;
    for (int floor = 1; floor < LongRunFloors; ++floor) {
        if (GameMgr::Instance->Wave != floor)
            Fail("the tower is on floor {0}, not {1}", GameMgr::Instance->Wave, floor);
        if (floor == GrowthFromFloor) kbAtGrowthStart = StatusKb("VmRSS");
        ClearFloor(session);
        reloads.push_back(Reload(session));
        session.Await("the fight", Session::IsFighting);
    }
    if (GameMgr::Instance->Wave != LongRunFloors) Fail("the run ended on floor {0}", GameMgr::Instance->Wave);
    const double kbAtEnd = StatusKb("VmRSS"), peakKb = StatusKb("VmHWM");
    std::printf("A floor loads in %.1f ms at the median, %.1f ms at most; %.0f MB are held on floor %d and %.0f MB on "
                "floor %d.\n",
                Median(reloads), Most(reloads), kbAtGrowthStart / 1024, GrowthFromFloor, kbAtEnd / 1024, LongRunFloors);
    return {Median(reloads), peakKb / 1024, (kbAtEnd - kbAtGrowthStart) / kbAtGrowthStart * 100};
}

constexpr const char* AloneVariable = "LUMENTALE_BENCH_ALONE";
constexpr const char* FiguresLine = "long run figures: %lf %lf %lf";

// The memory of the figures measured before would count too, so the run is played by a fresh copy of this program,
// which passes its figures on in a line of its own.
LongRunFigures MeasureLongRunAlone() {
    if (std::getenv(AloneVariable)) {
        const LongRunFigures figures = MeasureLongRun();
        std::printf("long run figures: %.17g %.17g %.17g\n", figures.ReloadMs, figures.PeakMb, figures.GrowthPercent);
        return figures;
    }
    const std::string command = Format("{0}=1 '{1}' rss_growth_percent", AloneVariable,
                                       std::filesystem::read_symlink("/proc/self/exe").string());
    FILE* alone = popen(command.c_str(), "r");
    if (!alone) Fail("could not start {0}", command);
    std::optional<LongRunFigures> figures;
    for (char line[4096]; std::fgets(line, sizeof line, alone);) {
        LongRunFigures read;
        if (std::sscanf(line, FiguresLine, &read.ReloadMs, &read.PeakMb, &read.GrowthPercent) == 3)
            figures = read;
        else if (!std::string_view(line).starts_with("rss_growth_percent "))
            std::fputs(line, stdout);
    }
    if (pclose(alone) != 0 || !figures) Fail("the long run failed");
    return *figures;
}

const LongRunFigures& LongRun() {
    // The three figures come from one run, whichever is asked for first.
    static std::optional<LongRunFigures> figures;
    if (!figures) figures = MeasureLongRunAlone();
    return *figures;
}

} // namespace

FIGURE(battle_vs_box2d, [] { return Crowded().FrameOverStep; }, 2.5)
FIGURE(battle_draw_calls, [] { return Crowded().DrawCalls; }, 40)
FIGURE(battle_draw_vs_sdl, [] { return Crowded().DrawnOverSdl; }, 1.5)
FIGURE(battle_growth_4x, [] { return BattleGrowth().Game; })
FIGURE(battle_box2d_growth_4x, [] { return BattleGrowth().Box2D; })
FIGURE(battle_growth_vs_box2d, [] { return BattleGrowth().Game / BattleGrowth().Box2D; }, 1.2)
FIGURE(wave_reload_ms, [] { return LongRun().ReloadMs; }, 20)
FIGURE(peak_rss_mb, [] { return LongRun().PeakMb; }, 120)
FIGURE(rss_growth_percent, [] { return LongRun().GrowthPercent; }, 5)
