// A monkey: random taps, drags, keys and back presses through the real input path, some of them in bursts as a hurried
// hand makes them, which checks now and then that the screen it has reached can still be left.

#include "base/Log.h"
#include "base/data/Enum.h"
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "drive/Command.h"
#include "drive/Gestures.h"
#include "drive/Targets.h"
#include "drive/autoplay/MenuSense.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/pointer/PointerHandler.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/options/UI_GameOption.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

using namespace Gestures;

constexpr int ActionsPerCheck = 100, ActionsPerReport = 1000, ActionsRemembered = 30;
constexpr int OnwardTaps = 6;
constexpr float SettlePatience = 20, LeavePatience = 5;
// The share of actions, in percent, that are bursts unless the script says otherwise; and the most frames that a burst
// leaves between its inputs, longer than a popup's fade in or out.
constexpr int DefaultBurstShare = 12, BurstSpread = 16;
constexpr const char* HomeScreen = "Lobby: lobby";
// The buttons that close or leave what is on the screen, by preference: a tooltip first, which covers the rest and goes
// with a tap, and a skip before OK, which a reveal shows only at its end. An equipment's re-rolled options wait for a
// choice, and keeping the old ones declines.
constexpr const char* WaysOut[] = {"popup_help/Button",      "ButtonClose", "ButtonBack", "ButtonExit", "ButtonNo",
                                   "ButtonOptionResultStay", "ButtonSkip",  "ButtonOk",   "ButtonOK"};

// The phone's own screen over the game, drawn by the local services: the store's sheet, an ad or the consent form. The
// game waits beneath it with its network overlay on, as it does for a store on a phone, but the screen waits for the
// player, who answers it or leaves it with the back key.
Ref<SceneObject> SystemScreen() {
    return Scenes::Find("SystemPrompt");
}

// What the player sees, as far as leaving it goes: the scene, its stack of back-key layers, its open popups and the
// phone's screen over them.
std::string ScreenName() {
    std::string name = Scenes::CurrentName() + ":";
    if (JHardwareKeyListener::Instance)
        for (const std::string& layer : JHardwareKeyListener::Instance->Layers)
            name += " " + layer;
    std::string popups;
    for (const Ref<JPopup>& popup : Scenes::FindComponents<JPopup>())
        popups += " " + popup->MyName;
    if (const Ref<SceneObject> system = SystemScreen())
        for (SceneObject* screen : system->ChildPointers())
            popups += " " + screen->Name;
    return popups.empty() ? name : name + " |" + popups;
}

// The scene and the newest layer.
std::string TopOfScreen() {
    const auto keys = JHardwareKeyListener::Instance;
    return Scenes::CurrentName() + ": " + (keys && !keys->Layers.empty() ? keys->Layers.front() : "");
}

bool IsBusy() {
    if (Scenes::IsLoading() || Scenes::Find("Fader")) return true;
    return UI_Root::Instance && UI_Root::Instance->IsOnNetworking && !SystemScreen();
}

bool IsInside(SceneObject* object, const std::vector<SceneObject*>& roots) {
    for (; object; object = object->ParentPointer())
        if (Contains(roots, object)) return true;
    return false;
}

class Monkey {
public:
    Monkey(Driver& driver, int64_t seed, int burstShare) : driver(driver), random(seed), burstShare(burstShare) {}

    void Run(int count) {
        Log::Info(Format("the monkey begins on {0}", ScreenName()));
        try {
            Play(count);
        } catch (const std::exception& error) {
            Fail("{0}\nThe monkey did {1}", error.what(), Remembered());
        }
        std::string report =
            Format("the monkey is done; of its {0} actions, {1} were bursts, and it ended", count, bursts);
        for (const auto& [screen, times] : seen)
            report += Format("\n  {0} on {1}", times, screen);
        Log::Info(report);
    }

private:
    Driver& driver;
    RandomGenerator random;
    std::deque<std::string> done;
    std::map<std::string, int> seen;
    int burstShare;
    int bursts = 0;

