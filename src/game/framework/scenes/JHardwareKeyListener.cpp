#include "game/framework/scenes/JHardwareKeyListener.h"

#include "base/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"

COMPONENT(JHardwareKeyListener, Component)

void JHardwareKeyListener::Push(Action<> action, const std::string& key) {
    if (Callbacks.TryAdd(key, action)) Layers.insert(Layers.begin(), key);
}

void JHardwareKeyListener::Pop(std::string key) {
    Callbacks.erase(key);
    RemoveFirst(Layers, key);
    RemoveFirst(passingLock, key);
}

void JHardwareKeyListener::PassLock(const std::string& key) {
    if (!Contains(passingLock, key)) passingLock.push_back(key);
}

void JHardwareKeyListener::Init() {
    Callbacks.clear();
    Layers.clear();
    passingLock.clear();
}

void JHardwareKeyListener::AllPopLobby() {
    while (!Layers.empty() && Layers.front() != "lobby") {
        const size_t before = Layers.size();
        RunTopLayer();
        if (Layers.size() >= before) return;
    }
}

void JHardwareKeyListener::OnUpdate() {
    if (!Input::WasButtonReleased("Back") || Layers.empty()) return;
    if (IsLocked && !Contains(passingLock, Layers.front())) return;
    if (ScreensTakeKey && ScreensTakeKey()) RunTopLayer();
}

void JHardwareKeyListener::RunTopLayer() {
    Callbacks.GetOr(Layers.front())();
}
