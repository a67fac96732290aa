// Small chores that every screen's widgets share. A part that a template leaves out is skipped.
#pragma once

#include "engine/scene/Component.h"

#include <initializer_list>
#include <string>
#include <utility>

class CanvasGroup;
class Text;

namespace Ui {

void Show(const Ref<SceneObject>& part, bool isShown = true);

template <class T>
void Show(const Ref<T>& part, bool isShown = true) {
    if (part) part->Object().SetActive(isShown);
}

template <class T>
void SetText(const Ref<T>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A screen's fixed captions as one table: each label takes the translation of its Korean key.
void SetCaptions(std::initializer_list<std::pair<Ref<Text>, const char*>> captions);

// The button click, where the sound manager is up.
void ClickSound();

// Fades `group` in over `duration` seconds, or out and then hides `panel`.
Routine FadeGroup(Ref<CanvasGroup> group, Ref<SceneObject> panel, float duration, bool disappear);

} // namespace Ui
