/*
 * Fills the bar from the player's data and wires its buttons. UpdateValues writes health, name,
 * level, currencies and wings at once, and OnStart runs it before the buttons get their handlers.
 * The Cur fields remember the amounts behind the currency counters; UpdateWithAniForced counts
 * from them to the player's present amount and does nothing when the two agree. A currency change
 * that should be seen counting therefore has to be counted before UpdateValues takes it over.
 * Between refreshes, UpdateRemainTime keeps the wings and their countdown moving.
 */
#include "game/ui/topbar/UI_TopBar.h"

#include "base/StaticReset.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/framework/util/UserInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "rules/RefillRules.h"
#include "rules/items/CurrencyKeys.h"

#include <algorithm>

// TextHp is the one field marked optional here, which is why UpdateHealth tests it before writing
// to it.
COMPONENT(UI_TopBar, Component, ColorNormal, ColorInc, ColorDec, TextLevel, TextGold, TextCash, TextStone,
          TextMagicPowerStone, TextEnergy, TextEnergyCooltime, TextNickname, TextBossPoint, TextSoulStone,
          TextSkillPoint, TextMythicStone, TextEssence, TextElixir, TextAnotherPiece, TextTransLevel, GaugeExp, GaugeHp,
          OPTIONAL(TextHp), ObjExp, ObjTopbarBack, ObjHp, ObjEnergy, ObjStone, ObjGold, ObjDia, ObjBossPoint,
          ObjSoulStone, ObjSkillPoint, ObjMythicStone, ObjEssence, ObjElixir, ObjAnotherPiece, ObjLevel, ObjectCooltime,
          ObjMail, ObjHelp, ObjChat, ObjChatEmptySpace, ButtonEnergy, ButtonStone, ButtonGold, ButtonDia,
          ButtonBossPoint, ButtonSoulStone, ButtonSkillPoint, ButtonMagicPowerStone, ButtonMythicStone, ButtonEssence,
          ButtonElixir, ButtonAnotherPiece, ButtonSetting, ButtonHelp, ImageStone, ImageGold, ImageCash, ImageEnergy,
          ImageMagicPowerStone, ImageBossPoint, ImageSoulStone, ImageSkillPoint, ImageMythicStone, ImageEssence,
          ImageElixir, ImageAnotherPiece, Slot1, Slot2, Slot3, Slot4, SlotDisable, ObjStoneHead, ObjStoneWeapon,
          ObjStoneArmor, ObjStoneWing, ObjStoneRingAndNecklace, ObjStonePet, ObjEssenceHead, ObjEssenceWeapon,
          ObjEssenceArmor, ObjEssenceWing, ObjEssenceRingAndNecklace, ButtonBuyGold, ButtonBuyDia, ButtonBuyEnergy,
          ButtonProfile, OptionPopupRes, ProfilePopupRes, METHOD(OpenOptionPopup))

using namespace ScreenWiring;

// Being static, the event outlives any single bar, and so do the handlers added to it. The reset
// declared beside it removes them all.
Event<> UI_TopBar::HelpAsked;
STATIC_RESET(UI_TopBar::HelpAsked.RemoveAll())

namespace {

// Works through the shared JStat state, so the order matters: the hero is set first, then the
// equipped items are added, and only then is the health read. The preset's levels are brought up
// to date before the equipped ids are fetched. Each level above 1 adds one percent: at level 51
// the factor is 1.5, so 2000 health becomes 3000 before the in-game skill factor.
int64_t HeroMaxHp() {
    JEquipmentData& equipment = *JEquipmentData::Instance;
    Common::JStat::SetHero(JUser::MainHeroId, false);
    equipment.UpdatePresetBestLevelToParts();
    Common::JStat::EquipAll(equipment.FindEquippedIdAll(JUser::MainHeroId), false);
    const float levelFactor = 1 + 0.01f * float(JUser::Instance->Level - 1);
    return FloorToInt64(float(Common::JStat::GetAsInt(Common::StatType::hp)) * levelFactor *
                        JDungeonData::Instance->GetAdderHpByInGameSkill());
}

// A negative saved value means that none is stored: the first stage then starts at full health and
// later stages take run.Hp. The result is capped, since the maximum may have dropped since the
// save: 950 saved against a maximum of 800 gives 800.
int64_t RunHp(const JDungeonData& run, int64_t maxHp) {
    const int64_t saved = run.GetCurHp();
    return std::min(maxHp, saved >= 0 ? saved : run.IsFirstStage() ? maxHp : run.Hp);
}

// A plain function, so that the gold event and the gem popup can share it as their handler.
void CountGems() {
    UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
}

} // namespace

