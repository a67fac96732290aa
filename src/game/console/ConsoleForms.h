// What every form of the operator console shows: a failed check, the question before a request, and its outcome.
// All three keep the back key for themselves and have no close button.
#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Ref.h"

#include <string>

class Component;
class InputField;

namespace ConsoleForms {

// An OK popup under the name.
void Tell(const std::string& name, const std::string& text);
// The OK popup "error".
void ShowError(const std::string& message);
// A Yes/No popup, "check" unless named otherwise; Yes runs the action.
void Confirm(const std::string& text, const Action<>& yes, const std::string& name = "check");
// The OK popup "result".
void ShowResult(const std::string& text);
// Runs the form's check: its message opens "error", the empty text runs the next step.
void Submit(const std::string& failure, const Action<>& next);

// The integer that an input of digits holds; an empty one counts as 0.
int IntOf(const InputField& input);
// Holds the input's number to the cap whenever editing ends; only the upper bound is applied.
void CapWhenEdited(Component& owner, const Ref<InputField>& input, int cap);
// A typed list as the id and code lists take it: without blanks and apostrophes, a comma turned into a line feed.
std::string PlainList(const std::string& text);

} // namespace ConsoleForms
