#include "base/math/Random.h"
#include "base/text/Format.h"
#include "engine/frame/Lifecycle.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"

using testing::ElementsAre;
using testing::IsEmpty;

COMPONENT(ContactLog, Component)

// Moves by position in every physics step, as the hero's shots do.
class Stepper : public Component {
    void OnPhysicsStep() override { Object().Move({3 * Time::Delta, 0}); }
};
COMPONENT(Stepper, Component)

// Runs a check before each step, when the bodies are back where the last step left them.
class BeforeStep : public Component {
public:
    std::function<void()> Check;

private:
    void OnPhysicsStep() override { Check(); }
};
COMPONENT(BeforeStep, Component)

using TriggerTest = PhysicsFixture;
using BodyTest = PhysicsFixture;
using QueryTest = PhysicsFixture;

TEST_F(TriggerTest, TriggersAtRestTouchInEveryStepIfTheirLayersDo) {
    const Ball enemy = Trigger("enemy", "Enemy", {}), shot = Trigger("shot", "HeroMissile", {0.9f, 0});
    Trigger("friendly", "EnemyMissile", {-0.9f, 0});
    Trigger("diagonal miss", "HeroMissile", {0.8f, 0.8f});
    Step(100);
    EXPECT_THAT(enemy.Log->Events, ElementsAre("enter shot"));
    EXPECT_EQ(enemy.Log->Stays, 100);

    Ref<Collider> touching[4];
    ASSERT_EQ(enemy.Circle->GetContacts(touching), 1);
    EXPECT_EQ(touching[0].Get(), shot.Circle.Get());
}

TEST_F(TriggerTest, EveryWayOfPartingRaisesOneExit) {
    const std::function<void(const Ball&, const Ball&)> partings[] = {
        [](auto&, auto& shot) { shot.Object->SetPosition({9, 0}); },
        [](auto&, auto& shot) { shot.Object->SetActive(false); },
        [](auto&, auto& shot) { shot.Object->SetLocalScale(0); },
        [](auto&, auto& shot) { shot.Object->Layer = 0; },
        [](auto&, auto& shot) { shot.Circle->SetEnabled(false); },
        [](auto&, auto& shot) { Destroy(shot.Object); },
        [](auto& enemy, auto& shot) { shot.Circle->Ignore(*enemy.Circle); },
        [](auto& enemy, auto& shot) { Physics::IgnoreLayerCollision(enemy.Object->Layer, shot.Object->Layer); },
    };
    // A shot's circle on its body's own object is listed at the end of the body's step; one below it, with the others.
    for (const bool isBelowBody : {false, true}) {
        for (const auto& part : partings) {
            SCOPED_TRACE(testing::Message() << (isBelowBody ? "below its body, " : "") << &part - partings);
            const Ball enemy = Trigger("enemy", "Enemy", {});
            const Ball shot = isBelowBody ? TriggerBelowBody("shot", "HeroMissile", {0.9f, 0})
                                          : Trigger("shot", "HeroMissile", {0.9f, 0});
            Step();
            part(enemy, shot);
            Step(3);
            EXPECT_THAT(enemy.Log->Events, ElementsAre("enter shot", "exit shot"));
            Physics::IgnoreLayerCollision(enemy.Object->Layer, Physics::LayerNamed("HeroMissile"), false);
            DestroyNow(enemy.Object);
            DestroyNow(shot.Object->ParentPointer() ? Ref<SceneObject>(shot.Object->ParentPointer()) : shot.Object);
        }
    }
}

TEST_F(TriggerTest, APooledColliderShownAgainEntersAgain) {
    Trigger("enemy", "Enemy", {});
    const Ball shot = Trigger("shot", "HeroMissile", {});
    Step();
    shot.Object->SetActive(false);
    shot.Object->SetActive(true);
    Step();
    EXPECT_THAT(shot.Log->Events, ElementsAre("enter enemy", "exit enemy", "enter enemy"));
}

TEST_F(TriggerTest, HandlersMayHideDestroyAndThrow) {
    const Ball enemy = Trigger("enemy", "Enemy", {});
    Trigger("first", "HeroMissile", {0.5f, 0});
    const Ball hidden = Trigger("hidden", "HeroMissile", {-0.5f, 0});
    Trigger("last", "HeroMissile", {-0.7f, 0});
    enemy.Log->WhenEntered = [&](Collider& other) {
        hidden.Object->SetActive(false);
        if (other.Object().Name == "last") throw std::runtime_error("clumsy handler");
        DestroyNow(other.Object());
    };
    ExpectError("clumsy handler");
    Step(2);
    EXPECT_THAT(enemy.Log->Events, ElementsAre("enter first", "exit first", "enter last"));
    EXPECT_THAT(hidden.Log->Events, IsEmpty());
}

// Colliders under one shown body never meet: hiding the body lets them, and so does moving one under another body.
TEST_F(TriggerTest, CollidersOfOneBodyMeetOnlyWhileItIsShownAndTheirs) {
    const Ball owner = Trigger("owner", "Enemy", {}), other = Trigger("other", "Enemy", {5, 0});
    const Ref<SceneObject> part = SceneObject::Create("part", owner.Object);
    part->Layer = Physics::LayerNamed("HeroMissile");
    part->AddComponent<CircleCollider>()->SetTrigger(true);
    const std::function<void()> changes[] = {
        [&] { owner.Body->SetEnabled(false); },
        [&] { owner.Body->SetEnabled(true); },
        [&] { part->SetParent(other.Object); },
        [&] { part->SetParent(owner.Object); },
    };
    Step();
    for (const auto& change : changes) {
        change();
        Step(2);
    }
    EXPECT_THAT(owner.Log->Events, ElementsAre("enter part", "exit part", "enter part", "exit part"));
    EXPECT_THAT(other.Log->Events, IsEmpty());
}

// A collider belongs to the nearest body at or above it, shown or not, and finds it again whenever a body is added,
// shown, hidden or destroyed above it, or the tree is moved under another: two parts meet only while they have none.
TEST_F(TriggerTest, CollidersFollowEveryBodyThatComesOrGoesAboveThem) {
    const Ref<SceneObject> top = SceneObject::Create("top"), middle = SceneObject::Create("middle", top);
    const auto part = [&](std::string name, std::string_view layer) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), middle);
        object->Layer = Physics::LayerNamed(layer);
        object->AddComponent<CircleCollider>()->SetTrigger(true);
        return object;
    };
    const Ref<ContactLog> log = part("a", "Enemy")->AddComponent<ContactLog>();
    part("b", "HeroMissile");
    Ref<RigidBody> nearer;
    const std::function<void()> changes[] = {
        [&] { top->AddComponent<RigidBody>(); },
        [&] { (nearer = middle->AddComponent<RigidBody>())->SetEnabled(false); },
        [&] { DestroyComponent(nearer); },
        [&] { middle->SetParent(nullptr); },
        [&] { middle->SetParent(top); },
        [&] { top->GetComponent<RigidBody>()->SetEnabled(false); },
        [&] { top->GetComponent<RigidBody>()->SetEnabled(true); },
    };
    Step();
    for (const auto& change : changes) {
        change();
        Step(2);
    }
    EXPECT_THAT(log->Events,
                ElementsAre("enter b", "exit b", "enter b", "exit b", "enter b", "exit b", "enter b", "exit b"));
}

// Writes every exit of the scene in one list, as "a from b" where a is told that b has left.
class PartingLog : public Component {
public:
    static inline std::vector<std::string> Partings;
    void OnTriggerExit(Collider& other) override { Partings.push_back(Object().Name + " from " + other.Object().Name); }
};
COMPONENT(PartingLog, Component)

