#include "game/ui/icons/UI_IconPet.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_IconPet, Component)

Ref<UI_IconPet> UI_IconPet::CreateSingleDropped(const Ref<UI_IconPet>& res, const std::string& puid,
                                                const Ref<SceneObject>& parent, bool isMultiPiece, int value,
                                                bool withPetName) {
    NotBuilt("UI_IconPet::CreateSingleDropped");
    return {};
}
