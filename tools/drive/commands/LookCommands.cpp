// Commands that put something on the screen and show what is there.

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "drive/Command.h"
#include "drive/Targets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/pointer/HitTest.h"

#include <iostream>

namespace {

// One frame to load or create, and one for the first updates.
constexpr int SettlingFrames = 2;

// Takes the first match when several objects share the name, and fails on none, so callers may
// dereference the result without a check.
Ref<SceneObject> FirstNamed(const std::string& name) {
    std::vector<Ref<SceneObject>> found = Targets::Named(name);
    if (found.empty()) Fail("there is no visible object {0}", name);
    return found.front();
}

std::string Describe(SceneObject& object) {
    // A widget is placed by the centre of its rectangle, anything else by its world position as
    // the main camera sees it. Flipped turns either into the coordinates that tap and spawn take,
    // so a printed position can be typed back into a script.
    Vec2 center = Targets::Flipped(object.HasRect() ? HitTest::ScreenCenter(object)
                                                    : Camera::MainView().WorldToScreen(object.Position().XY()));
    std::string text = Format("{0} ({1:0} {2:0})", object.Name, center.X, center.Y);
    if (object.HasRect()) text += Format(" {0:0}x{1:0}", object.Rect().Width(), object.Rect().Height());
    // Line breaks in a label are printed as a backslash and an n, which keeps every object on one
    // line of the outline.
    if (Ref<Text> label = object.GetComponent<Text>()) text += " \"" + Replace(label->PlainText(), "\n", "\\n") + '"';
    return text;
}

// An object that cannot be seen is listed only when something below it can.
std::string Outline(SceneObject& object, const std::string& indent) {
    // An inactive object ends the walk here, and its children are not looked at.
    if (!object.IsActive()) return {};
    std::string below;
    // The children come first, since their text decides whether this object is listed. An unseen
    // panel with one visible button gets its line above the button's; with none it yields an empty
    // string.
    for (SceneObject* child : object.ChildPointers())
        below += Outline(*child, indent + "  ");
    return below.empty() && !Targets::IsVisible(object) ? "" : indent + Describe(object) + '\n' + below;
}

void Tree(Driver&, const ScriptLine& line) {
    if (line.Count() > 0)
        std::cout << Outline(*FirstNamed(line.Text(0)), "");
    else
        for (SceneObject* root : Scenes::Roots())
            std::cout << Outline(*root, "");
    // Pushes the outline out at once, so that whoever reads the output while the script goes on
    // does not wait for a full buffer.
    std::cout.flush();
}

void Shot(Driver& driver, const ScriptLine& line) {
    // Runs no frames first, so the picture shows the state that the earlier commands left.
    driver.Screenshot().SavePng(line.Text(0));
}

void LoadScene(Driver& driver, const ScriptLine& line) {
    Scenes::Load(line.Text(0));
    driver.RunFrames(SettlingFrames);
}

// A widget needs a canvas; anything else goes into the world.
Ref<SceneObject> DefaultParentOf(SceneObject& source) {
    // An empty parent puts the copy at the top of the scene. A template that brings its own canvas
    // goes there as well.
    if (!source.HasRect() || source.GetComponent<Canvas>()) return {};
    Ref<Canvas> canvas = Scenes::FindComponent<Canvas>();
    if (!canvas) Fail("the scene has no canvas for {0}", source.Name);
    return canvas->Object();
}

void Spawn(Driver& driver, const ScriptLine& line) {
    Ref<SceneObject> source = Templates::Load(line.Text(0));
    if (!source) Fail("there is no template {0}", line.Text(0));
    // The count of words tells the forms apart: 1 is the template alone, 2 adds a parent, 3 adds X
    // and Y, and 4 has both. An even count therefore means a parent, and more than 2 a place.
    bool hasParent = line.Count() % 2 == 0, hasPlace = line.Count() > 2;
    Ref<SceneObject> copy = Instantiate(source, hasParent ? FirstNamed(line.Text(1)) : DefaultParentOf(*source));
    if (hasPlace) {
        // Counted from the end, because the point starts at word 1 without a parent and at word 2
        // with one.
        Vec2 point(line.Float(line.Count() - 2), line.Float(line.Count() - 1));
        copy->SetPosition(Camera::MainView().ScreenToWorld(Targets::Flipped(point)));
    }
    // Shows the copy even if its template is stored inactive, and only once it stands in its
    // place.
    copy->SetActive(true);
    driver.RunFrames(SettlingFrames);
}

} // namespace

DRIVER_COMMAND("tree", "[NAME]", 0, 1, Tree);
DRIVER_COMMAND("shot", "FILE.png", 1, 1, Shot);
DRIVER_COMMAND("scene", "NAME", 1, 1, LoadScene);
DRIVER_COMMAND("spawn", "TEMPLATE [PARENT] [X Y]", 1, 4, Spawn);
