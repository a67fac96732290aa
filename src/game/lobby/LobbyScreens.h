// What the lobby's menus share: screens that are made once and shown again, and the wiring of their buttons.
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/ScreenWiring.h"

#include <optional>

namespace LobbyScreens {

// The quest checks that open the skills, packages and costumes, and the pets.
inline constexpr const char* SkillsCheck = "skill_shoppackage_costume";
inline constexpr const char* PetsCheck = "shoppet_menupet";

inline constexpr float FingerScale = 0.8f;

using ScreenWiring::Show;
using ScreenWiring::Wire;
using ScreenWiring::WireWithClick;

bool IsQuestChecked(const std::string& key);
// Once the tutorial finger has settled, hands it to `parent`, with which it then slides and hides.
void AttachFingerLater(const Ref<SceneObject>& parent, std::optional<int> extraFinger = {});

} // namespace LobbyScreens
