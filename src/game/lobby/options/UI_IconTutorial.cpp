/*
 * Labels an entry with its chapter number and has TutorialMgr replay that chapter, doing nothing
 * while there is no TutorialMgr.
 */
#include "game/lobby/options/UI_IconTutorial.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/help/TutorialMgr.h"

COMPONENT(UI_IconTutorial, Component, ShowButton, TextTutorialIdx, TutorialIdx)

void UI_IconTutorial::Init(int idx) {
    TutorialIdx = idx;
    TextTutorialIdx->SetText(OrvikTrans::Str("Chapter {0}", idx));
}

void UI_IconTutorial::RunTutorial() {
    const Ref<TutorialMgr> tutorials = TutorialMgr::Instance;
    if (!tutorials) return;
    // Locked before the replay starts, and only if NeedToRePlay says no; otherwise the entry stays
    // open to another press.
    if (!TutorialMgr::NeedToRePlay(TutorialIdx)) ShowButton->Interactable = false;
    tutorials->RunTutorial_Replay(TutorialIdx);
}

void UI_IconTutorial::SetActiveButton(int, int) {}
