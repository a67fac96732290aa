/*
 * Resolves a script's names and quoted texts to objects on the current screen, searching afresh on
 * each call. Reachable lets the argument's quoting choose between the visible texts and the scene
 * tree, and returns the first candidate that hit testing accepts. When none passes, its error
 * tells an absent target from a covered one and from one that takes no taps.
 */
#include "drive/Targets.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "drive/ScriptLine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/pointer/HitTest.h"

#include <algorithm>
#include <span>

namespace {

// Visits parents before their children, which sets the order that @ counts in. A matched name
// other than the last is dropped for the subtree below, so B may lie at any depth under A. An
// inactive object hides its whole subtree.
void CollectNamed(std::span<SceneObject* const> objects, std::span<const std::string> names,
                  std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        bool matches = object->Name == names.front(), isLast = names.size() == 1;
        if (matches && isLast && Targets::IsVisible(*object)) found.emplace_back(object);
        CollectNamed(object->ChildPointers(), names.subspan(matches && !isLast), found);
    }
}

} // namespace

std::vector<Ref<SceneObject>> Targets::Named(const std::string& name) {
    std::vector<Ref<SceneObject>> found;
    const size_t at = name.rfind('@');
    // Unless a number follows it, the @ stays part of the name.
    const std::optional<int> ordinal =
        at == std::string::npos ? std::nullopt : TryParseInt(std::string_view(name).substr(at + 1));
    CollectNamed(Scenes::Roots(), Split(ordinal ? name.substr(0, at) : name, '/'), found);
    if (!ordinal) return found;
    // From the first on, or with a minus from the last back.
    const int count = static_cast<int>(found.size()), index = *ordinal < 0 ? count + *ordinal : *ordinal - 1;
    // With three found, @3 and @-1 both give index 2, while @0, @4 and @-4 find nothing.
    if (*ordinal == 0 || index < 0 || index >= count) return {};
    return {found[index]};
}

std::vector<Ref<SceneObject>> Targets::Showing(const std::string& text) {
    std::vector<Ref<SceneObject>> exact, partial;
    for (const Ref<Text>& label : HitTest::VisibleTexts())
        if (std::string shown = label->PlainText(); Contains(shown, text))
            (shown == text ? exact : partial).emplace_back(label->Object());
    // The exact matches go last because the whole list is then reversed: partial p1 p2 and exact
    // e1 e2 come out as e2 e1 p2 p1.
    partial.insert(partial.end(), exact.begin(), exact.end());
    std::ranges::reverse(partial);
    return partial;
}

Ref<SceneObject> Targets::Reachable(const ScriptLine& line, int argument) {
    const std::string& wanted = line.Text(argument);
    std::vector<Ref<SceneObject>> candidates = line.IsQuoted(argument) ? Showing(wanted) : Named(wanted);
    if (candidates.empty()) Fail("{0} is not on the screen. {1}", wanted, DescribeScreen());
    for (const Ref<SceneObject>& candidate : candidates)
        if (HitTest::IsReachable(*candidate)) return candidate;

    Ref<SceneObject> cover = HitTest::ObjectAt(HitTest::ScreenCenter(*candidates.front()));
    if (cover) Fail("{0} is covered by {1}", candidates.front()->Path(), cover->Path());
    Fail("{0} takes no taps", candidates.front()->Path());
}

bool Targets::IsVisible(SceneObject& object) {
    return object.HasRect() ? HitTest::IsVisible(object) : object.IsActive();
}

// Its own inverse: on a screen 1080 high, 100 becomes 980 and 980 becomes 100.
Vec2 Targets::Flipped(Vec2 point) {
    return {point.X, Screen::Size().Y - point.Y};
}

std::string Targets::DescribeScreen() {
    std::string description = "The scene " + Scenes::CurrentName() + " shows:";
    for (const Ref<Text>& label : HitTest::VisibleTexts())
        description += " \"" + Replace(label->PlainText(), "\n", "\\n") + '"';
    return description;
}
