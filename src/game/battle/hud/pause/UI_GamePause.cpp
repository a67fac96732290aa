/*
 * Shows a run's skills, stats and volume settings, either as the pause menu of a battle or as a
 * status page outside one; IsInGame decides the wording and how closing lets the game go on. Init
 * must run before OnStart, which builds the texts and skill icons from what Init stored. Giving up
 * goes through a confirmation popup to GiveUp, which uploads the result at once or finishes the
 * chapter, in both cases after turning the back key off. OnDestroy saves the options and resumes.
 */
#include "game/battle/hud/pause/UI_GamePause.h"

#include "base/data/Lists.h"
#include "base/files/Settings.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Slider.h"
#include "game/battle/entities/Root_Hero.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/framework/util/JColor.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/player/stats/JStat.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/modes/ModeRules.h"

#include <cmath>

COMPONENT(UI_GamePause, Component, ResSkill, IconSkill, OPTIONAL(ResEquipment), OPTIONAL(ResItem),
          OPTIONAL(ContentsItem), ResChat, SliderBGM, SliderEffect, ButtonQuit, ButtonResume, ButtonChat,
          ButtonCloseSkillInfo, ObjWingGroup, ContentsSkill, ObjSkillInfo, TextTransTitle, TextTransButtonQuit,
          TextTransButtonResume, TextBGMOnOff, TextEffectOnOff, TextValuePower, TextValueHp, TextValueCri,
          TextValueCriDamage, TextValueSpeed, TextValueDef, TextValueAtkSpeed, TextValueEvasion, TextValuePowerState,
          TextValueHpState, TextValueCriState, TextValueCriDamageState, TextValueSpeedSstate, TextValueDefState,
          TextValueAtkSpeedState, TextValueEvasionState, StrColorUp, StrColorDown)

namespace {

// Appends the bonus skill of the first equipped item that has a main skill. The search ends at
// that item even if its skill has no bonus, so at most one id is added.
void AddWeaponSkill(std::vector<std::string>& sids) {
    for (const Shared<EquipData>& item : JEquipmentData::Instance->FindEquippedAll(JUser::MainHeroId)) {
        const int mainSkill = Tables::GetAsInt("equipment", item->eid, "main_skill");
        if (mainSkill < 1) continue;
        if (const int bonus = Tables::GetAsInt("skill", mainSkill, "bonus_skill"); bonus >= 1)
            sids.push_back(ToText(bonus));
        return;
    }
}

std::vector<std::string> SkillsOfSavedRun() {
    // A copy, so the changes below leave the saved run as it is.
    std::vector<std::string> sids = JDungeonData::Instance->Skills;
    AddWeaponSkill(sids);
    for (const Common::SpecialStat& stat : Common::JStat::GetSpecialStats(Common::StatType::bundle_sub_skill)) {
        // The stat's value is a skill id held as a number, hence the rounding before it becomes
        // text.
        const std::string sid = ToText(RoundToInt(stat.Value));
        // Copies already in the list go first, so the number of copies depends on JSkillData
        // alone: a stored level of 2 leaves exactly three, whatever the run had.
        std::erase(sids, sid);
        sids.insert(sids.end(), JSkillData::Instance->GetLevel(sid) + 1, sid);
    }
    return sids;
}

void ShowVolume(Text& label, Slider& slider, float volume, bool updateSlider) {
    label.SetText(volume != 0 ? "On" : "Off");
    label.Color = volume != 0 ? Common::JColor::yellow : Color::Gray;
    // Set silently so that the slider's own callback does not run and store the volume again.
    if (updateSlider) slider.SetValueSilently(volume);
}

// The member pointer lets one function serve both volumes. The value is rounded down, so 3.8 is
// stored and returned as 3, and anything from 0 up to 1 becomes 0, which ShowVolume labels "Off".
// Saving waits for OnDestroy.
float StoreVolume(float OptionData::* volume, float value) {
    JOption::Instance->Option.*volume = std::floor(value);
    JOption::Instance->Refresh();
    return std::floor(value);
}

// Only a dungeon run with a chapter bonus gets the longer text, which warns that the bonus will be
// lost.
std::string GiveUpQuestion() {
    const std::string question = OrvikTrans::Str("정말로 포기하시겠습니까?");
    const JDungeonData& run = *JDungeonData::Instance;
    if (CurrentBattleType() != BattleType::dungeon || run.CurChapterBonusType == EChapterBonusType::none)
        return question;
    return Format("{0}\n\n{1} {2} : {3}\n\n{4}", OrvikTrans::Str("챕터를 포기할 경우, 챕터 보너스는 사라집니다."),
                  OrvikTrans::Str("챕터"), run.CurChapter(), JDungeonData::GetChapterBonusText(run.CurChapterBonusType),
                  question);
}

} // namespace

