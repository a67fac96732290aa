/*
 * The test-play half of UI_Game: a button that swaps the field's enemies for one chosen by id, the
 * damage viewer, and a bench for changing skill levels. The bench pauses the battle when it opens.
 * Raising a skill takes effect on the live skills at once, while lowering one edits only the run's
 * list; closing the popup then rebuilds the live skills from that list and lets the battle go on.
 */
#include "game/battle/hud/UI_Game.h"

#include "base/data/Lists.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/hud/controls/UI_SpecialSkills.h"
#include "game/battle/skills/DpsData.h"
#include "game/battle/skills/DpsViewer.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/waves/WaveInfo.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"

namespace {

constexpr int64_t FatalDamage = 9999999;

void ReplaceEnemiesWith(const std::string& eid) {
    // An id with no hp in the enemy table is ignored, so a mistyped entry leaves the field as it
    // was.
    if (!Tables::HasValue("enemy", eid, "hp")) return;
    GameMgr& game = *GameMgr::Instance;
    const Ref<SceneObject> holder = SceneObject::Create(eid, Root_Monster::Root);
    const Ref<JEnemy> enemy = EnemyFactory::MakeEnemy(eid, holder, holder);
    enemy->Prepare();
    const Ref<JDungeonData> run = JDungeonData::Instance;
    // Without a dungeon run the enemy gets the stats of chapter 1, floor 1.
    enemy->UpgradeStat(run ? run->CurChapter() : 1, run ? run->CurFloor() : 1);
    if (CurrentRecord().CurWaveInfo().is_elite) enemy->UpgradeToElite(false, true);

    // Walks a copy, since enemies that die may leave the list during the loop. AddEnemy waits
    // until afterwards, so that it does not put the new enemy among those struck down.
    for (const Ref<JEnemy>& other : std::vector(game.Enemies)) {
        int64_t dealt = 0;
        other->SetDamage(game.Hero, nullptr, FatalDamage, dealt, {}, true);
    }
    // Reset after the deaths, so that an emptied field does not leave the battle marked as cleared
    // when the new enemy joins.
    game.IsClear = false;
    game.AddEnemy(enemy);
    enemy->StartAction();
}

void RaiseSkill(UI_SkillIcon& icon) {
    if (icon.Lv >= Skills::GetMaxLevel(icon.Sid)) return;
    ++icon.Lv;
    icon.RefreshLv();
    Skills::Instance->AddSkill(icon.Sid);
    JDungeonData::Instance->AddSkillForTestMode(icon.Sid);
    GameMgr::Instance->Hero->InitPoolImmediately(icon.Sid);
}

void LowerSkill(UI_SkillIcon& icon) {
    if (icon.Lv <= 0) return;
    --icon.Lv;
    icon.RefreshLv();
    // Takes out one entry and leaves the others of that id: from a, a, b, lowering a leaves a, b.
    // RelearnSkills adds a skill once per entry.
    RemoveFirst(JDungeonData::Instance->Skills, icon.Sid);
    if (icon.IsSpecial && icon.Lv == 0) UI_SpecialSkills::Instance->Remove(icon.Sid);
}

void RelearnSkills() {
    GameMgr::Instance->PauseAllObjects(false, false);
    // The values must be reset before the list is added again, or the levels already held would
    // count twice.
    Skills::Instance->InitSkillValue();
    for (const std::string& sid : std::vector(JDungeonData::Instance->Skills))
        Skills::Instance->AddSkill(sid);
}

void OpenSkillBench() {
    const Ref<JPopup> popup = JPreloader::Instance->Instantiate<JPopup>("UI/Popup/popup_skill_levelup_test",
                                                                        UI_Root::Root, PreloadContainer::ingame);
    GameMgr::Instance->PauseAllObjects(true, false);
    popup->ClosedAction.Add(RelearnSkills);
    for (const TableRow& row : Tables::Get("skill")) {
        // Main skills get no row, so the bench cannot change them.
        if (Skills::IsMainSkill(row.Key())) continue;
        const Ref<SceneObject> item = Instantiate(popup->Item, popup->ChildsRoot);
        const Ref<UI_SkillIcon> icon = item->GetComponent<UI_SkillIcon>();
        icon->Init(row.Key(), Skills::Instance->GetHasSkillLevel(row.Key()), false, false, false);
        item->Find("button_plus")->GetComponent<Button>()->OnClick.Add({icon, [icon] { RaiseSkill(*icon); }});
        item->Find("button_minus")->GetComponent<Button>()->OnClick.Add({icon, [icon] { LowerSkill(*icon); }});
    }
}

} // namespace

void UI_Game::SetMapButton(bool enable) {
    if (!ButtonMap || !InputEid) return;
    Hud::Show(ButtonMap, enable);
    // Old listeners go first; otherwise calling this twice would make one tap bring in two
    // enemies.
    ButtonMap->OnClick.RemoveAll();
    ButtonMap->OnClick.Add({this, [this] { ReplaceEnemiesWith(InputEid->Text()); }});
}

void UI_Game::SetDpsViewer(bool enable) {
    if (!DpsViewer || !DpsData::Instance) return;
    Hud::Show(DpsViewer, enable);
    DpsData::SetIsShowDpsViewer(enable);
}

void UI_Game::SetSkillLevelupButton(bool enable) {
    Hud::Show(ButtonSkillLevelup, enable);
    // Clears the sound and the opener of an earlier call, so that a tap opens one popup.
    ButtonSkillLevelup->OnClick.RemoveAll();
    Hud::OnTap(ButtonSkillLevelup, OpenSkillBench);
}
