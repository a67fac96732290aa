// The help popup: a list of topics, and the page of the one that is chosen.
#pragma once

#include "engine/scene/Component.h"
#include "game/lobby/help/InfoIndex.h"

class Button;
class ScrollView;
class Text;
class Toggle;

// The labels of a page, in groups of a heading, a body and a gap.
class UI_InfoView : public Component {
public:
    std::vector<Ref<Text>> TextGroup;

    void Clear();
    void SetGroup(int group, const std::string& heading, const std::string& body);
};

class UI_LobbyInfo : public Component {
public:
    Ref<Text> TransTextTtitle;
    std::vector<Ref<Toggle>> ToggleList;
    std::vector<Ref<Text>> TextTransToggleList;
    Ref<Button> ButtonClose;
    Ref<UI_InfoView> InfoView;
    Ref<ScrollView> InfoScollRect;
    InfoIndex CurrentInfoIdx = InfoIndex::NONE;

    void Init(InfoIndex idx);
    void RefreshInfoNew();

private:
    void OnCreate() override;
};
