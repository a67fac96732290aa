// Dresses the hero of a battle in rows of the parts table, to look at equipment and costumes where the game has no
// screen to put them on yet.
#include "drive/Command.h"

#include "base/Format.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/SpineRenderer.h"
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

} // namespace

DRIVER_COMMAND("dress", "PARTS_ID...", 1, 12, Dress);
