// A battle played twice from the same seed and the same input must be the same battle, frame by frame: positions, hit
// points, spawns and loot. Each run is a whole fixture of its own, made and taken down like a test.
//
// Places are compared to the last bit. A difference of one bit, such as the order in which the solver meets two pushes
// gives, grows into another battle a few hundred frames later, where rounding to a few decimals would first show it.
//
// Each battle's frames must also hash to the hash kept beside this file, so that a change of behaviour, even one that
// both runs share, fails until it is renewed on purpose: LUMENTALE_RENEW_HASHES=1 writes the new hashes there.
#include "base/BuildInfo.h"
#include "base/bytes/Cipher.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/math/Random.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/BattleTest.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/ui/popups/JPopupMgr.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// One line a frame; the first line that differs says what went apart.
using Fingerprint = std::vector<std::string>;

enum class Setting { ChapterStage, InfiniteTower, CrowdedFloor };

// The player walks a fixed pattern: a key held for a second, then the next, with a rest between.
constexpr Key Walk[] = {Key::Left, Key::Up, Key::Right, Key::Down, Key::Right, Key::Up, Key::Left, Key::Down};
constexpr int FramesPerStep = 60, RestFrames = 45;
constexpr int CrowdEnemies = 40, ShotPeriod = 20;

// The shortest text that reads back as the same floats.
std::string Describe(Vec3 position) {
    return Format("{0},{1}", position.X, position.Y);
}

class SameSeedRun : public BattleTest {
public:
    explicit SameSeedRun(Setting setting) : setting(setting) {}

    void TestBody() override {}

    Fingerprint Play(int frames) {
        // In place of the glade, the map that the wave names.
        AddAsset("scenes/Game3.xml", Files::Read(Files::Join(BuildInfo::ContentFolder, "scenes/Game3.xml")));
        if (setting == Setting::ChapterStage) {
            BeginStage("2, 2 elite, boss");
            LoadBattle();
        } else {
            InfiniteData::Instance->Init();
            BattleDataMgr::Instance->StartInfinite();
            LoadBattle();
        }
        if (setting == Setting::CrowdedFloor) Crowd();
        Fingerprint fingerprint;
        for (int frame = 0; frame < frames; ++frame) {
            Steer(frame);
            TakeCards();
            if (setting == Setting::CrowdedFloor) TopUpMissiles(frame);
            RunFrames();
            fingerprint.push_back(Take(frame));
        }
        Hold({});
        RunFrames();
        return fingerprint;
    }

private:
    // Once the fight is on, the floor's own kinds of enemy join it until 40 stand about the map.
    void Crowd() {
        if (!RunUntil([] {
                TakeCards();
                return Game().State.GetState() == GameState::start && Game().IsWaveStart;
            }))
            Fail("the fight did not begin");
        const std::vector<std::string>& kinds = InfiniteData::Instance->EnemyCandidatesThisWave;
        const GameMap& map = *GameMap::Instance;
        for (int added = 0; Count(Game().Enemies) < CrowdEnemies; ++added) {
            const Vec3 anywhere(Random::Range(map.minX->Position().X, map.maxX->Position().X),
                                Random::Range(map.minY->Position().Y, map.maxY->Position().Y), 0);
            SpawnEnemy(kinds[added % kinds.size()], map.GetRandomDropPosition(anywhere, 2).XY());
        }
    }

    // Every few frames each enemy that shoots fires its first ranged attack at the hero, so that hundreds of
    // missiles fly at once.
    void TopUpMissiles(int frame) {
        if (frame % ShotPeriod != 0 || !Game().Hero) return;
        for (const Ref<JEnemy>& enemy : Game().Enemies) {
            if (!enemy || !enemy->IsAlive()) continue;
            for (const Ref<MissileOption>& launcher : enemy->MissileRes)
                if (!launcher->IsMeleeAttack) {
                    enemy->TempTargetPos = Hero().GetPos(true, true);
                    enemy->MakeMissile(Game().Hero, 1, enemy->GetName(launcher->Object().Name));
                    break;
                }
        }
    }

    // Holds the keys of the pattern, or those that lead to an open portal.
    void Steer(int frame) {
        std::vector<Key> keys;
        if (GameMgr::Instance && Game().Portal && Game().Hero) {
            const Vec3 way = Game().Portal->Position() - Hero().GetPos();
            if (std::abs(way.X) > 0.2f) keys.push_back(way.X < 0 ? Key::Left : Key::Right);
            if (std::abs(way.Y) > 0.2f) keys.push_back(way.Y < 0 ? Key::Down : Key::Up);
        } else if (frame % (FramesPerStep + RestFrames) < FramesPerStep) {
            keys.push_back(Walk[frame / (FramesPerStep + RestFrames) % std::size(Walk)]);
        }
        Hold(keys);
    }

