// Gives the back key to whatever is on top. Each screen, page and popup pushes a named layer when it appears and pops
// it when it goes; the key runs the newest layer's callback. It does nothing during a server call or while it is
// locked. A layer may also answer the confirm keys of a desktop: Enter on a popup presses its OK or Yes, and Enter or
// Space read a dialogue on.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"

// Something that handles the back key under a name.
class JHardwareKeyBehaviour {
public:
    virtual ~JHardwareKeyBehaviour() = default;
    virtual void BackKeyAction() = 0;
    virtual std::string GetMyName() = 0;
};

class JHardwareKeyListener : public SingletonAllTime<JHardwareKeyListener> {
public:
    OrderedMap<std::string, Action<>> Callbacks;
    // The newest comes first.
    std::vector<std::string> Layers;
    // Set around effects that must not be interrupted. A scene change leaves it alone.
    bool IsLocked = false;

    // A key that is already on the stack keeps its place and its first callback.
    void Push(Action<> action, const std::string& key);
    void Pop(std::string key);
    // The key reaches this layer, once it is on top, even while the listener is locked: a guide opened over a screen
    // that locked the key still closes with it, and the lock stays as that screen sets it. Popping the layer ends it.
    void PassLock(const std::string& key);
    // What a press of the keys of `button` (content/input.xml) does while the layer `key` is on top, under the same
    // conditions as the back key: on the press, so that the release reaches nothing that the press opened. Popping
    // the layer ends it.
    void SetConfirm(const std::string& key, std::string button, Action<> action);
    // Empties the stack.
    void Init();
    // Closes layer after layer until "lobby" is on top, or one does not close.
    void AllPopLobby();

    // Whether the screens take the key now: they do not during a server call. The UI root fills it in; while it is
    // empty the key is not taken.
    static inline bool (*ScreensTakeKey)() = nullptr;

private:
    struct Confirm {
        std::string Button;
        Action<> Run;
    };

    std::vector<std::string> passingLock;
    OrderedMap<std::string, Confirm> confirms;

    void OnUpdate() override;
    void RunTopLayer();
    bool TopTakesKeys() const;
};
