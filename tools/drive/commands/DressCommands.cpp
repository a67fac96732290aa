// Dresses the hero of a battle in rows of the parts table, and brings pets to its side, to look at equipment, costumes
// and pets where the game has no screen yet to put them on.
#include "drive/Command.h"

#include "base/text/Format.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/factories/PetFactory.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/data/Tables.h"

namespace {

void Dress(Driver& driver, const ScriptLine& line) {
    if (!GameMgr::Instance || !GameMgr::Instance->Hero) Fail("only the hero of a battle can be dressed");
    std::vector<int> partsIds;
    for (int index = 0; index < line.Count(); ++index) {
        const int partsId = line.Int(index);
        if (!Tables::Get("parts", partsId)) Fail("the parts table has no row {0}", partsId);
        partsIds.push_back(partsId);
    }
    const Ref<SceneObject> body = GameMgr::Instance->Hero->Figure();
    const Ref<SpineRenderer> figure = body ? body->GetComponent<SpineRenderer>() : Ref<SpineRenderer>();
    if (!figure) Fail("the hero has no figure");
    figure->EquipAll(partsIds);
    driver.RunSeconds(0.2f);
}

// The pets stand in two rows before the hero and then follow it as the pets it took along do.
void BringPets(Driver& driver, const ScriptLine& line) {
    const Ref<GameMgr> game = GameMgr::Instance;
    if (!game || !game->Hero || !Root_Pet::Instance) Fail("pets come only to a battle");
    for (int index = 0; index < line.Count(); ++index) {
        if (!Tables::Get("pet", line.Int(index))) Fail("the pet table has no row {0}", line.Text(index));
        const Ref<JPet> pet = PetFactory::MakePet(line.Text(index), Root_Pet::Root, PetFactory::BattleOrder);
        pet->Prepare();
        pet->Leader = game->Hero;
        pet->Holder().SetPosition(game->Hero->GetPos() +
                                  Vec3{0.9f + 0.8f * float(index % 5), 0.7f - 0.7f * float(index / 5)});
        pet->RePrepare();
        pet->StartAction();
        Root_Pet::Instance->Pets.push_back(pet);
        game->Pets.push_back(pet);
    }
    driver.RunSeconds(0.5f);
}

// Enemies of the table, bosses too, in the middle of the floor, to look at their attacks and their warnings.
void BringFoes(Driver& driver, const ScriptLine& line) {
    const Ref<GameMgr> game = GameMgr::Instance;
    if (!game || !game->Hero || !Root_Monster::Instance) Fail("foes come only to a battle");
    for (int index = 0; index < line.Count(); ++index) {
        const std::string id = line.Text(index);
        if (!Tables::Get("enemy", line.Int(index))) Fail("the enemy table has no row {0}", id);
        const Ref<SceneObject> holder = SceneObject::Create(id, Root_Monster::Root);
        holder->SetPosition(Vec3{1.8f * float(index % 3), 1.2f - 1.2f * float(index % 3)});
        const Ref<JEnemy> foe = EnemyFactory::MakeEnemy(id, Root_Monster::Root, holder);
        Root_Monster::Instance->InitEnemyFromTransform(holder, 1, 1, false);
        foe->StartAction();
    }
    driver.RunSeconds(0.5f);
}

} // namespace

DRIVER_COMMAND("foes", "ENEMY_ID...", 1, 10, BringFoes);
DRIVER_COMMAND("pets", "PET_ID...", 1, 10, BringPets);
DRIVER_COMMAND("dress", "PARTS_ID...", 1, 12, Dress);
