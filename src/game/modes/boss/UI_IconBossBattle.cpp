/*
 * Fills one entry of the boss list and keeps the boss's id for later calls. Init draws the entry
 * and passes the event count on to RefreshEvent, which can also be called alone to update the
 * counter. SetWarningBossObj compares the stored id with today's list, so it must follow Init.
 */
#include "game/modes/boss/UI_IconBossBattle.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/modes/boss/BossPages.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/ui/UI_PopupHelp.h"

COMPONENT(UI_IconBossBattle, Component, ButtonBossInfo, OPTIONAL(ButtonEventInfo), SpriteBoss, SpriteCheck, TextNum,
          EventObj, TextEventKillCount, ObjWarning)

void UI_IconBossBattle::Init(const std::string& num, bool isSelected) {
    eid = num;
    TextNum->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("enemy", eid, "t_name")));
    SpriteBoss->SetSprite(BossPages::Portrait(eid));
    SpriteCheck->Object().SetActive(isSelected);
    // The counters exist only while the event runs.
    const bool isCounting = LimitedEventData::IsRunning(LimitedEvent::fight_boss);
    RefreshEvent(isCounting ? LimitedEventData::Instance->GetValueAsBossBattleCount(eid) : 0);
}

void UI_IconBossBattle::RefreshEvent(int cnt) {
    // Outside the event this returns before touching any event widget, so EventObj keeps the state
    // it had.
    if (!LimitedEventData::IsRunning(LimitedEvent::fight_boss)) return;
    // The info button is optional; the counter is written with or without it.
    if (ButtonEventInfo)
        ButtonEventInfo->OnClick.Add({this, [this] {
                                          UI_PopupHelp::Instance->Show(
                                              true, Object().Position() + Vec3(0, -1), OrvikTrans::Str("보스전 이벤트"),
                                              OrvikTrans::Str("플레이 누적 횟수만큼 이벤트 페이지에서 보상획득."));
                                      }});
    TextEventKillCount->SetText(Format("{0}/{1}", cnt, BossBattleData::FIGHT_BOSS_EVENT_MAX_KILLCOUNT));
    EventObj->SetActive(true);
}

void UI_IconBossBattle::SetWarningBossObj(bool isWarningArea) {
    // The mark needs both the warning area and a boss not yet listed in TodayPlayWarningBossIds;
    // once its id is listed, the next call hides the mark.
    ObjWarning->SetActive(isWarningArea && !Contains(BossBattleData::Instance->TodayPlayWarningBossIds, eid));
}