    void Hold(const std::vector<Key>& keys) {
        for (Key key : held)
            if (!Contains(keys, key)) Input::Push(InputEvent::KeyUp(key));
        for (Key key : keys)
            if (!Contains(held, key)) Input::Push(InputEvent::KeyDown(key));
        held = keys;
    }

    // The first card of any choice, as a player would tap it.
    static void TakeCards() {
        if (const Ref<SceneObject> card = Scenes::Find("Card1"))
            for (const Ref<Button>& button : card->FindAllInChildren<Button>())
                if (button->Interactable && button->Object().IsActive()) return button->OnClick();
    }

    static std::string Take(int frame) {
        if (!GameMgr::Instance) return Format("{0} loading {1}", frame, Scenes::CurrentName());
        GameMgr& game = Game();
        std::string line = Format("{0} state {1} wave {2}", frame, int(game.State.GetState()), game.Wave);
        if (game.Hero)
            line += Format(" hero {0} hp {1} lv {2} exp {3}", Describe(Hero().GetPos(true)), Hero().Hp(), Hero().Level,
                           Hero().Exp);
        line +=
            Format(" loot {0} {1} {2} {3} {4} {5} {6} score {7} kills {8}", game.Gold, game.SkillStone,
                   game.MagicPowerStone, game.Stone_1 + game.Stone_2 + game.Stone_3 + game.Stone_4 + game.Stone_5,
                   game.Elixir, game.MythicStone, Count(game.DroppedStones), game.Score, game.QuestDiedMonsterCount);
        for (const Ref<JEnemy>& enemy : game.Enemies)
            if (enemy)
                line += Format(" | {0}#{1} {2} hp {3} st {4}", enemy->Eid, enemy->Idx, Describe(enemy->GetPos(true)),
                               enemy->Hp(), int(enemy->state.GetState()));
        for (const Ref<JEnemy>& enemy : game.WaveEnemies)
            if (enemy) line += Format(" | regen {0}#{1} {2}", enemy->Eid, enemy->Idx, Describe(enemy->GetPos()));
        int missiles = 0;
        for (const Ref<Missile>& missile : Scenes::FindComponents<Missile>()) {
            ++missiles;
            line += " m" + Describe(missile->Position());
        }
        return line + Format(" missiles {0}", missiles);
    }

    Setting setting;
    std::vector<Key> held;
};

// Memory that the runs find in other states and places: fresh blocks are filled with another byte (glibc's
// perturbation), and blocks of many sizes are held, so that objects land at other addresses and in another order of
// addresses. A field left uninitialised or an order that follows addresses then shows as a difference.
class OtherMemory {
public:
    explicit OtherMemory(int variant) {
#ifdef __GLIBC__
        mallopt(M_PERTURB, variant == 0 ? 0x5a : 0xa5);
#endif
        RandomGenerator sizes(variant + 17);
        for (int i = 0; i < 4000 * variant; ++i)
            held.emplace_back(size_t(sizes.Range(8, 600)));
        // Every other one goes, leaving holes for the run to fill.
        for (size_t i = 0; i < held.size(); i += 2)
            held[i] = {};
    }
    ~OtherMemory() {
#ifdef __GLIBC__
        mallopt(M_PERTURB, 0);
#endif
    }

private:
    std::vector<std::vector<char>> held;
};

Fingerprint PlayOnce(Setting setting, int frames, int variant) {
    const OtherMemory memory(variant);
    SameSeedRun run(setting);
    return run.Play(frames);
}

// The same, after a short battle of another course in the same program: whatever outlives a battle (the physics
// solver, pools, statics) is then left in another state than the first run found it in.
Fingerprint PlayAfterAnotherBattle(Setting setting, int frames) {
    {
        const OtherMemory memory(2);
        SameSeedRun earlier(Setting::CrowdedFloor);
        earlier.Play(5 * 60);
    }
    return PlayOnce(setting, frames, 1);
}

void ExpectSame(const Fingerprint& first, const Fingerprint& second) {
    ASSERT_EQ(first.size(), second.size());
    for (size_t frame = 0; frame < first.size(); ++frame)
        if (first[frame] != second[frame]) {
            ADD_FAILURE() << "the runs part at frame " << frame << ":\n" << first[frame] << "\n" << second[frame];
            return;
        }
}

