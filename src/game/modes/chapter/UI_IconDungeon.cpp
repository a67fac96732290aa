#include "game/modes/chapter/UI_IconDungeon.h"

#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/modes/ModeScreens.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_IconDungeon, Component, AniDungeon, ButtonDungeon, Selected, Enable, Disable, Cleared, OPTIONAL(ObjDia))

namespace {

constexpr int Wings = JDungeonData::ENERGY_PER_PLAYING_ONCE;

constexpr std::pair<DungeonType, const char*> StartEvents[] = {
    {DungeonType::normal, "EventStStart"},        {DungeonType::supporter, "EventSummoner"},
    {DungeonType::elite, "EventEliteStart"},      {DungeonType::bonus_gold, "EventGoldStStart"},
    {DungeonType::bonus_stone, "EventMsStStart"}, {DungeonType::shop, "EventMerchant"},
};

void TrackStart(const JDungeonData& run, int idx) {
    if (run.CurDiff <= 1 && JUser::Instance->MaxStage() < 1 && JEventData::Instance->GetQuestValue("br") < 1)
        Common::OrvikLogger::Event("Event1st_stage", "Event1st_stage");
    const Shared<DungeonNode> node = run.FindNode(idx);
    for (const auto& [type, name] : StartEvents)
        if (node && node->type == type) Common::OrvikLogger::Event(name, name);
}

} // namespace

void UI_IconDungeon::Init(int idx, bool enable, bool cleared, ::DungeonType dungeonType) {
    Idx = idx;
    DungeonType = dungeonType;
    IsCleared = cleared;
    AniDungeon->SetEnabled(enable);
    ShowEnabled(enable || cleared);
    Selected->SetActive(false);
    Cleared->SetActive(false);
    if (ObjDia) ObjDia->SetActive(false);
    if (!enable || cleared) return;
    ButtonDungeon->OnClick.Add(ModeScreens::Clicking({this, [this] {
                                                          if (ModeScreens::HasWings(Wings)) StartGame();
                                                      }}));
}

void UI_IconDungeon::ShowEnabled(bool enabled) {
    Enable->SetActive(enabled);
    Disable->SetActive(!enabled);
}

void UI_IconDungeon::StartGame() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->PlayDungeon, 0.4f);
    Selected->SetActive(true);
    AniDungeon->SetEnabled(false);
    Enable->SetLocalScale(1);
    Common::JNet::StartGame(Wings, Idx, {this, [this](const Value& reply) { EnterBattle(reply); }}, {});
}

void UI_IconDungeon::EnterBattle(const Value& reply) {
    JDungeonData& run = *JDungeonData::Instance;
    BattleDataMgr::Instance->StartChapter();
    JEquipmentData::Instance->RemoveEquipmentChangedStateFile();
    if (LimitedEventData::Instance) LimitedEventData::Instance->Refresh();
    TrackStart(run, Idx);
    if (JPurchase::Instance) JPurchase::Instance->Init();
    BattleReply(reply).ApplyToAccount();

    UI_TopBar::Instance->UpdateValues();
    run.SaveWithStart(Idx, UI_TopBar::Instance->CurMaxHp, JGamePlay::SkipsStageSelect());
    run.SetIsGoldHotTime(JUser::Instance->GetRemainGoldHotTime() > 0);
    DonePrepare = true;
    UI_Root::Instance->ShowNetBackImage(false);
    JScene::Instance->NextScene("Game3");
}

void UI_IconDungeon::Deselect() {
    if (!AniDungeon->IsEnabled() || IsCleared) return;
    AniDungeon->SetEnabled(false);
    ShowEnabled(false);
}