// A destroyed collider ends each of its contacts once, at once and in the order of their keys, whether it was shown
// before or after the other; two destroyed one after the other between steps, and one destroyed while the contacts are
// being told, do so too, and a contact not yet entered is not ended.
TEST_F(TriggerTest, ADestroyedColliderEndsItsContactsInOrder) {
    PartingLog::Partings.clear();
    std::vector<Ball> enemies;
    const auto enemy = [&](std::string name) {
        enemies.push_back(Trigger(std::move(name), "Enemy", {}));
        enemies.back().Object->AddComponent<PartingLog>();
    };
    enemy("a");
    const Ball first = Trigger("first", "HeroMissile", {}), second = Trigger("second", "HeroMissile", {});
    enemy("b");
    enemy("c");
    // Held only until it is destroyed, so that its memory may go.
    std::optional<Ball> last = Trigger("last", "HeroMissile", {});
    Step();
    DestroyNow(second.Object);
    DestroyNow(first.Object);
    EXPECT_THAT(PartingLog::Partings, ElementsAre("a from second", "b from second", "c from second", "a from first",
                                                  "b from first", "c from first"));

    // The first enemy destroys a new shot as soon as it is told of it, before the others have entered it.
    PartingLog::Partings.clear();
    enemies[0].Log->WhenEntered = [](Collider& other) { DestroyNow(other.Object()); };
    Trigger("late", "HeroMissile", {});
    Step(2);
    EXPECT_THAT(PartingLog::Partings, ElementsAre("a from late"));
    EXPECT_THAT(enemies[2].Log->Events,
                ElementsAre("enter first", "enter second", "enter last", "exit second", "exit first"));
    // A frame without a step frees the shot, whose ended contacts are still listed: asking reads nothing of it.
    DestroyNow(last->Object);
    last.reset();
    FrameLoop::RunFrame(Time::PhysicsStep / 4);
    for (const Ball& each : enemies) {
        Ref<Collider> touching[4];
        EXPECT_EQ(each.Circle->GetContacts(touching), 0) << each.Object->Name;
    }
    Step();
    EXPECT_THAT(PartingLog::Partings, ElementsAre("a from late", "a from last", "b from last", "c from last"));
}

// Telling a contact passes over a side whose object's components answer none of its hooks without looking into the
// object, calls a trigger's only listener without looking at the others, and asks the side's entry where its collider
// is: each of these follows what changes while the contact goes on, a listener added, removed, switched off or on, its
// object moved under another, and another collider hidden by a hook, which moves the last collider of the list into its
// place.
TEST_F(TriggerTest, ListenersOfTheMomentAreToldWhateverChangesMidContact) {
    const Ref<SceneObject> enemy = SceneObject::Create("enemy"), holder = SceneObject::Create("holder");
    enemy->Layer = Physics::LayerNamed("Enemy");
    enemy->AddComponent<CircleCollider>()->SetTrigger(true);
    const Ball gone = Trigger("gone", "HeroMissile", {0.2f, 0}), shot = Trigger("shot", "HeroMissile", {0.4f, 0});
    Step(3);
    const Ref<ContactLog> first = enemy->AddComponent<ContactLog>();
    Step(2);
    EXPECT_EQ(first->Stays, 4);

    const Ref<ContactLog> second = enemy->AddComponent<ContactLog>();
    DestroyComponent(first);
    Step();
    const int firstStays = first->Stays;
    Step(2);
    EXPECT_EQ(first->Stays, firstStays);
    EXPECT_EQ(second->Stays, 6);

    second->SetEnabled(false);
    Step();
    second->SetEnabled(true);
    enemy->SetParent(holder);
    Step();
    EXPECT_EQ(second->Stays, 10);

    // The shot, shown last, takes the place of the one hidden.
    second->WhenStayed = [&](Collider& other) {
        if (&other == gone.Circle.Get()) gone.Object->SetActive(false);
    };
    Step(2);
    EXPECT_EQ(second->Stays, 13);
    EXPECT_THAT(second->Events, ElementsAre("exit gone"));
    EXPECT_EQ(gone.Log->Stays, 10);
    EXPECT_EQ(shot.Log->Stays, 12);
    EXPECT_THAT(shot.Log->Events, ElementsAre("enter enemy"));

    DestroyComponent(second);
    Step();
    const int secondStays = second->Stays;
    Step(2);
    EXPECT_EQ(second->Stays, secondStays);
}

// What telling a contact keeps of each side at its place (where the collider is shown, with which serial, and who on
// its object listens) follows a change that a hook makes to the other side of the same contact before that side is
// told: the enemy, shown first, is told before the shot in every step.
TEST_F(TriggerTest, ASideChangedByTheOtherSidesHookIsToldAsItNowIs) {
    struct Case {
        const char* Change;
        std::function<void(const Ball& shot, Ref<ContactLog>& extra)> Make;
        std::vector<std::string> Events;
        int Stays, ExtraStays;
    };
    const std::vector<Case> cases = {
        {"nothing", [](const Ball&, Ref<ContactLog>&) {}, {"enter enemy"}, 4, 0},
        {"another listener added",
         [](const Ball& shot, Ref<ContactLog>& extra) { extra = shot.Object->AddComponent<ContactLog>(); },
         {"enter enemy"},
         4,
         2},
        {"a component added that answers no hook",
         [](const Ball& shot, Ref<ContactLog>&) { shot.Object->AddComponent<Stepper>(); },
         {"enter enemy"},
         4,
         0},
        {"its only listener destroyed",
         [](const Ball& shot, Ref<ContactLog>&) { DestroyComponent(shot.Log); },
         {"enter enemy"},
         3,
         0},
        {"hidden",
         [](const Ball& shot, Ref<ContactLog>&) { shot.Object->SetActive(false); },
         {"enter enemy", "exit enemy"},
         2,
         0},
        {"hidden and shown again",
         [](const Ball& shot, Ref<ContactLog>&) {
             shot.Object->SetActive(false);
             shot.Object->SetActive(true);
         },
         {"enter enemy", "exit enemy", "enter enemy"},
         3,
         0},
        {"switched to solid",
         [](const Ball& shot, Ref<ContactLog>&) { shot.Circle->SetTrigger(false); },
         {"enter enemy", "exit enemy", "enter enemy"},
         4,
         0},
        {"resized",
         [](const Ball& shot, Ref<ContactLog>&) { shot.Circle->Radius = 0.05f; },
         {"enter enemy", "exit enemy"},
         3,
         0},
        {"moved away",
         [](const Ball& shot, Ref<ContactLog>&) { shot.Object->SetPosition({9, 9}); },
         {"enter enemy", "exit enemy"},
         3,
         0},
        {"moved in the list by another shot hidden", [](const Ball&, Ref<ContactLog>&) {}, {"enter enemy"}, 4, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Change);
        const Ball enemy = Trigger("enemy", "Enemy", {});
        const Ball before = Trigger("before", "HeroMissile", {5, 5});
        const Ball shot = Trigger("shot", "HeroMissile", {0.6f, 0});
        Ref<ContactLog> extra;
        Step(2);
        const bool movesShot = std::string_view(each.Change).starts_with("moved in the list");
        bool isMade = false;
        enemy.Log->WhenStayed = [&](Collider&) {
            if (std::exchange(isMade, true)) return;
            if (movesShot) before.Object->SetActive(false);
            each.Make(shot, extra);
        };
        Step(2);
        EXPECT_THAT(shot.Log->Events, testing::ElementsAreArray(each.Events));
        EXPECT_EQ(shot.Log->Stays, each.Stays);
        EXPECT_EQ(extra ? extra->Stays : 0, each.ExtraStays);
        for (const Ball& ball : {enemy, before, shot})
            DestroyNow(ball.Object);
        Step();
    }
}

// A contact keeps what each side's entry said of its hooks when the pair was found, and tells a side that nobody heard
// by that alone for as long as nothing changes at its place: a listener that the side gains later, between steps or in
// the other side's hook, is told as it would have been, and so is a side hidden by an earlier contact's hook.
TEST_F(TriggerTest, ASideThatNobodyHeardIsToldOnceSomebodyDoes) {
    struct Case {
        const char* Change;
        std::vector<std::string> Events;
        int Stays, LaterStays;
    };
    const std::vector<Case> cases = {
        {"a listener added between steps as the shot moves away", {"exit enemy", "exit later"}, 0, 4},
        {"a listener added by the enemy's stay", {}, 4, 6},
        {"hidden by the hook of an earlier contact", {}, 0, 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Change);
        const std::string_view change = each.Change;
        const Ball enemy = Trigger("enemy", "Enemy", {});
        const Ref<SceneObject> shot = SceneObject::Create("shot");
        shot->Layer = Physics::LayerNamed("HeroMissile");
        shot->SetPosition({0.6f, 0});
        shot->AddComponent<CircleCollider>()->SetTrigger(true);
        // Shown after the shot, so that its contact with it is told after the enemy's.
        const Ball later = Trigger("later", "Enemy", {1.2f, 0});
        // The shot's collider learns that nobody hears its hooks when it is first told them, the exits too.
        Step(2);
        shot->SetPosition({9, 9});
        Step();
        shot->SetPosition({0.6f, 0});
        Step(2);
        Ref<ContactLog> log;
        bool isMade = false;
        enemy.Log->WhenStayed = [&](Collider&) {
            if (std::exchange(isMade, true)) return;
            if (change.starts_with("hidden")) shot->SetActive(false);
            if (change.starts_with("a listener added by")) log = shot->AddComponent<ContactLog>();
        };
        if (change.starts_with("a listener added between")) {
            enemy.Log->WhenStayed = nullptr;
            log = shot->AddComponent<ContactLog>();
            shot->SetPosition({9, 9});
        }
        Step(2);
        EXPECT_THAT(log ? log->Events : std::vector<std::string>{}, testing::ElementsAreArray(each.Events));
        EXPECT_EQ(log ? log->Stays : 0, each.Stays);
        EXPECT_EQ(later.Log->Stays, each.LaterStays);
        for (const Ref<SceneObject>& object : {enemy.Object, shot, later.Object})
            DestroyNow(object);
        Step();
    }
}

