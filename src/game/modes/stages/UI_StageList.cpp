/*
 * Builds the carousel of ordinary stages, opens it on the player's next one and has UI_Stage2 draw
 * that stage. UI_Stage2 must exist by then.
 */
#include "game/modes/stages/UI_StageList.h"

#include "base/data/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/battle/flow/chapter/StageRule.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/data/Tables.h"
#include "game/modes/stages/StageRow.h"
#include "game/modes/stages/UI_IconStage2.h"
#include "game/modes/stages/UI_Stage2.h"
#include "game/ui/widgets/scrolling/SwipeOnebyOne.h"
#include <algorithm>

COMPONENT(UI_StageList, Component, Contents, Swiper, ResIcon)

void UI_StageList::OnStart() {
    std::vector<int> sids;
    for (const TableRow& row : Tables::Get("stage"))
        if (row["type"] != "special") sids.push_back(row.Id());
    // The swiper is started by an index into this list, so the icons are created in the same
    // order.
    std::ranges::sort(sids);
    for (int sid : sids)
        Instantiate(ResIcon, Contents)->SetSid(sid);

    const int next = StageRow::Progress() + 1;
    // With a progress of 7 it starts on 8, if 8 is in the list; otherwise, and in test mode, on
    // the first stage.
    const bool resumes = !JGamePlay::Instance->IsTestMode && Contains(sids, next);
    const int start = resumes ? next : Common::StageRule::GetFirstStage();
    Swiper->Init(IndexOf(sids, start));
    // Must come before the two updates, which read the stage from JGamePlay.
    JGamePlay::Instance->SetStage(start);
    UI_Stage2::Instance->UpdateButtonState();
    UI_Stage2::Instance->UpdateStagePreview();
}
