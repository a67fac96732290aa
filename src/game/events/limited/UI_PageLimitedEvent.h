// The base of every limited-time event page of the hub. A page belongs to one row of table "limited_event", whose
// key the hub hands it; the base writes the description, the title and the date line.
#pragma once

#include "engine/scene/Component.h"
#include "game/player/events/LimitedEvent.h"

class ScrollView;
class Text;
class UI_IconEventRewardItem;

class UI_PageLimitedEvent : public Component {
public:
    Ref<SceneObject> Contents;
    int EID = 0;
    Ref<Text> TextTransTitle, TextTransDesc, TextTransDescAdder, TextTransEventDate, TextTransForNewbie;
    bool IsSameLineDateAndNewbie = false;
    Ref<UI_IconEventRewardItem> ResIcon;
    Ref<ScrollView> ScrollView;
    LimitedEvent eventType = LimitedEvent::pet2x;

    virtual void InitTransText();
    virtual void InitButtonCallback();
    virtual void InitEventDateText();
    virtual void RefreshPanel();
    virtual void InitEventPannel(int eid);

    // Takes the kind from the row's "event_type".
    void InitTableData();
    // The kinds that run for beginners at all times.
    static bool IsBeginnerEvent(LimitedEvent event);

protected:
    void OnStart() override;
    // The date lines of an exchange whose currencies drop in the dungeon event just before it: the exchange period
    // while the dungeon is open, afterwards the deadline of the exchange; and the dungeon's own period. A period that
    // the schedule does not know is empty, and so is its line unless it keeps its label.
    void WriteExchangeDates(const Ref<Text>& dungeonDate, bool keepsLabels);
};