TEST_F(TriggerTest, BoxesFollowTheirObjectsTurnAndScale) {
    const Ball enemy = Trigger("enemy", "Enemy", {3, 3}, 0.1f);
    const auto beam = Spawn(R"(<object name="beam" layer="HeroMissile" rotation="45">
                                 <BoxCollider IsTrigger="true" Offset="0.5 0" Size="1 0.2"/></object>)");
    for (Vec2 scale : {Vec2(4, 1), Vec2(5, 1), Vec2(5, 0), Vec2(5, -1), Vec2(-5, 1)}) {
        beam->SetLocalScale(scale);
        const int before = enemy.Log->Stays;
        Step();
        EXPECT_EQ(enemy.Log->Stays > before, scale.X == 5 && scale.Y != 0) << scale.X << " " << scale.Y;
    }
}

// Two layers of few colliders are swept; where either is crowded, the smaller is filed in a grid sized by its
// colliders. Crowds of either kind, with colliders that cover the whole grid, that lie far from the rest, that share
// their left edge or are points, must meet exactly the pairs whose shapes overlap, within a layer and between two.
TEST_F(TriggerTest, ACrowdOfEverySizeMeetsExactlyWhatOverlaps) {
    struct Crowd {
        int Enemies, Missiles, Bodies;
    };
    // Both layers crowded, the bodies too; a few enemies against a crowd of missiles; every layer swept.
    for (const Crowd crowd : {Crowd{700, 700, 300}, Crowd{100, 900, 40}, Crowd{120, 90, 60}}) {
        RandomGenerator random(7);
        std::vector<Ball> balls;
        const auto add = [&](std::string_view layer, Vec2 position, float radius, bool isTrigger = true) {
            const std::string name = Format("{0}{1}", layer, balls.size());
            balls.push_back(isTrigger ? Trigger(name, layer, position, radius) : Solid(name, layer, position, radius));
        };
        // Solids only where they block nothing, so that none is pushed.
        for (const auto& [count, layer] : {std::pair(crowd.Enemies, "Enemy"), std::pair(crowd.Missiles, "HeroMissile"),
                                           std::pair(crowd.Bodies, "EnemyBody")}) {
            for (int i = 0; i < count; ++i) {
                const Vec2 place(random.Range(-3.f, 3.f), random.Range(-1.5f, 1.5f));
                add(layer, place, random.Range(0.f, 0.4f), std::string_view(layer) == "EnemyBody" || i % 4 != 1);
            }
        }
        for (float y : {-1.f, 0.f, 0.3f, 2.f})
            add("HeroMissile", {1.5f, y}, 0.2f);
        add("Enemy", {1.7f, 0}, 0);
        add("HeroMissile", {1.7f, 0}, 0);
        add("Enemy", {0, 0}, 40);
        add("HeroMissile", {2.5f, 0}, 3);
        add("EnemyBody", {-2, 1}, 3);
        for (Vec2 far : {Vec2(900, 900), Vec2(900.2f, 900), Vec2(-900, 40)}) {
            add("Enemy", far, 0.3f);
            add("HeroMissile", far, 0.3f);
            add("EnemyBody", far, 0.3f);
        }
        Step();

        const int enemy = Physics::LayerNamed("Enemy"), missile = Physics::LayerNamed("HeroMissile");
        const auto meet = [&](const Ball& a, const Ball& b) {
            const int first = a.Object->Layer, second = b.Object->Layer;
            const bool layersMeet = first == second ? first == Physics::LayerNamed("EnemyBody")
                                                    : MaskOf(first, second) == MaskOf(enemy, missile);
            return layersMeet && (a.Circle->IsTrigger() || b.Circle->IsTrigger()) &&
                   a.Circle->WorldShape().Overlaps(b.Circle->WorldShape());
        };
        int pairs = 0;
        for (const Ball& ball : balls) {
            std::vector<std::string> expected;
            for (const Ball& other : balls)
                if (&other != &ball && meet(ball, other)) expected.push_back("enter " + other.Object->Name);
            pairs += static_cast<int>(expected.size());
            std::vector<std::string> entered = ball.Log->Events;
            std::ranges::sort(entered);
            std::ranges::sort(expected);
            EXPECT_EQ(entered, expected) << ball.Object->Name << " among " << crowd.Enemies << " enemies";
        }
        EXPECT_GT(pairs, 3 * static_cast<int>(balls.size())) << crowd.Enemies << " enemies";
        for (const Ball& ball : balls)
            DestroyNow(ball.Object);
    }
}

// In a crowd filed in a grid, each pair is tested as in a sweep, from what either side's lists say of it: two parts
// of one body never meet, nor do two colliders that ignore each other, and a box meets by its own shape. Either layer
// may be the one in the grid.
TEST_F(TriggerTest, ACrowdInAGridMeetsAsItsCollidersSay) {
    struct Member {
        Ref<SceneObject> Object;
        Ref<Collider> Shape;
        Ref<RigidBody> Body;
        Ref<ContactLog> Log;
    };
    for (const auto [enemies, missiles] : {std::pair(280, 400), std::pair(400, 280)}) {
        RandomGenerator random(11);
        std::vector<Member> members;
        const auto add = [&](std::string_view layer, const Ref<SceneObject>& parent, bool isBox) {
            const Ref<SceneObject> object = SceneObject::Create(Format("{0}{1}", layer, members.size()), parent);
            object->Layer = Physics::LayerNamed(layer);
            if (!parent) object->SetPosition({random.Range(-3.f, 3.f), random.Range(-1.5f, 1.5f)});
            const Ref<RigidBody> body = parent ? members.back().Body : object->AddComponent<RigidBody>();
            Ref<Collider> shape;
            if (isBox) {
                const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
                box->Size = {random.Range(0.1f, 0.6f), random.Range(0.1f, 0.6f)};
                shape = box;
            } else {
                const Ref<CircleCollider> circle = object->AddComponent<CircleCollider>();
                circle->Radius = random.Range(0.f, 0.3f);
                shape = circle;
            }
            shape->SetTrigger(true);
            members.push_back({object, shape, body, object->AddComponent<ContactLog>()});
        };
        for (int i = 0; i < enemies; ++i)
            add("Enemy", nullptr, i % 6 == 0);
        for (int i = 0; i < missiles; ++i) {
            add("HeroMissile", nullptr, false);
            // A part of the missile's body among the enemies, where it overlaps the missile.
            if (i % 7 == 0) add("Enemy", members.back().Object, i % 14 == 0);
        }
        // Every third missile ignores the first enemy that it overlaps.
        for (int i = enemies; i < static_cast<int>(members.size()); i += 3) {
            Collider& missile = *members[i].Shape;
            for (int enemy = 0; enemy < enemies; ++enemy) {
                if (!missile.WorldShape().Overlaps(members[enemy].Shape->WorldShape())) continue;
                missile.Ignore(*members[enemy].Shape);
                break;
            }
        }
        Step();

        int pairs = 0, apart = 0;
        for (const Member& member : members) {
            std::vector<std::string> expected;
            for (const Member& other : members) {
                if (other.Object->Layer == member.Object->Layer) continue;
                if (!member.Shape->WorldShape().Overlaps(other.Shape->WorldShape())) continue;
                if (other.Body == member.Body || member.Shape->Ignores(*other.Shape)) {
                    ++apart;
                    continue;
                }
                expected.push_back("enter " + other.Object->Name);
            }
            pairs += static_cast<int>(expected.size());
            std::vector<std::string> entered = member.Log->Events;
            std::ranges::sort(entered);
            std::ranges::sort(expected);
            EXPECT_EQ(entered, expected) << member.Object->Name << " among " << enemies << " enemies";
        }
        EXPECT_GT(pairs, static_cast<int>(members.size())) << enemies << " enemies";
        EXPECT_GT(apart, 40) << enemies << " enemies";
        for (const Member& member : members)
            if (!member.Object->Parent()) DestroyNow(member.Object);
    }
}

