/*
 * Builds the hub's tabs and swaps the screens on its one stage. OnStart clones a toggle per table
 * row, picks the opening tab, names and filters the tabs, then fills the stage through
 * RefreshEventPage. currentEventIndex drives that step: it is the 1-based row key of the lit tab,
 * one more than the tab's place in the three parallel lists. The login screens of tabs 1 and 2 are
 * built once and then hidden or shown, while event pages are destroyed and rebuilt on a tab
 * change. OnShow refreshes what already stands without rebuilding it.
 */
#include "game/events/limited/UI_LimitedEvent.h"

#include "base/data/Enum.h"
#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/events/limited/UI_PageLimitedEvent.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/attendance/UI_EventAttendance.h"
#include "game/lobby/attendance/UI_NewUserEvent.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/ui/UI_BackKey.h"

// None of these is OPTIONAL, and the methods below use them without null checks, so the template
// must supply them.
COMPONENT(UI_LimitedEvent, Component, ResToggle, TextTransTitle, TextTransRemainTime, PathNewUser, PathAttendance,
          ButtonClose, TransEventPos)

namespace {

constexpr const char* EventTable = "limited_event";

int RowCount() {
    return Tables::Get(EventTable).Count();
}

// Takes the 1-based row key, not a tab's place. The result is empty when event_type names no
// LimitedEvent; callers then hide the tab, show no page or set no dot.
std::optional<LimitedEvent> KindOf(int row) {
    return TryParseEnum<LimitedEvent>(Tables::GetAsString(EventTable, ToText(row), "event_type"));
}

void Stretch(const Ref<SceneObject>& screen) {
    screen->Rect().SetAnchors({0, 0}, {1, 1});
    screen->Rect().SetOffsets({0, 0}, {0, 0});
}

bool IsNewUserRunning() {
    return JEventData::Instance && JEventData::Instance->IsEnableToShowNewUserEvent(false);
}

template <class T>
Ref<T> ShowScreen(Ref<T>& kept, const std::string& path, const Ref<SceneObject>& parent) {
    // Only the first call builds the screen. `kept` refers to the hub's own field, so later calls
    // find the screen there and just show it again.
    if (!kept) {
        const Ref<SceneObject> screen = Instantiate(Templates::Load(path), parent);
        Stretch(screen);
        // Inside the hub a login board dims nothing, so the tabs stay usable beside it, and has no close of its own:
        // the hub's back closes both, where the board's own would leave the stage empty under its lit tab.
        if (const Ref<SceneObject> dimmer = screen->FindDescendant("Dimmer")) dimmer->SetActive(false);
        if (const Ref<SceneObject> close = screen->FindDescendant("ButtonClose")) close->SetActive(false);
        kept = screen->GetComponent<T>();
    }
    kept->Object().SetActive(true);
    return kept;
}

} // namespace

void UI_LimitedEvent::OnStart() {
    // Comes first because the other steps walk the lists it fills, and because it may move the
    // index to 2 before RefreshEventPage reads it.
    InitToggleButton();
    InitTransText();
    InitButtonCallback();
    RefreshEventPage();
    RefreshCheckMark();
    started = true;
}

void UI_LimitedEvent::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_limited_event", ButtonClose);
}

void UI_LimitedEvent::OnShow() {
    // Until OnStart has finished there is nothing to refresh, and OnStart does this work itself.
    if (!started) return;
    if (!ToggleList.empty()) RefreshCheckMark();
    for (const Ref<UI_PageLimitedEvent>& page : TransEventPos->FindAllInChildren<UI_PageLimitedEvent>(Search::All))
        page->RefreshPanel();
}

void UI_LimitedEvent::InitToggleButton() {
    const bool newUser = IsNewUserRunning();
    for (int p = 0; p < RowCount(); ++p) {
        const Ref<Toggle> toggle = Instantiate(ResToggle, ResToggle->Object().Parent());
        // Lit without raising a change, since OnStart fills the stage itself. Tab 1 opens while
        // the new-player event runs, otherwise tab 2, in step with the index set below.
        toggle->SetIsOnSilently((p == 0 && newUser) || (p == 1 && !newUser));
        toggle->Object().SetActive(true);
        // Each row gets an entry in all three lists, even if its label or dot is null, so that one
        // place p serves them all.
        ToggleList.push_back(toggle);
        TextTransToggleList.push_back(toggle->Object().FindInChildren<Text>(Search::All));
        ToggleCheckMarkList.push_back(toggle->Object().FindDescendant("image_new"));
    }
    ResToggle->Object().SetActive(false);
    if (!newUser) {
        CurrentEventIndex(2);
        if (!ToggleList.empty()) ToggleList[0]->Object().SetActive(false);
    }
}

void UI_LimitedEvent::InitTransText() {
    for (int p = 0; p < Count(ToggleList); ++p) {
        const std::string key = ToText(p + 1);
        if (TextTransToggleList[p])
            TextTransToggleList[p]->SetText(OrvikTrans::ConvertStr(Tables::GetAsString(EventTable, key, "t_name")));
        // Tabs 1 and 2 have screens of their own and skip the checks below, which hide a tab whose
        // kind does not parse or whose event is not running.
        if (p < 2) continue;
        const std::optional<LimitedEvent> kind = KindOf(p + 1);
        // A page whose template the game lacks is not offered.
        const bool hasPage = Templates::Exists(Tables::GetAsString(EventTable, key, "res"));
        ToggleList[p]->Object().SetActive(kind && hasPage && LimitedEventData::IsRunning(*kind));
    }
    if (!IsNewUserRunning() && !ToggleList.empty()) ToggleList[0]->Object().SetActive(false);
    TextTransTitle->SetText(OrvikTrans::Str("이벤트"));
}

