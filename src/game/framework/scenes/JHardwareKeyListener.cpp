/*
 * Keeps a stack of named layers and runs the top one's callback when the back button is released,
 * or its confirm action when that button is pressed. Callbacks and Layers change together in Push
 * and Pop, so each name is stacked once.
 */
#include "game/framework/scenes/JHardwareKeyListener.h"

#include "base/Hooks.h"
#include "base/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"

COMPONENT(JHardwareKeyListener, Component)

void JHardwareKeyListener::Push(Action<> action, const std::string& key) {
    if (Callbacks.TryAdd(key, action)) Layers.insert(Layers.begin(), key);
}

// The key is taken by value, since a caller may pass an element of Layers itself, which the
// removal would destroy.
void JHardwareKeyListener::Pop(std::string key) {
    Callbacks.erase(key);
    RemoveFirst(Layers, key);
    RemoveFirst(passingLock, key);
    confirms.erase(key);
}

void JHardwareKeyListener::PassLock(const std::string& key) {
    if (!Contains(passingLock, key)) passingLock.push_back(key);
}

void JHardwareKeyListener::SetConfirm(const std::string& key, std::string button, Action<> action) {
    if (Callbacks.contains(key)) confirms[key] = {std::move(button), std::move(action)};
}

void JHardwareKeyListener::Init() {
    Callbacks.clear();
    confirms.clear();
    Layers.clear();
    passingLock.clear();
}

void JHardwareKeyListener::AllPopLobby() {
    while (!Layers.empty() && Layers.front() != "lobby") {
        const size_t before = Layers.size();
        RunTopLayer();
        // A callback may leave its layer in place; without this test the loop would not end.
        if (Layers.size() >= before) return;
    }
}

void JHardwareKeyListener::OnUpdate() {
    if (Layers.empty()) return;
    if (Input::WasButtonReleased("Back")) {
        if (TopTakesKeys()) RunTopLayer();
        return;
    }
    const Confirm* confirm = confirms.TryGet(Layers.front());
    if (!confirm || !Input::WasButtonPressed(confirm->Button) || !TopTakesKeys()) return;
    // The action is copied because running it may pop the layer and erase the entry that `confirm`
    // points to.
    const Action<> run = confirm->Run;
    run();
}

bool JHardwareKeyListener::TopTakesKeys() const {
    if (IsLocked && !Contains(passingLock, Layers.front())) return false;
    return HOOK_IS_FILLED(JHardwareKeyListener::ScreensTakeKey, "UI_Root.cpp", "no screen takes the keys") &&
           ScreensTakeKey();
}

void JHardwareKeyListener::RunTopLayer() {
    Callbacks.GetOr(Layers.front())();
}