// Before each step, checks that each moving circle touches just the targets that overlap it where the last step left
// it, unless the scene has changed since that step.
class OverlapCheck {
public:
    std::vector<Ref<CircleCollider>> Moving;
    bool Changed = true;
    int Checks = 0, Touches = 0;

    explicit OverlapCheck(std::vector<Ref<CircleCollider>> targets) : targets(std::move(targets)) {
        SceneObject::Create("check")->AddComponent<BeforeStep>()->Check = [this] { Check(); };
    }

private:
    void Check() {
        if (std::exchange(Changed, false)) return;
        ++Checks;
        for (const Ref<CircleCollider>& circle : Moving) {
            if (!circle || !circle->IsShown()) continue;
            std::vector<std::string> expected, touched;
            for (const Ref<CircleCollider>& target : targets)
                if (circle->WorldShape().Overlaps(target->WorldShape())) expected.push_back(target->Object().Name);
            Ref<Collider> contacts[32];
            for (int i = 0, count = circle->GetContacts(contacts); i < count; ++i)
                touched.push_back(contacts[i]->Object().Name);
            std::ranges::sort(touched);
            std::ranges::sort(expected);
            EXPECT_EQ(touched, expected) << circle->Object().Path() << " before step " << Checks;
            Touches += static_cast<int>(touched.size());
        }
    }

    const std::vector<Ref<CircleCollider>> targets;
};

// On entering a target, mirrors its part's place about the arm, and every other time moves the part to another arm,
// inside the contact hook.
class Dodger : public Component {
public:
    Ref<SceneObject> Other;
    bool* Changed = nullptr;
    int Entered = 0;

private:
    void OnTriggerEnter(Collider&) override {
        Object().SetLocalPosition({-Object().LocalPosition().XY(), 0});
        if (++Entered % 2 == 0) {
            const Ref<SceneObject> was = Object().Parent();
            Object().SetParent(Other);
            Other = was;
        }
        *Changed = true;
    }
};
COMPONENT(Dodger, Component)

// Shakes a body in place: a long way in each step, back and forth.
class Shaker : public Component {
public:
    static void Shake(const Ref<RigidBody>& body) {
        body->Velocity = {24, -18};
        body->Object().AddComponent<Shaker>()->body = body;
    }

private:
    void OnPhysicsStep() override { body->Velocity = -body->Velocity; }

    Ref<RigidBody> body;
};
COMPONENT(Shaker, Component)

// The end of a body's step lists the circle on its object; one that another body may move later in the step, from
// above or from the same object, is listed after all have moved, as are colliders below a body. However the bodies are
// rearranged between steps, each moving collider touches just the targets that overlap it where the step left it.
TEST_F(TriggerTest, MovingCollidersTouchWhatOverlapsThemWhereTheStepLeftThem) {
    RandomGenerator random(11);
    const auto somewhere = [&] { return Vec2(random.Range(-4.f, 4.f), random.Range(-2.f, 2.f)); };
    std::vector<Ref<CircleCollider>> targets;
    for (int i = 0; i < 80; ++i)
        targets.push_back(Trigger(Format("target{0}", i), "Enemy", somewhere(), random.Range(0.05f, 0.3f)).Circle);
    std::vector<Ball> movers;
    for (int i = 0; i < 24; ++i) {
        movers.push_back(Trigger(Format("mover{0}", i), "HeroMissile", somewhere(), random.Range(0.05f, 0.3f)));
        movers.back().Body->Velocity = {random.Range(-4.f, 4.f), random.Range(-4.f, 4.f)};
    }
    OverlapCheck check(targets);
    for (const Ball& mover : movers)
        check.Moving.push_back(mover.Circle);
    const Ref<SceneObject> crowd = SceneObject::Create("crowd");
    for (int i = 16; i < 20; ++i)
        movers[i].Object->SetParent(crowd);
    const auto addCircle = [&](const Ref<SceneObject>& object) {
        object->Layer = Physics::LayerNamed("HeroMissile");
        const Ref<CircleCollider> circle = object->AddComponent<CircleCollider>();
        circle->SetTrigger(true);
        circle->Radius = 0.2f;
        circle->Offset = {0.1f, 0};
        check.Moving.push_back(circle);
    };

    const std::function<void()> rearrangements[] = {
        [&] {
            for (int i = 0; i < 4; ++i)
                movers[i].Object->SetParent(movers[20 + i].Object);
        },
        [&] {
            for (int i = 4; i < 8; ++i)
                addCircle(SceneObject::Create("part", movers[i].Object));
        },
        [&] {
            for (int i = 8; i < 12; ++i)
                movers[i].Object->AddComponent<RigidBody>()->Velocity = {1, -2};
        },
        [&] {
            for (int i = 12; i < 16; ++i) {
                movers[i].Circle->SetEnabled(false);
                addCircle(movers[i].Object);
            }
        },
        [&] { crowd->AddComponent<RigidBody>()->Velocity = {-3, 1}; },
        [&] {
            for (int i = 0; i < 4; ++i)
                movers[i].Object->SetParent({});
        },
    };
    for (const auto& rearrange : rearrangements) {
        Step(6);
        rearrange();
        check.Changed = true;
    }
    Step(6);
    EXPECT_EQ(check.Checks, 35);
    EXPECT_GT(check.Touches, 200);
}

// The same for circles on parts two levels below their bodies, some of them turned and scaled: however the parts and
// the bodies above them change between steps or inside a contact hook, each part touches just what overlaps it where
// the step left it.
TEST_F(TriggerTest, CirclesBelowTheirBodiesTouchWhatOverlapsThemWhereTheStepLeftThem) {
    RandomGenerator random(12);
    const auto somewhere = [&] { return Vec2(random.Range(-4.f, 4.f), random.Range(-2.f, 2.f)); };
    std::vector<Ref<CircleCollider>> targets;
    for (int i = 0; i < 80; ++i)
        targets.push_back(Trigger(Format("target{0}", i), "Enemy", somewhere(), random.Range(0.05f, 0.3f)).Circle);
    OverlapCheck check(targets);
    struct Mover {
        Ref<SceneObject> Object, Arm, Part;
        Ref<CircleCollider> Circle;
    };
    const auto addCircle = [&](const Ref<SceneObject>& object) {
        object->Layer = Physics::LayerNamed("HeroMissile");
        const Ref<CircleCollider> circle = object->AddComponent<CircleCollider>();
        circle->SetTrigger(true);
        circle->Radius = random.Range(0.05f, 0.3f);
        circle->Offset = {0.1f, 0};
        check.Moving.push_back(circle);
        return circle;
    };
    std::vector<Mover> movers;
    for (int i = 0; i < 28; ++i) {
        Mover& mover = movers.emplace_back();
        mover.Object = SceneObject::Create(Format("mover{0}", i));
        mover.Object->SetPosition(somewhere());
        mover.Object->AddComponent<RigidBody>()->Velocity = {random.Range(-4.f, 4.f), random.Range(-4.f, 4.f)};
        mover.Arm = SceneObject::Create("arm", mover.Object);
        mover.Arm->SetLocalPosition({0.2f, 0.1f, 0});
        if (i % 2) {
            mover.Arm->SetLocalRotation(35.f * i);
            mover.Arm->SetLocalScale({1.5f, 0.75f, 1});
        }
        mover.Part = SceneObject::Create("part", mover.Arm);
        mover.Part->SetLocalPosition({0.3f, 0, 0});
        mover.Circle = addCircle(mover.Part);
    }
    const Ref<SceneObject> crowd = SceneObject::Create("crowd");
    for (int i = 24; i < 28; ++i)
        movers[i].Object->SetParent(crowd);
    std::vector<Ref<CircleCollider>> extras;
    std::vector<Ref<Dodger>> dodgers;
    for (int i = 0; i < 4; ++i) {
        dodgers.push_back(movers[i].Part->AddComponent<Dodger>());
        dodgers.back()->Other = movers[27 - i].Arm;
        dodgers.back()->Changed = &check.Changed;
    }

    const std::function<void()> rearrangements[] = {
        [&] {
            for (int i = 4; i < 8; ++i)
                movers[i].Part->SetLocalPosition({-0.4f, 0.2f, 0});
        },
        [&] {
            for (int i = 8; i < 12; ++i) {
                movers[i].Part->SetParent(movers[i + 12].Arm);
                Shaker::Shake(movers[i + 12].Object->GetComponent<RigidBody>());
            }
        },
        [&] {
            for (int i = 12; i < 14; ++i)
                movers[i].Circle->SetEnabled(false);
            movers[14].Part->SetActive(false);
            DestroyComponent(movers[15].Circle);
        },
        [&] {
            for (int i = 12; i < 16; ++i)
                extras.push_back(addCircle(SceneObject::Create("extra", movers[i].Arm)));
        },
        [&] {
            for (int i = 16; i < 18; ++i)
                Shaker::Shake(movers[i].Arm->AddComponent<RigidBody>());
            for (int i = 18; i < 20; ++i)
                Shaker::Shake(movers[i].Part->AddComponent<RigidBody>());
        },
        [&] {
            for (int i = 20; i < 24; ++i) {
                movers[i].Part->SetLocalRotation(50);
                movers[i].Part->SetLocalScale(2);
            }
        },
        [&] {
            for (int i = 12; i < 14; ++i)
                movers[i].Circle->SetEnabled(true);
            movers[14].Part->SetActive(true);
            for (int i = 16; i < 20; ++i)
                movers[i].Object->GetComponent<RigidBody>()->SetEnabled(false);
        },
        [&] {
            Shaker::Shake(crowd->AddComponent<RigidBody>());
            Shaker::Shake(movers[5].Object->AddComponent<RigidBody>());
            for (const int i : {5, 24, 25, 26, 27})
                movers[i].Object->SetPosition(somewhere());
        },
        // A new circle of the same body, the last of the list, takes the place of one that the body has listed.
        [&] {
            const Ref<SceneObject> late = SceneObject::Create("late", movers[14].Arm);
            late->SetLocalPosition({0.6f, -0.5f, 0});
            addCircle(late);
            extras[2]->SetEnabled(false);
        },
    };
    for (const auto& rearrange : rearrangements) {
        Step(6);
        rearrange();
        check.Changed = true;
    }
    Step(6);
    EXPECT_GT(check.Checks, 20);
    EXPECT_GT(check.Touches, 200);
    int dodged = 0;
    for (const Ref<Dodger>& dodger : dodgers)
        dodged += dodger->Entered;
    EXPECT_GT(dodged, 4);
}