void UI_GamePause::Init(const std::vector<std::string>& items, int gold, int stone, int exp, bool ingame) {
    IsInGame = ingame;
    Append(Items, items);
    Gold = gold;
    Stone = stone;
    Exp = exp;
    // The live skill book comes first; without one the list is rebuilt from the saved run, with
    // nothing passed for the option skills. Either way Sids and Lvs are parallel lists, which
    // InitSkills reads with one index.
    if (const Ref<Skills> book = Skills::Instance) {
        Skills::GetSortingSkillListByType(book->skillDic, book->skillDicByOption, Sids, Lvs);
    } else {
        skillList = SkillsOfSavedRun();
        Skills::GetSortingSkillListByType(Skills::ConvertSkillsDic(skillList), {}, Sids, Lvs);
    }

    // More than a matter of display: GiveUp asks for energy only when this is set, and hands it on
    // to FinishChapter. It holds only in a dungeon battle with stage selection while nothing is
    // cleared yet. Outside a battle the first test fails, so the run's data is not touched.
    IsActiveWingGroup = ingame && CurrentBattleType() == BattleType::dungeon && !JGamePlay::SkipsStageSelect() &&
                        JDungeonData::Instance->Cleared.empty();
    Hud::Show(ButtonQuit, ingame && CurrentBattleType() != BattleType::abyss);
    Hud::Show(ObjWingGroup, IsActiveWingGroup);
    Hud::Show(ObjSkillInfo, false);
}

void UI_GamePause::OnCreate() {
    Singleton::OnCreate();
    // The back key resumes the battle as the resume button does, a skill's details open or not.
    UI_BackKey::Attach(*this, "game_pause", ButtonResume);
}

void UI_GamePause::OnStart() {
    InitTrans();
    InitButtonCallback();
    InitSkills();
    RefreshStat();
    if (!JOption::Instance) return;
    // True moves the sliders to the stored volumes; without options they stay as they were laid
    // out.
    UpdateBGM(JOption::Instance->Option.bgm, true);
    UpdateEffect(JOption::Instance->Option.effect, true);
}

void UI_GamePause::OnDestroy() {
    Singleton::OnDestroy();
    if (JOption::Instance) JOption::Instance->Save();
    // The popup may also end with its scene, when there is no battle left to resume.
    if (IsInGame && GameMgr::Instance && GetComponent<JPopup>() && GetComponent<JPopup>()->RunCloseAction)
        return GameMgr::Instance->PauseAllObjects(false, false);
    // Outside a battle only the hero has to be released.
    if (!IsInGame && Root_Hero::Instance && Root_Hero::Instance->Hero) Root_Hero::Instance->Hero->Pause(false);
    // Not reached when PauseAllObjects was called above. A battle menu that ends without its close
    // action gets only the time scale put back.
    Time::Scale = 1;
}

void UI_GamePause::InitTrans() {
    TextTransTitle->SetText(OrvikTrans::Str(IsInGame ? "일시 정지" : "상태"));
    TextTransButtonResume->SetText(OrvikTrans::Str(IsInGame ? "계속" : "확인"));
    TextTransButtonQuit->SetText(
        OrvikTrans::Str(CurrentBattleType() == BattleType::dungeon ? "챕터 포기" : "게임 포기"));
}

void UI_GamePause::InitButtonCallback() {
    // This only asks the popup to close; the battle resumes in OnDestroy.
    Hud::OnTap(ButtonResume, {this, [this] { GetComponent<JPopup>()->TryDestroy(); }});
    Hud::OnTap(ButtonQuit, {this, [this] { AskToGiveUp(); }});
    Hud::OnTap(ButtonChat, {this, [this] { OpenChat(); }});
    Hud::OnTap(ButtonCloseSkillInfo, {this, [this] { ObjSkillInfo->SetActive(false); }});
    // The volume is stored first and the label follows the rounded value that comes back. False
    // leaves the slider alone, since the player is the one moving it.
    SliderBGM->OnValueChanged.Add({this, [this](float v) { UpdateBGM(StoreVolume(&OptionData::bgm, v), false); }});
    SliderEffect->OnValueChanged.Add(
        {this, [this](float v) { UpdateEffect(StoreVolume(&OptionData::effect, v), false); }});
}

