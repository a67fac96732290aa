#include "game/ui/widgets/StagePreview.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(StagePreview, Component)

void StagePreview::SetBG(const std::string&) {
    NotBuilt("StagePreview::SetBG");
}

void StagePreview::ClearEnemy() {
    NotBuilt("StagePreview::ClearEnemy");
}

void StagePreview::AddEnemy(int, const std::string&) {
    NotBuilt("StagePreview::AddEnemy");
}