TEST_F(BodyTest, MovesEvenlyInEveryFrameThoughStepsAreRarer) {
    const Ball trigger = Trigger("trigger", "Default", {}), solid = Solid("solid", "Body", {});
    const Ball stepped = Solid("stepped", "HeroMissile", {}), pulled = Solid("pulled", "Body", {});
    trigger.Body->Velocity = solid.Body->Velocity = {3, 0};
    pulled.Body->Velocity = {2, 0};
    stepped.Object->AddComponent<Stepper>();
    for (const Ball& ball : {trigger, solid, stepped, pulled}) {
        for (int frame = 0; frame < 30; ++frame) {
            const float before = ball.Object->Position().X;
            pulled.Object->Move({1.f / 60, 0});
            RunFrames();
            if (frame > 3) ASSERT_NEAR(ball.Object->Position().X - before, 0.05f, 0.001f) << ball.Object->Name;
        }
    }
}

// The world keeps the bodies' places in one list, from which hiding one moves the last into its slot.
TEST_F(BodyTest, BodiesHiddenAndShownAmongOthersLeaveTheOthersMovingEvenly) {
    std::vector<Ball> balls;
    for (int i = 0; i < 6; ++i) {
        balls.push_back(i % 2 ? Solid("solid", "Body", {0, 2.f * i}) : Trigger("trigger", "Default", {0, 2.f * i}));
        balls.back().Object->Name += std::to_string(i);
    }
    std::vector<int> shownSince(balls.size(), 0);
    for (int frame = 0; frame < 40; ++frame) {
        const int hidden = frame == 10 ? 0 : frame == 15 ? 5 : frame == 20 ? 3 : -1;
        if (hidden >= 0) balls[hidden].Object->SetActive(false);
        if (frame == 25)
            for (size_t i = 0; i < balls.size(); ++i)
                if (!balls[i].Object->IsActiveSelf()) balls[i].Object->SetActive(true), shownSince[i] = frame;
        std::vector<float> before;
        for (size_t i = 0; i < balls.size(); ++i) {
            balls[i].Body->Velocity = {1.f + float(i), 0};
            before.push_back(balls[i].Object->Position().X);
        }
        RunFrames();
        for (size_t i = 0; i < balls.size(); ++i)
            if (balls[i].Object->IsActive() && frame > shownSince[i] + 3)
                ASSERT_NEAR(balls[i].Object->Position().X - before[i], (1.f + float(i)) / 60, 1e-4f)
                    << balls[i].Object->Name << " in frame " << frame;
    }
}

TEST_F(BodyTest, TwoBodiesOnOneObjectEachMoveIt) {
    const Ball ball = Trigger("ball", "Default", {});
    const Ref<RigidBody> second = ball.Object->AddComponent<RigidBody>();
    ball.Body->Velocity = {3, 0};
    second->Velocity = {0, 6};
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = ball.Object->Position();
        RunFrames();
        if (frame > 3) ASSERT_THAT(ball.Object->Position() - before, IsNear(0.05f, 0.1f)) << "frame " << frame;
    }
}

TEST_F(BodyTest, DragSlowsItAndAParentCarriesIt) {
    const Ball parent = Solid("parent", "Body", {}), child = Solid("child", "Body", {0, 1});
    child.Object->SetParent(parent.Object);
    parent.Body->Velocity = {7, 0};
    parent.Body->Drag = 20;
    Step();
    EXPECT_FLOAT_EQ(parent.Body->Velocity.X, 5);
    Step(50);
    EXPECT_THAT(child.Object->Position(), IsNear(0.35f, 1));
}

// However and whenever a body's velocity, type and drag are set, the next step moves the body by them as they then are,
// and the body tells the velocity that it moved by.
TEST_F(BodyTest, AStepTakesTheVelocityTypeAndDragOfABodyHoweverTheyWereSet) {
    const auto ballAt = [](Vec2 position, std::string_view body = "<RigidBody/>") {
        const Ref<SceneObject> object = Spawn(Format(R"(<object name="ball" layer="HeroMissile">{0}
            <CircleCollider IsTrigger="true"/><ContactLog/><ClipPlayer PlayOnShow="false"/>
            <clip name="drag">drag 0: 50</clip></object>)",
                                                     body));
        object->SetPosition(position);
        return Ball{object, object->GetComponent<RigidBody>(), object->GetComponent<CircleCollider>(),
                    object->GetComponent<ContactLog>()};
    };
    const auto beforeTheStep = [](const Ball& ball, std::function<void(RigidBody&)> set) {
        ball.Object->AddComponent<BeforeStep>()->Check = [body = ball.Body, set, done = false]() mutable {
            if (!std::exchange(done, true)) set(*body);
        };
        return ball;
    };
    const auto shownAgain = [](const Ball& ball, std::function<void(const Ball&)> hide) {
        hide(ball);
        ball.Body->Velocity = {0, 3};
        ball.Body->Drag = 50;
        ball.Body->Type = BodyType::Kinematic;
        ball.Object->SetActive(true);
        ball.Body->SetEnabled(true);
        return ball;
    };
    // Another body shown after this one takes its places when it is hidden.
    const auto outlived = [&](const Ball& ball, std::function<void(const Ball&)> end) {
        const Ball other = ballAt(ball.Object->Position().XY() + Vec2(0, 2));
        other.Body->Velocity = {0, 1};
        end(ball);
        if (ball.Body) ball.Body->Velocity = {5, 5};
        return other;
    };
    struct Way {
        const char* Name;
        // Returns the ball to follow.
        std::function<Ball(const Ball&)> Set;
        Vec2 Velocity;
        bool Moves = true;
    };
    const Way ways[] = {
        {"set", [](const Ball& ball) { return ball.Body->Velocity = {0, 2}, ball; }, {0, 2}},
        {"made static", [](const Ball& ball) { return ball.Body->Type = BodyType::Static, ball; }, {2, 0}, false},
        {"dragged", [](const Ball& ball) { return ball.Body->Drag = 50, ball; }, {0.25f, 0}},
        {"set before the step",
         [&](const Ball& ball) { return beforeTheStep(ball, [](RigidBody& body) { body.Velocity = {0, -1}; }); },
         {0, -1}},
        {"made kinematic and dragged before the step",
         [&](const Ball& ball) {
             return beforeTheStep(ball, [](RigidBody& body) {
                 body.Type = BodyType::Kinematic;
                 body.Drag = 50;
             });
         },
         {2, 0}},
        {"made static as it meets another",
         [](const Ball& ball) {
             Trigger("enemy", "Enemy", ball.Object->Position().XY() + Vec2(0.5f, 0));
             ball.Log->WhenEntered = [body = ball.Body](Collider&) { body->Type = BodyType::Static; };
             return ball;
         },
         {2, 0},
         false},
        {"dragged by a clip",
         [](const Ball& ball) { return ball.Object->GetComponent<ClipPlayer>()->Play(), ball; },
         {0.25f, 0}},
        {"given by a template",
         [&](const Ball& ball) {
             return ballAt(ball.Object->Position().XY() + Vec2(0, 2),
                           R"(<RigidBody Velocity="0 2" Type="Kinematic" Drag="50"/>)");
         },
         {0, 2}},
        {"copied from a shown body",
         [&](const Ball& ball) {
             ball.Body->Velocity = {0, 1};
             const Ref<SceneObject> copy = InstantiateAt(ball.Object, ball.Object->Position() + Vec3(0, 2));
             return Ball{copy, copy->GetComponent<RigidBody>(), copy->GetComponent<CircleCollider>(),
                         copy->GetComponent<ContactLog>()};
         },
         {0, 1}},
        {"disabled and enabled",
         [&](const Ball& ball) { return shownAgain(ball, [](auto& b) { b.Body->SetEnabled(false); }); },
         {0, 3}},
        {"hidden and shown",
         [&](const Ball& ball) { return shownAgain(ball, [](auto& b) { b.Object->SetActive(false); }); },
         {0, 3}},
        {"outliving a hidden body",
         [&](const Ball& ball) { return outlived(ball, [](auto& b) { b.Object->SetActive(false); }); },
         {0, 1}},
        {"outliving a destroyed body",
         [&](const Ball& ball) { return outlived(ball, [](auto& b) { DestroyNow(b.Object); }); },
         {0, 1}},
    };
    float row = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        const Ball ball = ballAt({0, row += 10});
        ball.Body->Velocity = {2, 0};
        Step();
        const Ball followed = way.Set(ball);
        Step(3);
        const Vec3 before = followed.Object->Position();
        const Vec2 velocity = followed.Body->Velocity;
        Step();
        EXPECT_THAT(velocity, IsNear(way.Velocity.X, way.Velocity.Y));
        const Vec2 moved = way.Moves ? velocity * Time::PhysicsStep : Vec2();
        EXPECT_NEAR(followed.Object->Position().X - before.X, moved.X, 1e-5f);
        EXPECT_NEAR(followed.Object->Position().Y - before.Y, moved.Y, 1e-5f);
    }
}

