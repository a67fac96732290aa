/*
 * Builds a pet from its row with the steps shared with enemies, since those take a pet as a
 * JEnemy. The battle version sets the figure beside the JPet under a common holder; the preview
 * needs only the skeleton's name.
 */
#include "game/battle/flow/factories/PetFactory.h"

#include "engine/animation/Skeleton.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/factories/CharacterParts.h"
#include "game/battle/flow/factories/HeroLoadInfo.h"
#include "game/framework/JLog.h"

using namespace CharacterParts;

Ref<JPet> PetFactory::MakePet(const std::string& petId, const Ref<SceneObject>& parent, int order) {
    JLog::Simple("eid = {0}", petId);
    const TableRow row = Row("pet", petId);
    const Ref<SceneObject> holder = SceneObject::Create(petId, parent);
    const Ref<SceneObject> object = SceneObject::Create(petId, holder);
    MakeFigure(*HeroLoadInfo::Load(row.Text("res")), holder, order);

    const Ref<JPet> pet = object->AddComponent<JPet>();
    pet->Eid = petId;
    // The pet's home is where `parent` stands, not its own holder.
    Identify(*pet, row, *parent);
    CopyMovement(*pet, row);
    pet->Attr = row.Text("attr");
    // A pet has a single attack, so its power lists get one entry where an enemy's get four.
    AddAttack(*pet, LoadLauncher(row.Text("missile_res")), row.Int("power_value"));
    pet->MovingMissileRes = LoadLauncher(row.Text("moving_missile_res"));
    return pet;
}

Ref<Skeleton> PetFactory::MakePetSpine(const std::string& petId, const Ref<SceneObject>& parent) {
    JLog::Simple("eid = {0}", petId);
    const Ref<Skeleton> preview = MakePreview(HeroLoadInfo::Load(Row("pet", petId).Text("res"))->asset, parent);
    preview->Object().Name = petId;
    return preview;
}