void UI_TopBar::OnStart() {
    UpdateValues();
    InitCallback();
    InitInfoButtons();
    InitTrans();
}

void UI_TopBar::InitTrans() {
    TextTransLevel->SetText(OrvikTrans::Str("Lv."));
}

void UI_TopBar::InitCallback() {
    ButtonSetting->OnClick.Add([] { JSoundMgr::Instance()->PlayButtonClick(); });
    ButtonHelp->OnClick.Add([] { HelpAsked(); });
    // Buying gold also changes the gems, so this event counts the gem counter. The popup gets an
    // action that raises the event, so other handlers added to it run after a purchase too.
    MakeBuyGoldAction.Add(&CountGems);
    const Action<> onGoldBought{this, [this] { MakeBuyGoldAction(); }};
    WireWithClick(ButtonBuyGold, {this, [onGoldBought] { JPopupMgr::MakeBuyGoldPopup(onGoldBought); }});
    WireWithClick(ButtonBuyDia, [] { JPopupMgr::MakeBuyDiaPopup(&CountGems); });
    WireWithClick(ButtonBuyEnergy, [] { JPopupMgr::MakeBuyEnergyPopup([] { UpdateWithAniForced(BuyType::Energy); }); });
    for (const Ref<Button>& button : ButtonProfile)
        WireWithClick(button, {this, [this] { OpenUserProfile(); }});
}

void UI_TopBar::InitInfoButtons() {
    // Pairs each button with the key of its row in the item_desc table. These keys are fixed,
    // unlike those of the stone and essence buttons below.
    const std::pair<Ref<Button>, const char*> items[] = {
        {ButtonEnergy, "wing"},         {ButtonGold, "gold"},        {ButtonDia, "cash"},
        {ButtonBossPoint, "point_b"},   {ButtonSoulStone, "sstone"}, {ButtonSkillPoint, "skill_point"},
        {ButtonMagicPowerStone, "mps"}, {ButtonMythicStone, "mts"},  {ButtonElixir, "el"}};
    for (const auto& [button, item] : items)
        WireWithClick(button, {this, [this, item] { ShowInfo(item); }});
    // The index is read at the click, not when the button is wired, so the help describes the part
    // shown at that moment. The indices count from 0 and the keys from 1, hence the + 1.
    WireWithClick(ButtonStone, {this, [this] { ShowInfo(CurrencyKeys::ShownMagicStone(CurStoneIdx + 1)); }});
    WireWithClick(ButtonEssence, {this, [this] { ShowInfo(CurrencyKeys::Essence(CurEssenceIdx + 1)); }});
}

void UI_TopBar::ShowInfo(const std::string& item) {
    // The help opens 1.5 units below the bar's own position.
    UI_PopupHelp::Instance->ShowWithConvertStr(true, Position() + Vec3{0, -1.5f, 0},
                                               Tables::GetAsString("item_desc", item, "t_title"),
                                               Tables::GetAsString("item_desc", item, "t_desc"), false, true);
}

void UI_TopBar::OpenOptionPopup() {
    Show(OptionPopupRes, UI_Root::Root);
}

// The popup's template says that it shows the player's own profile.
void UI_TopBar::OpenUserProfile() {
    Show(ProfilePopupRes, UI_Root::Root);
}

// Also shows or hides the health display, which SetLobbyAllButtonInteractable leaves alone.
void UI_TopBar::SetInteractableProfile(bool interactable) {
    for (const Ref<Button>& button : ButtonProfile)
        button->Interactable = interactable;
    ObjHp->SetActive(interactable);
}

void UI_TopBar::SetLobbyAllButtonInteractable(bool active) {
    for (const Ref<Button>& button : {ButtonBuyGold, ButtonBuyDia, ButtonBuyEnergy})
        button->Interactable = active;
    for (const Ref<Button>& button : ButtonProfile)
        button->Interactable = active;
}