TEST_F(BodyTest, AWeightlessPointIsStoppedByAHeavyBodyOnAChildsLayer) {
    const Ball hero = Solid("hero", "HeroBody", {-1, 0}, 0);
    hero.Body->Mass = 0;
    const auto enemy = Spawn(R"(<object><RigidBody Mass="10"/><ContactLog/>
                                  <object name="body" layer="EnemyBody"><CircleCollider Radius="0.2"/></object></object>)");
    for (int i = 0; i < 50; ++i) {
        hero.Body->Velocity = {2, 0};
        Step();
    }
    EXPECT_THAT(hero.Object->Position(), IsNear(-0.2f, 0));
    EXPECT_THAT(enemy->Position(), IsNear(0, 0));
    EXPECT_THAT(hero.Log->Normals, ElementsAre(IsNear(-1, 0)));
    EXPECT_THAT(enemy->GetComponent<ContactLog>()->Events, IsEmpty());

    enemy->FindInChildren<Collider>()->SetTrigger(true);
    hero.Body->Velocity = {2, 0};
    Step(20);
    EXPECT_THAT(hero.Log->Events, ElementsAre("hit body", "part body", "enter body", "exit body"));
}

// However and whenever a shown collider is switched between trigger and solid, the next step takes it as it then is:
// a solid keeps another out, a trigger lets it in.
TEST_F(BodyTest, ASwitchBetweenTriggerAndSolidCountsFromTheNextStepHoweverItIsMade) {
    const std::function<void(const Ball&, bool)> switches[] = {
        [](const Ball& a, bool trigger) { a.Circle->SetTrigger(trigger); },
        [](const Ball& a, bool trigger) {
            const Ref<CircleCollider> circle = a.Circle;
            a.Log->WhenEntered = [=](Collider&) { circle->SetTrigger(trigger); };
            a.Log->WhenHit = [=](const Collision&) { circle->SetTrigger(trigger); };
        },
        [](const Ball& a, bool trigger) {
            a.Object->SetActive(false);
            a.Circle->SetTrigger(trigger);
            a.Object->SetActive(true);
        },
    };
    for (const auto& change : switches) {
        SCOPED_TRACE(&change - switches);
        const Ball a = Trigger("a", "EnemyBody", {}), b = Solid("b", "EnemyBody", {5, 0});
        // So that what the solver pushes stops where it is pushed to.
        a.Body->Drag = b.Body->Drag = 1000;
        const auto gapAfterMeeting = [&] {
            b.Object->SetPosition(a.Object->Position() + Vec3(0.5f, 0));
            Step(30);
            return Distance(a.Object->Position(), b.Object->Position());
        };
        Step();
        change(a, false);
        EXPECT_NEAR(gapAfterMeeting(), 1, 0.02f);
        change(a, true);
        // A hook switches it as they meet, after the solver has pushed them apart.
        gapAfterMeeting();
        EXPECT_LT(gapAfterMeeting(), 0.9f);
        EXPECT_THAT(a.Log->Events, testing::Contains("hit b"));
        EXPECT_EQ(a.Log->Events.back(), "enter b");
        DestroyNow(a.Object);
        DestroyNow(b.Object);
    }
}

// A copy is a trigger or a solid as what it copies is, whether its template set the switch or the game did.
TEST_F(BodyTest, ACopyTakesTheSwitchOfWhatItCopies) {
    const Ball b = Solid("b", "EnemyBody", {0.5f, 0}), c = Solid("c", "EnemyBody", {10.5f, 0});
    const Ref<SceneObject> trigger =
        Spawn(R"(<object name="copy" layer="EnemyBody"><RigidBody/><CircleCollider IsTrigger="true"/></object>)");
    Step(30);
    EXPECT_THAT(b.Log->Events, ElementsAre("enter copy"));
    EXPECT_NEAR(Distance(trigger->Position(), b.Object->Position()), 0.5f, 0.02f);

    trigger->GetComponent<Collider>()->SetTrigger(false);
    const Ref<SceneObject> solid = InstantiateAt(trigger, {10, 0, 0});
    Step(30);
    EXPECT_THAT(c.Log->Events, ElementsAre("hit copy"));
    EXPECT_NEAR(Distance(solid->Position(), c.Object->Position()), 1, 0.02f);
    EXPECT_FALSE(solid->GetComponent<Collider>()->IsTrigger());
}

TEST_F(BodyTest, SolidsFollowChangesOfTheRulesAndOfTheirSize) {
    const Ball a = Solid("a", "EnemyBody", {}), b = Solid("b", "EnemyBody", {0.5f, 0});
    const auto gapAfterSettling = [&] {
        Step(30);
        return Distance(a.Object->Position(), b.Object->Position());
    };
    Physics::IgnoreLayerCollision(a.Object->Layer, b.Object->Layer);
    EXPECT_NEAR(gapAfterSettling(), 0.5f, 0.02f);
    Physics::IgnoreLayerCollision(a.Object->Layer, b.Object->Layer, false);
    EXPECT_NEAR(gapAfterSettling(), 1, 0.02f);
    a.Object->SetLocalScale(3);
    EXPECT_NEAR(gapAfterSettling(), 2, 0.02f);
    a.Circle->Ignore(*b.Circle);
    a.Object->SetLocalScale(5);
    EXPECT_NEAR(gapAfterSettling(), 2, 0.02f);
}