// The kept hashes: a line a battle, its test's name and the hash of its frames; lines that open with # are comments.
const std::string KeptHashesFolder = Files::Join(BuildInfo::SourceFolder, "tests/game/battle/flow");
const std::string KeptHashes = Files::Join(KeptHashesFolder, "SameSeedTest.hashes");
constexpr const char* RenewVariable = "LUMENTALE_RENEW_HASHES";

std::string Hash(const Fingerprint& fingerprint) {
    std::string frames;
    for (const std::string& line : fingerprint)
        frames += line + '\n';
    return ToHex(Sha256(frames));
}

std::string KeptHash(std::string_view text, std::string_view battle) {
    for (const std::string& line : Split(text, '\n')) {
        const std::vector<std::string> words = SplitNonEmpty(line, ' ');
        if (words.size() == 2 && words[0] == battle) return words[1];
    }
    return {};
}

// Puts the battle's new hash in place of its old one. The shards of the test program renew at once, so each holds
// the folder's lock while it reads and rewrites the file.
void RenewKeptHash(const std::string& battle, const std::string& hash) {
    const int folder = open(KeptHashesFolder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0) << KeptHashesFolder;
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    std::string renewed;
    bool found = false;
    for (const std::string& line : SplitNonEmpty(Files::TryRead(KeptHashes).value_or(""), '\n')) {
        const bool ours = KeptHash(line, battle) != "";
        renewed += (ours ? battle + " " + hash : line) + "\n";
        found = found || ours;
    }
    if (!found) renewed += battle + " " + hash + "\n";
    Files::Write(KeptHashes, renewed, Files::Durability::Cached);
    close(folder);
}

// The battle's frames hash to the kept hash, or, when asked to, become the kept hash.
void ExpectKeptHash(const std::string& battle, const Fingerprint& fingerprint) {
    const std::string hash = Hash(fingerprint);
    if (const char* renew = std::getenv(RenewVariable); renew && std::string_view(renew) == "1")
        return RenewKeptHash(battle, hash);
    const std::string kept = KeptHash(Files::TryRead(KeptHashes).value_or(""), battle);
    if (kept != hash)
        ADD_FAILURE() << "the battle " << battle << " is no longer the kept one: its frames hash to " << hash
                      << (kept.empty() ? ", and no hash is kept for it" : ", not to the kept " + kept) << " in "
                      << KeptHashes << ".\nIf the change is meant, renew the kept hashes with " << RenewVariable
                      << "=1 ./run test -R game_tests, and commit the file with the change.";
}

// A battle played twice: its name, which keys its kept hash, its setting and length, and what its last frame must
// say and must not, so that something happened worth comparing.
struct SameBattle {
    std::string Name;
    Setting Kind;
    int Frames;
    std::vector<std::string> Said, NotSaid;
};

void PrintTo(const SameBattle& battle, std::ostream* out) {
    *out << battle.Name;
}

class SameSeedTest : public testing::TestWithParam<SameBattle> {};

} // namespace

TEST_P(SameSeedTest, IsTheSameBattleTwice) {
    const SameBattle& battle = GetParam();
    const Fingerprint first = PlayOnce(battle.Kind, battle.Frames, 0);
    ASSERT_FALSE(HasFailure());
    const Fingerprint second = PlayAfterAnotherBattle(battle.Kind, battle.Frames);
    ExpectSame(first, second);
    ExpectKeptHash(battle.Name, first);
    for (const std::string& words : battle.Said)
        EXPECT_NE(first.back().find(words), std::string::npos) << first.back();
    for (const std::string& words : battle.NotSaid)
        EXPECT_EQ(first.back().find(words), std::string::npos) << first.back();
}

// Enemies fought and died on the stage and in the tower, and loot dropped on the stage; the crowd had its missiles.
INSTANTIATE_TEST_SUITE_P(
    Battles, SameSeedTest,
    testing::Values(
        SameBattle{"AChapterStageIsTheSameBattleTwice", Setting::ChapterStage, 80 * 60, {"kills "}, {"kills 0 "}},
        SameBattle{"TheInfiniteTowerIsTheSameBattleTwice", Setting::InfiniteTower, 40 * 60, {}, {"kills 0 "}},
        SameBattle{"ACrowdedFloorIsTheSameBattleTwice", Setting::CrowdedFloor, 20 * 60, {"missiles "}, {}}),
    [](const testing::TestParamInfo<SameBattle>& info) { return info.param.Name; });