// Static, so it may be called when there is no bar or before the player, dungeon or equipment data
// exist; it then does nothing. The helpers it calls rely on this check and use those instances
// without testing them again, so a new caller of a helper must make sure of them itself.
void UI_TopBar::UpdateValues() {
    if (!Instance || !JUser::Instance || !JDungeonData::Instance || !JEquipmentData::Instance) return;
    Instance->UpdateHealth();
    Instance->TextNickname->SetText(JUser::Instance->Nickname);
    Instance->UpdateLevel();
    Instance->UpdateCurrencies();
    Instance->UpdateStamina();
}

void UI_TopBar::UpdateHealth() {
    const int64_t maxHp = HeroMaxHp();
    // Outside a saved run or the open abyss the hero counts as unhurt, so the gauge is full and
    // the text shows the maximum alone.
    int64_t hp = maxHp;
    if (JDungeonData::Instance->HasSaveData() || (AbyssData::Instance && AbyssData::Instance->IsAbyssUIOpen)) {
        GaugeHp->Object().SetActive(true);
        TextNickname->Object().SetActive(true);
        CurMaxHp = maxHp;
        hp = RunHp(*JDungeonData::Instance, maxHp);
    }
    GaugeHp->SetPercentage(hp, maxHp, true, 1);
    if (TextHp) TextHp->SetText(hp < maxHp ? Format("HP {0:n0} / {1:n0}", hp, maxHp) : Format("HP {0:n0}", maxHp));
}

void UI_TopBar::UpdateLevel() {
    const JUser& user = *JUser::Instance;
    TextLevel->SetText(ToText(user.Level));
    GaugeExp->SetPercentage(user.Exp, Common::UserInfo::NeedExp(user.Level), true, 1);
}

void UI_TopBar::UpdateCurrencies() {
    const JUser& user = *JUser::Instance;
    const auto show = [](const Ref<Text>& label, int& shown, int amount) {
        // The shown amount is stored together with the label, so that the next count starts from
        // the number on screen.
        shown = amount;
        label->SetText(ToText(amount, "N0"));
    };
    show(TextGold, CurGold, user.Gold);
    show(TextCash, CurCash, user.Cash());
    // Goes through ShownStone so that a refresh does not replace a part's stones with the general
    // ones while a screen offers that part.
    show(TextStone, CurStone, ShownStone());
    show(TextBossPoint, CurBossPoint, user.BossPoint);
    show(TextSoulStone, CurSoulStone, user.SkillStone);
    show(TextSkillPoint, CurSkillPoint, user.SkillPoint);
    // These four are only remembered here. Their labels are written when a screen puts the counter
    // into the free slot.
    CurElixir = user.Elixir;
    CurMagicPowerStone = user.MagicPowerStone;
    CurMythicStone = user.MythicStone;
    CurAnotherPiece = user.AnotherPiece;
}

void UI_TopBar::UpdateStamina() {
    JUser& user = *JUser::Instance;
    // Must come first: it brings the player's wings up to date, and the count and the time copied
    // below belong together.
    user.CalcStamina();
    MaxStamina = JUser::MaxStaminaCharged;
    CurStamina = user.Stamina;
    StaminaUsedAt = user.StaminaUsedAt;
    // Starts the countdown again, which UpdateRemainTime switches off once the wings are full.
    RemainEnergyRefillTime = true;
    ObjectCooltime->SetActive(CurStamina < MaxStamina);
}

void UI_TopBar::UpdateRemainTime() {
    if (PauseStaminaUpdate || !RemainEnergyRefillTime) return;
    // Worked out afresh each frame from the copied count and time; neither copy is changed by it.
    shownEnergy = RefillRules::CountAt(RefillRules::Stamina, CurStamina, StaminaUsedAt, JServerTime::Instance->Now());
    TextEnergy->SetText(ToText(shownEnergy));

    const int64_t untilFull = JUser::Instance->GetRemainTime();
    // Nothing is left to refill, so the per-frame work stops until UpdateStamina switches it on
    // again.
    if (untilFull < 1) {
        RemainEnergyRefillTime = false;
        ObjectCooltime->SetActive(false);
        return;
    }
    // The remainder is the time to the next wing, in milliseconds until it is divided. If one wing
    // took 600000 ms, 1325000 ms until full would leave 125000, so 125 seconds, shown as (02:05).
    const int64_t seconds = untilFull % JUser::StaminaRefillTime / 1000;
    TextEnergyCooltime->SetText(Format("({0:00}:{1:00})", seconds / 60, seconds % 60));
}