// A step of dynamic bodies alone needs no sweep for times of impact; a step with a wall, however the wall came to be
// one, sweeps the fast body that would otherwise pass through it in one step.
TEST_F(BodyTest, AFastBodyIsStoppedByAWallThatJoinsAWorldOfDynamicBodies) {
    const auto wallAt = [](Vec2 place, bool hasBody) {
        const Ref<SceneObject> wall = SceneObject::Create("wall");
        wall->Layer = Physics::LayerNamed("EnemyBody");
        wall->SetPosition(place);
        if (hasBody) wall->AddComponent<RigidBody>();
        wall->AddComponent<BoxCollider>()->Size = {0.1f, 4};
        return wall;
    };
    const auto bodyWallAt = [&](Vec2 place, BodyType type) {
        const Ref<SceneObject> wall = wallAt(place, true);
        wall->GetComponent<RigidBody>()->Type = type;
        return wall;
    };
    const std::pair<const char*, std::function<Ref<SceneObject>(Vec2)>> walls[] = {
        {"a collider without a body", [&](Vec2 place) { return wallAt(place, false); }},
        {"a body made static", [&](Vec2 place) { return bodyWallAt(place, BodyType::Static); }},
        {"a body made kinematic", [&](Vec2 place) { return bodyWallAt(place, BodyType::Kinematic); }},
    };
    float row = 0;
    for (const auto& [name, makeWall] : walls) {
        SCOPED_TRACE(name);
        const Ball ball = Solid("ball", "EnemyBody", {-3, row += 10}, 0.1f);
        Step(3);
        const Ref<SceneObject> wall = makeWall({0, row});
        for (int step = 0; step < 10; ++step) {
            ball.Body->Velocity = {90, 0};
            Step();
        }
        EXPECT_LT(ball.Object->Position().X, 0);
        DestroyNow(ball.Object);
        DestroyNow(wall);
    }
}

// A solid belongs to the nearest body at or above it, if that body is shown, in each step, however bodies come and go
// above it between steps or inside a contact hook: the post stops the body that holds the part, and none other. A
// hidden body still holds the parts below it, so that the outer one carries them past the post.
TEST_F(BodyTest, SolidsFollowEveryBodyThatComesOrGoesAboveThem) {
    const Ball post = Solid("post", "EnemyBody", {});
    post.Body->Type = BodyType::Static;
    const Ref<SceneObject> top = SceneObject::Create("top"), middle = SceneObject::Create("middle", top);
    const Ref<SceneObject> part = SceneObject::Create("part", middle);
    part->Layer = Physics::LayerNamed("EnemyBody");
    part->AddComponent<CircleCollider>();
    const Ref<RigidBody> outer = top->AddComponent<RigidBody>();
    Ref<RigidBody> nearer;
    // Runs the part at the post from 3 units away by the body named, the other standing still, and says where it stops.
    const auto stopOf = [&](const Ref<RigidBody>& mover) {
        middle->SetLocalPosition({});
        top->SetPosition({3, 0});
        for (const Ref<RigidBody>& body : {outer, nearer})
            if (body) body->Velocity = {};
        Step();
        for (int i = 0; i < 60; ++i) {
            if (mover) mover->Velocity = {-2, 0};
            Step();
        }
        return part->Position().X;
    };
    EXPECT_NEAR(stopOf(outer), 1, 0.02f);
    nearer = middle->AddComponent<RigidBody>();
    EXPECT_NEAR(stopOf(nearer), 1, 0.02f);
    nearer->SetEnabled(false);
    EXPECT_LT(stopOf(outer), 0.7f);
    nearer->SetEnabled(true);
    EXPECT_NEAR(stopOf(nearer), 1, 0.02f);
    nearer->SetEnabled(false);
    Step();
    DestroyComponent(nearer);
    EXPECT_NEAR(stopOf(outer), 1, 0.02f);
    nearer = middle->AddComponent<RigidBody>();
    EXPECT_NEAR(stopOf(nearer), 1, 0.02f);
    middle->SetParent(nullptr);
    middle->SetParent(top);
    EXPECT_NEAR(stopOf(nearer), 1, 0.02f);
    // The post's own hook takes the nearer body away as they meet, in the step before the outer one runs the part.
    post.Log->WhenHit = [&](const Collision&) {
        if (nearer) DestroyComponent(nearer);
    };
    stopOf(nearer);
    EXPECT_FALSE(nearer);
    EXPECT_NEAR(stopOf(outer), 1, 0.02f);
}

// The solver's bodies are launched and landed in every step, each once, however they come and go: hidden and shown,
// destroyed and made, switched to triggers and back, put under another body or left without one, between steps and
// inside a contact hook.
// Afterwards every row's ball runs into its post and stops there.
TEST_F(BodyTest, EverySolidIsSteppedOnceHoweverTheyComeAndGo) {
    constexpr int Rows = 24;
    std::vector<Ball> balls, posts;
    for (int row = 0; row < Rows; ++row) {
        posts.push_back(Solid("post", "EnemyBody", {6, 3.f * row}));
        posts.back().Body->Type = BodyType::Static;
        balls.push_back(Solid("ball", "EnemyBody", {0, 3.f * row}));
    }
    const Ref<SceneObject> carrier = SceneObject::Create("carrier");
    carrier->AddComponent<RigidBody>();
    RandomGenerator random(5);
    const auto churn = [&](int row) {
        Ball& ball = balls[row];
        switch (random.Range(0, 7)) {
        case 0: ball.Object->SetActive(!ball.Object->IsActiveSelf()); break;
        case 1:
            Destroy(ball.Object);
            ball = Solid("ball", "EnemyBody", {random.Range(0.f, 2.f), 3.f * row});
            break;
        case 2: ball.Circle->SetTrigger(!ball.Circle->IsTrigger()); break;
        case 3: ball.Object->SetParent(ball.Object->Parent() ? nullptr : carrier); break;
        case 4: ball.Body->SetEnabled(!ball.Body->IsEnabled()); break;
        default: ball.Body->Velocity = {random.Range(-3.f, 3.f), 0};
        }
    };
    for (Ball& post : posts)
        post.Log->WhenHit = [&](const Collision& collision) {
            if (random.Range(0, 3) == 0) churn(static_cast<int>(collision.Other.Object().Position().Y / 3 + 0.5f));
        };
    for (int frame = 0; frame < 120; ++frame) {
        for (int row = 0; row < Rows; ++row)
            if (random.Range(0, 4) == 0) churn(row);
        RunFrames();
    }
    for (Ball& post : posts)
        post.Log->WhenHit = nullptr;
    for (int row = 0; row < Rows; ++row) {
        Ball& ball = balls[row];
        ball.Object->SetParent(nullptr);
        ball.Object->SetActive(true);
        ball.Circle->SetTrigger(false);
        ball.Body->SetEnabled(true);
        ball.Object->SetPosition({2, 3.f * row});
    }
    for (int step = 0; step < 80; ++step) {
        for (const Ball& ball : balls)
            ball.Body->Velocity = {2, 0};
        Step();
    }
    for (int row = 0; row < Rows; ++row)
        EXPECT_THAT(balls[row].Object->Position(), IsNear(5, 3.f * row)) << "row " << row;
}

TEST_F(BodyTest, SolidsFollowTheirObjectsLayers) {
    const Ball a = Solid("a", "Default", {}), b = Solid("b", "EnemyBody", {0.5f, 0});
    const auto gapAfterSettling = [&] {
        Step(30);
        return Distance(a.Object->Position(), b.Object->Position());
    };
    EXPECT_NEAR(gapAfterSettling(), 0.5f, 0.02f);
    a.Object->Layer = Physics::LayerNamed("EnemyBody");
    EXPECT_NEAR(gapAfterSettling(), 1, 0.02f);
    a.Object->Layer = Physics::LayerNamed("Default");
    b.Object->SetPosition(a.Object->Position() + Vec3(0.5f, 0));
    EXPECT_NEAR(gapAfterSettling(), 0.5f, 0.02f);
}

TEST_F(QueryTest, AnswersAreTheNearestThatFitOnTheLayersAsked) {
    const Ball far = Trigger("far", "Enemy", {6, 0}), near = Trigger("near", "Enemy", {2, 0});
    const Ball middle = Solid("middle", "Enemy", {4, 0});
    Trigger("other layer", "Hero", {1, 0});
    Trigger("hidden", "Enemy", {1, 0}).Object->SetActive(false);
    const LayerMask enemies = MaskOf(near.Object->Layer);

    Ref<Collider> found[2];
    EXPECT_EQ(Physics::OverlapCircle({}, 1.4f, enemies, found), 0);
    ASSERT_EQ(Physics::OverlapCircle({}, 9, enemies, found), 2);
    EXPECT_EQ(found[0].Get(), near.Circle.Get());
    EXPECT_EQ(found[1].Get(), middle.Circle.Get());

    CastHit hits[5];
    ASSERT_EQ(Physics::CircleCast({9, 0}, 0.25f, {-7, 0}, 5, enemies, hits), 2);
    EXPECT_EQ(hits[0].Collider.Get(), far.Circle.Get());
    EXPECT_FLOAT_EQ(hits[0].Distance, 2.25f);
    EXPECT_THAT(hits[0].Point, IsNear(6.5f, 0));
    EXPECT_THAT(hits[0].Centroid, IsNear(6.75f, 0));
    EXPECT_THAT(hits[0].Normal, IsNear(1, 0));
    EXPECT_FALSE(Physics::RayCast({9, 0.6f}, {-1, 0}, 30, enemies));
}

