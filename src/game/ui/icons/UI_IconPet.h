#pragma once

#include "engine/scene/Component.h"

// The icon of a pet, or of some of its pieces.
class UI_IconPet : public Component {
public:
    bool WithPetName = true;

    static Ref<UI_IconPet> CreateSingleDropped(const Ref<UI_IconPet>& res, const std::string& puid,
                                               const Ref<SceneObject>& parent, bool isMultiPiece, int value,
                                               bool withPetName);
};