void UI_LimitedEvent::InitButtonCallback() {
    for (const Ref<Toggle>& toggle : ToggleList)
        toggle->OnValueChanged.Add({this, [this](bool on) {
                                        // A tab going off is ignored, so only the one being lit
                                        // rebuilds the stage.
                                        if (!on) return;
                                        JSoundMgr::Instance()->PlayButtonClick();
                                        // The first lit toggle gives the index: place 3 becomes
                                        // index 4, the key of the fourth row.
                                        for (int p = 0; p < Count(ToggleList); ++p)
                                            if (ToggleList[p]->IsOn()) {
                                                CurrentEventIndex(p + 1);
                                                break;
                                            }
                                        RefreshEventPage();
                                        // Runs again so that a tab whose event has ended in the
                                        // meantime disappears.
                                        InitTransText();
                                    }});
    ButtonClose->OnClick.Add({this, [this] {
                                  JSoundMgr::Instance()->PlayButtonClick();
                                  Object().SetActive(false);
                                  if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
                              }});
}

void UI_LimitedEvent::RefreshEventPage() {
    // Old pages go at once, so a later search of the stage, such as the one in OnShow, does not
    // meet them beside the new page.
    for (const Ref<UI_PageLimitedEvent>& page : TransEventPos->FindAllInChildren<UI_PageLimitedEvent>(Search::All))
        DestroyNow(page->Object());
    if (NewUserUI) NewUserUI->Object().SetActive(false);
    if (AttendanceUI) AttendanceUI->Object().SetActive(false);
    TextTransRemainTime->Object().SetActive(false);

    const int index = CurrentEventIndex();
    if (index == 2) {
        ShowScreen(AttendanceUI, PathAttendance, TransEventPos);
        return;
    }
    if (index == 1) {
        // The event may have ended while its tab was still on offer. The tab is then hidden and
        // the stage stays empty.
        if (!IsNewUserRunning()) {
            if (!ToggleList.empty()) ToggleList[0]->Object().SetActive(false);
            return;
        }
        ShowScreen(NewUserUI, PathNewUser, TransEventPos);
        return;
    }
    const std::optional<LimitedEvent> kind = KindOf(index);
    // A page of kind attendance is exempt from the running check; every other kind must be running
    // at this moment.
    if (!kind || (*kind != LimitedEvent::attendance && !LimitedEventData::IsRunning(*kind))) return;
    const std::string res = Tables::GetAsString(EventTable, ToText(index), "res");
    if (!Templates::Exists(res)) return;
    const Ref<UI_PageLimitedEvent> page =
        JPreloader::Instance->InstantiateTemp<UI_PageLimitedEvent>(res, TransEventPos);
    if (!page) return;
    // The other pages fill the stage by their own layout.
    if (*kind == LimitedEvent::attendance) Stretch(page->Object());
    page->InitEventPannel(index);

    // Beginner events have no end to count down to, so the time line stays hidden as set above.
    if (UI_PageLimitedEvent::IsBeginnerEvent(*kind)) return;
    TextTransRemainTime->Object().SetActive(true);
    const LimitedEventData& events = *LimitedEventData::Instance;
    if (*kind == LimitedEvent::bingo_quest) {
        // The first round needs no reset, so a maximum of 4 resets would mean 5 rounds, shown as
        // "2 / 5" when the stored count is 2.
        const int rounds = LimitedEventData::GachaRewardEventMaxResetCount + 1;
        const int round = events.GetValueAsRewardGetCount(LimitedEvent::bingo_quest, "bgc", 3);
        TextTransRemainTime->SetText(OrvikTrans::Str("총 {0}번의 라운드를 진행할 수 있습니다.", rounds) + " " +
                                     Format("{0} / {1}", round, rounds));
    } else {
        TextTransRemainTime->SetText(events.GetRemainEventTimeStr(*kind, 0, ""));
    }
}

void UI_LimitedEvent::RefreshCheckMark() {
    // Places past the end of the list, or without a dot object, are passed over, so the fixed
    // places 0 and 1 below work even with a short table.
    const auto setDot = [&](int p, bool on) {
        if (p < Count(ToggleCheckMarkList) && ToggleCheckMarkList[p]) ToggleCheckMarkList[p]->SetActive(on);
    };
    if (JEventData::Instance) {
        setDot(0, JEventData::Instance->IsEnableToShowNewUserEvent(true));
        setDot(1, JEventData::Instance->IsEnableToShowAttendance());
    }
    for (int p = 2; p < Count(ToggleCheckMarkList); ++p) {
        const std::optional<LimitedEvent> kind = KindOf(p + 1);
        if (!Tables::Get(EventTable, ToText(p + 1))) continue;
        setDot(p, kind && LimitedEventData::IsRunning(*kind) && LimitedEventData::Instance->HasGetReward(*kind));
    }
}

void UI_LimitedEvent::SetInteractiveButton(bool interactive) {
    ButtonClose->Interactable = interactive;
    // The tabs are locked too because a tab change destroys the page on the stage.
    for (const Ref<Toggle>& toggle : ToggleList)
        toggle->Interactable = interactive;
}