TEST(Sweep, FindsFacesCornersAndOverlapsOfABox) {
    const Shape box = Shape::Box({{0, 0}, {2, 2}}, {});
    const struct {
        Vec2 Origin, Direction;
        float Distance;
        Vec2 Normal;
    } cases[] = {
        {{-3, 1}, {1, 0}, 2.5f, {-1, 0}},
        {{-3, 2.3f}, {1, 0}, 2.6f, {-0.8f, 0.6f}},
        {{1, 2.4f}, {1, 0}, 0, {0, 1}},
        {{1.9f, 1}, {}, 0, {1, 0}},
    };
    for (const auto& expected : cases) {
        const std::optional<Impact> impact = Sweep{expected.Origin, 0.5f, expected.Direction, 10}.Against(box);
        ASSERT_TRUE(impact);
        EXPECT_NEAR(impact->Distance, expected.Distance, 1e-4f);
        EXPECT_THAT(impact->Normal, IsNear(expected.Normal.X, expected.Normal.Y));
    }
    EXPECT_FALSE((Sweep{{-3, 2.6f}, 0.5f, {1, 0}, 10}.Against(box)));
    EXPECT_FALSE((Sweep{{-3, 1}, 0.5f, {-1, 0}, 10}.Against(box)));
    EXPECT_FALSE((Sweep{{-3, 1}, 0.5f, {1, 0}, 2}.Against(box)));
}

TEST(LayerMatrix, NamesTheLineOfAMistake) {
    for (std::string line : {"B = 32", "B = 1", "A touches B", "A likes A"})
        EXPECT_THAT([&] { LayerMatrix::Parse("A = 1 # fine\n" + line, "file"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("file:2: ")));
}

// A crowd's contacts are put in order by the bytes of their keys, and of several between one pair the one approached
// fastest stands for all; where two of a pair are approached as fast and differ, the list is sorted as a few are.
TEST_F(BodyTest, ContactsOfACrowdAreToldInOrderByThoseApproachedFastest) {
    for (const bool isTied : {false, true}) {
        SCOPED_TRACE(isTied);
        const Ball hub = Solid("hub", "Default", {});
        std::vector<Ball> others;
        std::vector<std::string> expected;
        for (int i = 0; i < 100; ++i) {
            others.push_back(Solid(Format("o{0}", i), "Default", {float(i + 2), 0}));
            expected.push_back("hit " + others.back().Object->Name);
        }
        Step();
        RandomGenerator random(3);
        std::vector<std::pair<int, ContactBook::Manifold>> found;
        for (int i = 0; i < 100; ++i)
            for (int each = 0; each < 3; ++each)
                found.push_back({i, {{}, {float(i), float(each)}, float(each == 1 ? 5 : random.Range(0, 4))}});
        // The fastest of one pair twice alike, and of another twice but unlike.
        found.push_back(found[4]);
        if (isTied) found.push_back({7, {{}, {-1, -1}, 5}});
        for (size_t i = found.size() - 1; i > 0; --i)
            std::swap(found[i], found[random.Range(0, static_cast<int>(i) + 1)]);
        for (const auto& [index, manifold] : found)
            PhysicsWorld::Get().Contacts.Add(*hub.Circle, *others[index].Circle, manifold);
        Step();
        EXPECT_EQ(hub.Log->Events, expected);
        for (int i = 0; i < 100; ++i)
            if (!isTied || i != 7) EXPECT_THAT(others[i].Log->Normals, ElementsAre(IsNear(float(i), 1))) << i;
        DestroyNow(hub.Object);
        for (const Ball& other : others)
            DestroyNow(other.Object);
    }
}

TEST_F(BodyTest, OneThatOutlivesASceneIsToldThatItsContactsEnded) {
    const Ball hero = Solid("hero", "HeroBody", {}), enemy = Solid("enemy", "EnemyBody", {0.9f, 0});
    Scenes::KeepAcrossLoads(*hero.Object);
    Step();
    Lifecycle::DestroyScene(false);
    Lifecycle::Reclaim(false);
    Step();
    EXPECT_THAT(hero.Log->Events, ElementsAre("hit enemy", "part enemy"));
}

// How the solver numbers its proxies and the shape of its tree decide the order in which it meets contacts, and so the
// last bit of where a crowd is pushed. A world that has emptied starts afresh, so a crowd does not depend on what came
// before it.
TEST_F(BodyTest, ACrowdIsPushedToTheSameBitWhateverCameBefore) {
    const auto crowd = [](int count, bool reverse) {
        std::vector<Ball> balls;
        for (int i = 0; i < count; ++i) {
            balls.push_back(Solid("ball", "EnemyBody", {float(i % 6) * 0.7f, float(i / 6) * 0.7f}));
            balls.back().Body->Velocity = {float(i % 3) - 1, float(i % 2) - 0.5f};
        }
        Step(60);
        std::vector<std::string> places;
        for (const Ball& ball : balls)
            places.push_back(Format("{0},{1}", ball.Object->Position().X, ball.Object->Position().Y));
        if (reverse) std::ranges::reverse(balls);
        for (const Ball& ball : balls)
            Destroy(ball.Object);
        Step();
        return places;
    };
    const std::vector<std::string> first = crowd(36, false);
    crowd(23, true);
    EXPECT_EQ(crowd(36, false), first);
}

// The solver finds its pairs in the order in which its broad phase hears of moves, and solves them in the order found,
// so jumps, changes of type and the landings of bodies on or below one another must reach it in the order of its own
// list whatever the order of the bodies in the physics world's. Each crowd is shown with its bodies in either order,
// and their colliders, which the solver's list follows, in the same one; each of the first three needs its own rule.
TEST_F(BodyTest, ACrowdIsPushedToTheSameBitWhateverTheOrderOfItsBodies) {
    struct Mix {
        const char* Name;
        bool Jumps = false, ChangesOfType = false, Riders = false, SharedObject = false;
    };
    constexpr int Count = 36;
    const auto crowd = [](const Mix& mix, bool bodiesReversed) {
        std::vector<Ref<SceneObject>> balls(Count);
        for (int k = 0; k < Count; ++k) {
            const int i = bodiesReversed ? Count - 1 - k : k;
            balls[i] = SceneObject::Create(Format("ball {0}", i));
            balls[i]->SetPosition({float(i % 6) * 0.7f, float(i / 6) * 0.7f});
            balls[i]->AddComponent<RigidBody>()->Velocity = {float(i % 3) - 1, float(i % 2) - 0.5f};
        }
        for (int i = 0; i < Count; ++i) {
            const Ref<SceneObject> part = SceneObject::Create("part", balls[i]);
            part->Layer = Physics::LayerNamed("EnemyBody");
            part->AddComponent<CircleCollider>()->Radius = 0.5f;
        }
        if (mix.Riders)
            for (const int i : {7, 8, 20})
                balls[i]->SetParent(balls[i - 6]);
        if (mix.SharedObject) balls[30]->AddComponent<RigidBody>();
        RandomGenerator random(11);
        for (int step = 0; step < 60; ++step) {
            for (int i = 0; i < Count; ++i) {
                RigidBody& body = *balls[i]->GetComponent<RigidBody>();
                const int change = random.Range(0, 10);
                if (change == 0 && mix.Jumps) balls[i]->SetPosition({random.Range(0.f, 4.f), random.Range(0.f, 4.f)});
                if (change == 1 && mix.ChangesOfType)
                    body.Type = body.Type == BodyType::Dynamic ? BodyType::Kinematic : BodyType::Dynamic;
                if (change == 2) balls[i]->Move({random.Range(-0.2f, 0.2f), 0});
            }
            Step();
        }
        std::vector<std::string> places;
        for (const Ref<SceneObject>& ball : balls)
            places.push_back(Format("{0},{1}", ball->Position().X, ball->Position().Y));
        for (const Ref<SceneObject>& ball : balls)
            if (!ball->Parent()) Destroy(ball);
        Step();
        return places;
    };
    for (const Mix& mix : {Mix{.Name = "jumps", .Jumps = true}, Mix{.Name = "changes of type", .ChangesOfType = true},
                           Mix{.Name = "bodies on bodies", .Riders = true},
                           Mix{"all of them, and two bodies on one object", true, true, true, true}}) {
        SCOPED_TRACE(mix.Name);
        EXPECT_EQ(crowd(mix, true), crowd(mix, false));
    }
}
