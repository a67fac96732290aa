/*
 * Fills the help popup with its topic names and shows the page of the topic whose toggle is on.
 * Init wires the toggles and opens the first page. After that, a toggle that goes on stores its
 * topic in CurrentInfoIdx and calls RefreshInfoNew, which hides the old labels and writes the new
 * page group by group.
 */
#include "game/lobby/help/UI_LobbyInfo.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/help/InfoStr.h"
#include "game/ui/UI_BackKey.h"

COMPONENT(UI_InfoView, Component, TextGroup)
COMPONENT(UI_LobbyInfo, Component, TransTextTtitle, ToggleList, TextTransToggleList, ButtonClose, InfoView,
          InfoScollRect)

namespace {

// The order is tied to InfoIndex, which counts from 1: entry 0 is InfoIndex(1). The toggles and
// their labels must stand in this order too.
constexpr std::string_view Topics[] = {"장비",   "스킬", "상태이상", "보스 특성", "무한던전",  "차원의 문", "마계의 탑",
                                       "보스전", "성역", "코스튬",   "소환수",    "신화 장비", "연구실"};

} // namespace

void UI_InfoView::Clear() {
    for (const Ref<Text>& label : TextGroup)
        label->Object().SetActive(false);
}

void UI_InfoView::SetGroup(int group, const std::string& heading, const std::string& body) {
    // Group 2 starts at label 2 * LineGroup. A page with more groups than the view has labels
    // makes at() throw.
    const int first = group * Common::InfoStr::LineGroup;
    TextGroup.at(first)->SetText("<color=#E666FF>" + heading + "</color>");
    TextGroup.at(first + 1)->SetText(body);
    for (int label = 0; label < Common::InfoStr::LineGroup; ++label)
        TextGroup.at(first + label)->Object().SetActive(true);
}

void UI_LobbyInfo::Init(InfoIndex idx) {
    TransTextTtitle->SetText(OrvikTrans::Str("도움말"));
    ButtonClose->OnClick.Add({this, [this] {
                                  JSoundMgr::Instance()->PlayButtonClick();
                                  Destroy(Object());
                              }});
    for (int topic = 0; topic < std::ssize(Topics); ++topic) {
        TextTransToggleList.at(topic)->SetText(OrvikTrans::Str(Topics[topic]));
        ToggleList.at(topic)->OnValueChanged.Add({this, [this, topic](bool isOn) {
                                                      // Switching topics also reports the toggle that goes
                                                      // off, which must not redraw the page.
                                                      if (!isOn) return;
                                                      JSoundMgr::Instance()->PlayButtonClick();
                                                      CurrentInfoIdx = InfoIndex(topic + 1);
                                                      RefreshInfoNew();
                                                  }});
    }
    CurrentInfoIdx = idx;
    // Topic 1 is toggle 0, so idx must be at least 1; 0 would ask at() for position -1, which
    // throws.
    ToggleList.at(static_cast<int>(idx) - 1)->SetIsOn(true);
    RefreshInfoNew();
}

void UI_LobbyInfo::RefreshInfoNew() {
    // Without this, a short page would keep the last groups of a longer one before it.
    InfoView->Clear();
    int group = 0;
    for (const Common::InfoStr::Group& text : Common::InfoStr::PageOf(CurrentInfoIdx))
        InfoView->SetGroup(group++, text.Heading, text.Body);
    InfoScollRect->SetNormalizedY(1);
}

void UI_LobbyInfo::OnCreate() {
    UI_BackKey::Attach(*this, "ui_lobbyinfo", ButtonClose);
}