    void Play(int count) {
        for (int action = 1; action <= count; ++action) {
            Act();
            if (Application::IsQuitting()) Fail("the game quit");
            seen[TopOfScreen()] += 1;
            driver.RunFrames(random.Range(0, 20));
            if (action % ActionsPerCheck == 0) CheckWayOut(action);
            if (action % ActionsPerReport == 0)
                Log::Info(Format("the monkey has done {0} on {1}", action, ScreenName()));
        }
        CheckWayOut(count);
    }

    void Remember(std::string action) {
        done.push_back(ScreenName() + " <- " + std::move(action));
        if (Count(done) > ActionsRemembered) done.pop_front();
    }

    std::string Remembered() const {
        std::string text = "these, the newest last:";
        for (const std::string& action : done)
            text += "\n  " + action;
        return text;
    }

    // What a monkey must not press: what ends the session on purpose, quitting, signing out and deleting the account.
    static std::vector<SceneObject*> Forbidden() {
        std::vector<SceneObject*> forbidden;
        for (const Ref<JPopup>& popup : Scenes::FindComponents<JPopup>())
            if (popup->MyName == "ask_quit" && popup->ButtonYes) forbidden.push_back(&popup->ButtonYes->Object());
        for (const Ref<UI_GameOption>& options : Scenes::FindComponents<UI_GameOption>())
            for (const Ref<Button>& button : {options->ButtonLogout, options->ButtonAccountDelete})
                if (button) forbidden.push_back(&button->Object());
        return forbidden;
    }

    static void CollectControls(SceneObject& object, std::vector<Ref<SceneObject>>& found) {
        for (Component* component : object.Components())
            if (component->IsShown() && dynamic_cast<PointerHandler*>(component)) {
                if (Targets::IsVisible(object) && HitTest::IsReachable(object)) found.emplace_back(&object);
                break;
            }
        for (SceneObject* child : object.ChildPointers())
            if (child->IsActive()) CollectControls(*child, found);
    }

    static std::vector<Ref<SceneObject>> Controls() {
        std::vector<Ref<SceneObject>> found;
        for (SceneObject* root : Scenes::Roots())
            if (root->IsActive()) CollectControls(*root, found);
        const std::vector<SceneObject*> forbidden = Forbidden();
        std::erase_if(found, [&](const Ref<SceneObject>& control) { return IsInside(control.Get(), forbidden); });
        return found;
    }

    Vec2 AnyPoint() {
        return {random.Range(0.f, float(Screen::Width() - 1)), random.Range(0.f, float(Screen::Height() - 1))};
    }

    bool IsAllowed(Vec2 point) {
        const Ref<SceneObject> hit = HitTest::ObjectAt(point);
        return !hit || !IsInside(hit.Get(), Forbidden());
    }

    void TapControl() {
        const std::vector<Ref<SceneObject>> controls = Controls();
        if (controls.empty()) return TapAnywhere();
        const Ref<SceneObject> control = controls[random.Range(0, Count(controls))];
        Remember("tap " + control->Path());
        TapAt(driver, HitTest::ScreenCenter(*control));
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        if (!IsAllowed(point)) return;
        Remember(Format("tap {0} {1}", int(point.X), int(Screen::Height() - point.Y)));
        TapAt(driver, point);
    }

