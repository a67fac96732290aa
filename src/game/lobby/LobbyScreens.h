// What the lobby's menus share: screens that are made once and shown again, and the wiring of their buttons.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

class Button;

namespace LobbyScreens {

// The quest checks that open the skills, packages and costumes, and the pets.
inline constexpr const char* SkillsCheck = "skill_shoppackage_costume";
inline constexpr const char* PetsCheck = "shoppet_menupet";

inline constexpr float FingerScale = 0.8f;

// Brings the copy of `res` among the children of `parent` to the front, making it first if there is none.
Ref<SceneObject> Show(const Ref<SceneObject>& res, const Ref<SceneObject>& parent);

// Makes `action` the only thing that the button does, in silence or after the click sound.
void Wire(const Ref<Button>& button, const Action<>& action);
void WireWithClick(const Ref<Button>& button, const Action<>& action);

bool IsQuestChecked(const std::string& key);
// Once the tutorial finger has settled, hands it to `parent`, with which it then slides and hides.
void AttachFingerLater(const Ref<SceneObject>& parent, std::optional<int> extraFinger = {});

} // namespace LobbyScreens
