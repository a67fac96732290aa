/*
 * Shows the stage that JGamePlay holds as CurStage and starts it; the panel keeps no copy, and
 * UI_StageList sets the same value. RefreshAll moves the panel to another stage: it calls SetStage
 * before the two updates, because both read the stage back through CurStage. The arrows go through
 * it, while the event button writes CurStage directly and leaves the panel as drawn.
 */
#include "game/modes/stages/UI_Stage2.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/chapter/StageRule.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/equipment/UI_Equipment.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/stages/StageRow.h"
#include "game/modes/stages/UI_IconStage2.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_Shop.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/StagePreview.h"

COMPONENT(UI_Stage2, Component, ButtonStart, ButtonEvent, ButtonShop, ButtonEquip, ButtonAbility, TextShop, TextEquip,
          TextAbility, TextEnergy, TextEventEnergy, TextStage, OPTIONAL(TextDiff), IconStage, OPTIONAL(ResEquipments),
          OPTIONAL(ResShop), METHOD(NextStage), METHOD(PrevStage))

using namespace Common::StageRule;

namespace {

// Slots 0 to 2 take the chapter's ordinary enemies, slot 3 the boss.
constexpr int BossSlot = 3;

int CurStage() {
    return JGamePlay::Instance->CurStage;
}

} // namespace

void UI_Stage2::OnStart() {
    ButtonStart->OnClick.Add({this, [this] { StageStart(); }});
    ButtonEvent->OnClick.Add({this, [this] { EventStageStart(); }});
    ButtonEquip->OnClick.Add({this, [this] { ModeScreens::ShowOrCreate(ResEquipments, Object()); }});
    ButtonShop->OnClick.Add({this, [this] { ModeScreens::ShowOrCreate(ResShop, Object()); }});
    TextShop->SetText(OrvikTrans::Str("상점"));
    TextEquip->SetText(OrvikTrans::Str("장비"));
    TextAbility->SetText(OrvikTrans::Str("어빌리티"));
    RefreshAll(GetNextStage(StageRow::Progress()));
}

void UI_Stage2::RefreshAll(int stage) {
    IconStage->SetSid(stage);
    JGamePlay::Instance->SetStage(stage);
    UpdateButtonState();
    UpdateStagePreview();
}

void UI_Stage2::UpdateButtonState() {
    const StageRow stage(CurStage());
    stage.ShowEnergy(*TextEnergy);
    ButtonStart->Interactable = !stage.IsLocked();
    TextStage->SetText(Format("{0}{1}", OrvikTrans::Str("스테이지"), GetStageNumber(CurStage())));
    // The event's price is that of the first event stage, whichever stage is selected.
    TextEventEnergy->SetText(ToText(StageRow(GetFirstEventStageId()).Energy()));
}

void UI_Stage2::UpdateStagePreview() {
    if (!StagePreview::Instance) return;
    StagePreview& preview = *StagePreview::Instance;
    const StageRow stage(CurStage());
    preview.ClearEnemy();
    preview.SetBG(stage["bg_res"]);
    // Each enemy drawn is removed from this list, so no entry comes up twice: from 11, 12, 13, 14
    // a draw of index 1 shows 12 and leaves 11, 13, 14. Three draws need at least three ids in the
    // chapter.
    std::vector<int> enemies = Tables::Get("chapter", GetChapterFromStageId(CurStage())).Ints("eids");
    for (int slot = 0; slot < BossSlot; ++slot) {
        const int drawn = Random::Range(0, Count(enemies));
        preview.AddEnemy(slot, ToText(At(enemies, drawn)));
        RemoveAt(enemies, drawn);
    }
    preview.AddEnemy(BossSlot, stage["boss_id"]);
}

bool UI_Stage2::ShowableStage(int nextSid) {
    // Compares chapters, not stages: if the player's next stage is in chapter 2, all of chapter 2
    // can be viewed, its locked stages too, but nothing of chapter 3.
    return GetChapterFromStageId(GetNextStage(StageRow::Progress())) >= GetChapterFromStageId(nextSid);
}

void UI_Stage2::NextStage() {
    const int next = GetNextStage(CurStage());
    // A following id that is not greater than the current one is no step forward and is ignored.
    if (next > CurStage() && ShowableStage(next)) RefreshAll(next);
}

void UI_Stage2::PrevStage() {
    if (CurStage() != GetFirstStage()) RefreshAll(GetPrevStage(CurStage()));
}

void UI_Stage2::StageStart() {
    if (!JUser::Instance->StartGame(StageRow(CurStage()).Energy())) MakeErrorPopup();
}

void UI_Stage2::EventStageStart() {
    // StageStart takes its price from CurStage, so the event stage has to be set first.
    JGamePlay::Instance->CurStage = GetFirstEventStageId();
    StageStart();
}

void UI_Stage2::MakeErrorPopup() {
    JPopupMgr::Instance->MakePopup("warning", true, "에너지가 부족하여 게임을 시작할 수 없습니다.");
}
