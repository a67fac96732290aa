// The infinite tower near its top, without a hero of that strength.
#include "drive/Command.h"
#include "drive/TowerPower.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

constexpr int BoldestAnswer = 4;

// While the tower asks for its starting floor, the hero grows just strong enough that the boldest answer starts on
// FLOOR or above, and the question comes again with those answers. Its strength is only that of the question, so for
// the rest of the run it takes no damage, as a hero of that strength would hardly take any.
void OfferHighStart(Driver& driver, const ScriptLine& line) {
    constexpr const char* Question = "ask_skip";
    const Ref<GameMgr> game = GameMgr::Instance;
    if (!game || !game->IsInfiniteMode || !JPopupMgr::Instance->Popups.contains(Question))
        Fail("only the infinite tower's floor question offers a start");
    JPopupMgr::Instance->RemovePopup(Question, true);
    game->Hero->Power = PowerToStartAt(*game->Hero, line.Int(0), BoldestAnswer);
    game->AskInfiniteWaveSkip();
    JGamePlay::Instance->IsDontDamaged = Entity::GameTest::DontDamaged = true;
    driver.RunSeconds(0.5f);
}

// Strikes the wave's enemies down as they come, those of the regeneration too, until its portal opens: a floor this
// high holds more than the hero could fight through.
void WinWave(Driver& driver, const ScriptLine&) {
    const Ref<GameMgr> game = GameMgr::Instance;
    if (!game) Fail("only a battle has a wave to win");
    const bool isWon = driver.RunUntil([&] {
        if (!game->IsClear && game->State.GetState() == GameState::start) {
            // As the developer key does, but with blows that fell a risen enemy whose hit points outgrew its maximum.
            for (const Ref<JEnemy>& enemy : std::vector(game->Enemies)) {
                int64_t dealt = 0;
                enemy->SetDamage(game->Hero, nullptr, Max(enemy->Hp(), enemy->MaxHp()), dealt, {}, true);
            }
            game->CheckAllEnemyDied();
        }
        return bool(game->Portal);
    });
    if (!isWon) Fail("the wave went on");
}

} // namespace

DRIVER_COMMAND("tower-start", "FLOOR", 1, 1, OfferHighStart);
DRIVER_COMMAND("win-wave", "", 0, 0, WinWave);