    void Drag() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        if (!IsAllowed(from) || !IsAllowed(to)) return;
        const int frames = random.Range(2, 30);
        Remember(Format("drag {0} {1} {2} {3}", int(from.X), int(Screen::Height() - from.Y), int(to.X),
                        int(Screen::Height() - to.Y)));
        Send(driver, InputEvent::PointerDown(from));
        for (int frame = 1; frame <= frames; ++frame)
            Send(driver, InputEvent::PointerMove(Lerp(from, to, float(frame) / float(frames))));
        Send(driver, InputEvent::PointerUp(to));
    }

    void Press(Key key, int frames) {
        Remember(Format("key {0} for {1} frames", EnumName(key), frames));
        Send(driver, InputEvent::KeyDown(key));
        driver.RunFrames(frames);
        Send(driver, InputEvent::KeyUp(key));
    }

    // Enter agrees to the popup on top, as a tap on its Yes would.
    void PressAnyKey() {
        const auto keys = EnumValues<Key>();
        const Key key = keys[random.Range(1, Count(keys))];
        const int frames = random.Range(0, 40);
        if (key == Key::Enter && IsAskingToQuit()) return;
        Press(key, frames);
    }

    static bool IsAskingToQuit() {
        return std::ranges::any_of(Scenes::FindComponents<JPopup>(),
                                   [](const Ref<JPopup>& popup) { return popup->MyName == "ask_quit"; });
    }

    // What a hurried hand does within a frame or a few: two controls at once, a control and the back key, the same
    // control twice, or a control and then another while what the first opened fades in or out. The controls are those
    // that the player saw as the burst began. An input in a later frame first checks that it lands on nothing
    // forbidden.
    void Burst() {
        const std::vector<Ref<SceneObject>> controls = Controls();
        const auto pick = [&]() -> Ref<SceneObject> {
            return controls.empty() ? nullptr : controls[random.Range(0, Count(controls))];
        };
        const Ref<SceneObject> first = pick();
        if (!first) return Press(Key::Escape, 0);
        const Vec2 at = HitTest::ScreenCenter(*first);
        switch (random.Range(0, 6)) {
        case 0: {
            const Ref<SceneObject> second = pick();
            const Vec2 then = HitTest::ScreenCenter(*second);
            Remember("together tap " + first->Path() + " and tap " + second->Path());
            QueueTap(at);
            QueueTap(then);
            return driver.RunFrames(2);
        }
        case 1:
            Remember("together tap " + first->Path() + " and key Escape");
            QueueTap(at);
            QueueKey(Key::Escape);
            return driver.RunFrames(2);
        case 2:
            Remember("rapidly key Escape and tap " + first->Path());
            QueueKey(Key::Escape);
            driver.RunFrames();
            return TapLater(at);
        case 3:
            Remember("rapidly tap " + first->Path() + " twice");
            QueueTap(at);
            driver.RunFrames();
            return TapLater(at);
        case 4: {
            const int frames = random.Range(1, BurstSpread + 1);
            Remember(Format("tap {0} and {1} frames later another control", first->Path(), frames));
            QueueTap(at);
            driver.RunFrames(frames);
            const std::vector<Ref<SceneObject>> now = Controls();
            if (now.empty()) return;
            const Ref<SceneObject> next = now[random.Range(0, Count(now))];
            Remember("  then tap " + next->Path());
            return TapLater(HitTest::ScreenCenter(*next));
        }
        default: {
            const int frames = random.Range(1, BurstSpread + 1);
            Remember(Format("tap {0} and {1} frames later key Escape", first->Path(), frames));
            QueueTap(at);
            driver.RunFrames(frames);
            QueueKey(Key::Escape);
            return driver.RunFrames(2);
        }
        }
    }

    // A tap of a burst in a later frame, unless what came up in between put something forbidden there.
    void TapLater(Vec2 point) {
        if (IsAllowed(point)) QueueTap(point);
        driver.RunFrames(2);
    }

    void Act() {
        if (random.Range(0, 100) < burstShare) {
            ++bursts;
            return Burst();
        }
        const int roll = random.Range(0, 100);
        if (roll < 50)
            TapControl();
        else if (roll < 62)
            TapAnywhere();
        else if (roll < 74)
            Drag();
        else if (roll < 88)
            PressAnyKey();
        else if (roll < 96)
            Press(Key::Escape, 0);
        else {
            const int frames = random.Range(60, 240);
            Remember(Format("wait {0} frames", frames));
            driver.RunFrames(frames);
        }
    }

    bool Leaves(const std::string& screen) {
        return driver.RunUntil([&] { return ScreenName() != screen || Application::IsQuitting(); }, LeavePatience);
    }

    // The bare lobby is left by its buttons, and the back key only asks to quit: it must show them. A screen over it
    // that went without handing the lobby back leaves only the top bar's counters.
    static bool ShowsLobbyStart() {
        const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance;
        if (!lobby || !lobby->ButtonStart) return false;
        SceneObject& start = lobby->ButtonStart->Object();
        return Targets::IsVisible(start) && HitTest::IsReachable(start);
    }

    // The lobby may still be sliding back in, or be on its way to a screen that a tap asked for.
    void CheckLobbyShows(int action, bool hasWaited) {
        if (!driver.RunUntil([] { return ShowsLobbyStart() || ScreenName() != HomeScreen; }, LeavePatience))
            Fail("after {0} actions the lobby shows no button: its start button is not there to tap within {1} s. {2}",
                 action, LeavePatience, Targets::DescribeScreen());
        if (ScreenName() != HomeScreen) CheckWayOut(action, hasWaited);
    }

    // From any screen but the lobby the back key, a button that closes it or one that leads on must lead somewhere.
    void CheckWayOut(int action, bool hasWaited = false) {
        if (!driver.RunUntil([] { return !IsBusy(); }, SettlePatience))
            Fail("after {0} actions the game is still busy on {1}. {2}", action, ScreenName(),
                 Targets::DescribeScreen());
        const std::string screen = ScreenName();
        if (screen == HomeScreen) return CheckLobbyShows(action, hasWaited);

        // A focused text field takes the first back press for itself.
        const bool typing = bool(InputField::Focused());
        const auto keys = JHardwareKeyListener::Instance;
        const bool wasLocked = keys && keys->IsLocked;
        Press(Key::Escape, 0);
        if (typing && ScreenName() == screen && !InputField::Focused()) {
            Remember("key Escape again, after a text field took the first");
            Press(Key::Escape, 0);
        }
        if (Leaves(screen)) return;
        const std::vector<SceneObject*> forbidden = Forbidden();
        for (const char* name : WaysOut)
            for (const Ref<SceneObject>& button : Targets::Named(name)) {
                if (!button || IsInside(button.Get(), forbidden) || !HitTest::IsReachable(*button)) continue;
                const Ref<Button> control = button->FindInParents<Button>();
                if (control && !control->IsInteractable()) continue;
                Remember("tap " + button->Path());
                TapAt(driver, HitTest::ScreenCenter(*button));
                if (Leaves(screen)) return;
            }
        // A choice may need several picks, each of the next candidate.
        WayOn way;
        for (int turn = 0; turn < OnwardTaps; ++turn) {
            const Ref<SceneObject> onward = way.Next();
            if (!onward || IsInside(onward.Get(), forbidden)) break;
            Remember("tap " + onward->Path());
            TapAt(driver, HitTest::ScreenCenter(*onward));
            if (Leaves(screen)) return;
        }
        // An effect may lock the back key for a while, as the double boss page's draw does, or a battle until its fight
        // starts; the lock may also have ended while the buttons were tried.
        if (!hasWaited && keys && (wasLocked || keys->IsLocked)) {
            if (driver.RunUntil([&] { return !keys->IsLocked || ScreenName() != screen; }, SettlePatience))
                return CheckWayOut(action, true);
            Fail("after {0} actions the back key is still locked on \"{1}\". {2}", action, screen,
                 Targets::DescribeScreen());
        }
        Fail("after {0} actions the screen \"{1}\" cannot be left: neither the back key nor a button that closes it "
             "leads anywhere within {2} s. {3}",
             action, screen, LeavePatience, Targets::DescribeScreen());
    }
};

void RunMonkey(Driver& driver, const ScriptLine& line) {
    const int count = line.Int(0);
    if (count < 1) Fail("the monkey needs a count of at least 1");
    int share = DefaultBurstShare;
    int64_t seed = driver.Seed;
    for (int index = 1; index < line.Count(); index += 2) {
        const std::string& option = line.Text(index);
        if ((option != "bursts" && option != "seed") || index + 1 >= line.Count())
            Fail("say monkey COUNT [bursts PERCENT] [seed N]");
        if (option == "seed") {
            seed = line.Int(index + 1);
            continue;
        }
        share = line.Int(index + 1);
        if (share < 0 || share > 100) Fail("the share of bursts is a percentage, not {0}", share);
    }
    Monkey(driver, seed, share).Run(count);
}

} // namespace

DRIVER_COMMAND("monkey", "COUNT [bursts PERCENT] [seed N]", 1, 5, RunMonkey);