void UI_GamePause::InitSkills() {
    for (int i = 0; i < Count(Sids); ++i) {
        const Ref<UI_SkillIcon> icon = Instantiate(ResSkill, ContentsSkill);
        icon->Init(Sids[i], Lvs[i], false, false, false);
        // The index is captured by value, so each icon opens its own skill. Sids and Lvs must keep
        // their order while the page is open, because they are read again at the tap. All icons
        // share the one IconSkill for the details.
        Hud::OnTap(icon->ButtonSkill, {this, [this, i] {
                                           ObjSkillInfo->SetActive(true);
                                           IconSkill->Init(Sids[i], Lvs[i], false, false, false);
                                       }});
    }
}

void UI_GamePause::InitItems() {
    for (const std::string& id : Items)
        UI_IconEquipment::Create(ResEquipment, id, ContentsItem);
    if (Gold > 0) UI_IconItem::CreateGold(ResItem, ContentsItem, Gold);
    UI_IconItem::CreateStone(ResItem, ContentsItem, Stone, 0);
}

void UI_GamePause::UpdateBGM(float v, bool updateSlider) {
    ShowVolume(*TextBGMOnOff, *SliderBGM, v, updateSlider);
}

void UI_GamePause::UpdateEffect(float v, bool updateSlider) {
    ShowVolume(*TextEffectOnOff, *SliderEffect, v, updateSlider);
}

void UI_GamePause::OpenChat() {
    // A chat already under the root is found by the template's name and reused, so opening it
    // again does not add a second one. It then becomes the last sibling, in front of the others.
    Ref<SceneObject> chat = UI_Root::Root->FindDescendant(ResChat->Name);
    if (!chat) chat = Instantiate(ResChat, UI_Root::Root);
    chat->SetAsLastSibling();
    chat->SetActive(true);
}

// Nothing is given up until the yes button is tapped; no listener is added for the other answer.
void UI_GamePause::AskToGiveUp() {
    JPopupMgr::Instance->MakePopup("giveup", false, GiveUpQuestion(), false)->AddListenerYesButton({this, [this] {
                                                                                                        GiveUp();
                                                                                                    }});
}

void UI_GamePause::GiveUp() {
    // Logged before the energy check, so an attempt that ends at that check is logged too.
    Common::OrvikLogger::Event(Settings::Text("battle.giveup_event_key"), "EventChGiveup");
    GameMgr& game = *GameMgr::Instance;
    // Modes other than the dungeon have no chapter to finish, so they store the wave and upload
    // the result without the energy check or the result title.
    if (CurrentBattleType() != BattleType::dungeon) {
        LetGoOfBackKey();
        game.StoreWave(false);
        return game.UploadResult(false);
    }

    // Refreshes the top bar's values for the energy popup. The bar is looked up when this is
    // called, as it may not exist.
    const auto showWings = [] {
        if (UI_TopBar::Instance) UI_TopBar::Instance->UpdateValues();
    };
    // A failed check returns before the back key is let go, so the menu stays as it was and the
    // key can still resume the battle.
    if (IsActiveWingGroup && !JPopupMgr::CheckEnergyPopup(ModeRules::GiveUpEnergy, showWings)) return;
    LetGoOfBackKey();
    if (JGamePlay::Instance->IsFirstGame || JGamePlay::SkipsStageSelect())
        JGamePlay::Instance->SetTypeOfResultTitle(TypeOfResultTitle::GIVEUP);
    game.FinishChapter(false, IsActiveWingGroup);
}

// A battle given up is over: the popup stays beneath its result, which comes with the upload's reply, and the back
// key must not resume the battle from there.
void UI_GamePause::LetGoOfBackKey() {
    // Nothing here turns the keys on again, so this must be called only once giving up is certain.
    for (const Ref<UI_BackKey>& key : Object().FindAllInChildren<UI_BackKey>(Search::All))
        key->SetEnabled(false);
}
