// What the screens that lead into a battle have in common.
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"

class Button;
class CanvasGroup;
class UI_Mover;
enum class InfoIndex : int;

namespace ModeScreens {

// A listener that sounds the click before it acts.
Action<> Clicking(const Action<>& action);
// Otherwise it offers the wing shop.
bool HasWings(int wings);
// Lets the price of a start drift up from what was pressed.
void FloatCost(UI_Mover& effect, const SceneObject& from);
Routine FadeIn(Ref<CanvasGroup> group, float duration = 0.25f);
// Lets the lobby put its tutorial finger and its start button back, once a screen over it has gone.
void RestoreLobby();
void OpenAttributeInfo();
// The lobby's help page on a topic; most screens lay it over everything, the boss pages under the main root.
void OpenLobbyInfo(InfoIndex page, const Ref<SceneObject>& parent = UI_RootFront::Root);
// Whether the beginner quest is leading the player to the abyss.
bool IsAbyssTutorialDue();
// The scale of a carousel's item, by its distance from the middle.
Vec3 CarouselScale(float curPos, float basePos, float baseOffset);

// The copy of a screen that was made under `parent` before, shown or hidden, that `test` accepts. It is looked for
// among the parent's own children only: another screen may hold a copy of the same page as a part of itself, as the
// boss battles' screen holds the boss pages as its tabs, and showing that copy would show nothing while its screen is
// hidden.
template <class T, class Test>
Ref<T> KeptScreen(const Ref<SceneObject>& parent, Test test) {
    for (const Ref<SceneObject>& child : parent->Children())
        if (const Ref<T> kept = child->GetComponent<T>(); kept && test(*kept)) return kept;
    return nullptr;
}

// Brings forward the copy of a screen that was made before, or else makes one.
template <class T>
Ref<T> ShowOrCreate(const Ref<T>& res, const Ref<SceneObject>& parent = UI_Root::Root) {
    const Ref<T> kept = KeptScreen<T>(parent, [](const T&) { return true; });
    if (!kept) return Instantiate(res, parent);
    kept->Object().SetAsLastSibling();
    kept->Object().SetActive(true);
    return kept;
}

// A mode screen of `T` made from `res` on the UI root as the next step opens after a result; its OK button, which the
// result binds.
template <class T>
Ref<Button> ShowOpened(const Ref<SceneObject>& res) {
    const Ref<T> screen = Instantiate(res, UI_Root::Root)->template GetComponent<T>();
    screen->Init(true);
    return screen->ButtonOk;
}

} // namespace ModeScreens
