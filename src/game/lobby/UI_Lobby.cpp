/*
 * Builds the hero's figure when the lobby starts, dresses it from the equipment data and plays the
 * clips that match the difficulty. OnStart makes the figure first, because the fade-in routine and
 * RepackHero both work on the Hero it stores. SetHeroWithAppearPerformance hides the hero and sets
 * a flag, and the routine started in OnStart reads that flag to show her again. Clip names are put
 * together from DifficultyName, so the clips must follow that naming.
 */
#include "game/lobby/UI_Lobby.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/figures/SpineRenderer.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"

COMPONENT(UI_Lobby, Component, SlotHero, SlotSupporter, ObjPresetName, CenterCard, AniLobby, TextPresetName,
          METHOD(SetHeroWithAppearPerformance), METHOD(PressStart))

namespace {

constexpr int Hard = 2, Hell = 3;
constexpr float AppearDelay = 2.5f, ShadowScale = 0.8f;

} // namespace

// Only 2 and 3 have names of their own; any other number gives "normal".
const char* UI_Lobby::DifficultyName(int diff) {
    return diff == Hard ? "hard" : diff == Hell ? "hell" : "normal";
}

void UI_Lobby::PressStart() {
    const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance;
    // A hidden or disabled Start button blocks the card as well, so the card can't start what the
    // button itself would refuse.
    if (!lobby || !lobby->ButtonStart || !lobby->ButtonStart->Object().IsActive() || !lobby->ButtonStart->Interactable)
        return;
    lobby->ButtonStart->OnClick();
}

void UI_Lobby::OnStart() {
    SetHeroes();
    StartRoutine(FadeInHero(AppearDelay));
    RefreshPresetName();
}

void UI_Lobby::SetHeroes() {
    if (!JUser::Instance) return;
    // An id of 0 means no latest hero, and the main one stands in.
    const int hid = JUser::Instance->LatestHid != 0 ? JUser::Instance->LatestHid : JUser::MainHeroId;
    const Ref<Skeleton> figure = HeroFactory::MakeHeroSpineForUI(ToText(hid), SlotHero, 1);
    figure->Object().Name = ToText(hid);
    Hero = figure->GetComponent<SpineRenderer>();
    Hero->Init();
    figure->Play("idle", true);
    RepackHero(hid);

    const Ref<SceneObject> shadow = Instantiate(Templates::Load("Char/ui_shadow"), SlotHero);
    shadow->SetLocalScale({ShadowScale, ShadowScale, 1});
    // As the first sibling the shadow is drawn before the figure, and so lies under her feet.
    shadow->SetAsFirstSibling();
    Supporter = SlotSupporter->FindInChildren<SpineRenderer>();
}

void UI_Lobby::RepackHero(int hid) {
    if (!Hero) return; // the lobby opened on another page, and she is dressed when it first shows
    Hero->UpdateCachedRemappedAttachment(false);
    if (!JEquipmentData::Instance) return;
    const std::vector<int> partsIds = JEquipmentData::Instance->GetEquippedPartsIdWithCostume(hid);
    Hero->EquipAll(partsIds, partsIds);
}

void UI_Lobby::RefreshPresetName() {
    const OptionData& options = JOption::Instance->Option;
    // A negative index means no preset is equipped, which hides the name plate. An index past the
    // end of the list makes at() throw.
    const std::string name = options.equippedPresetIdx < 0 ? "" : options.PresetName.at(options.equippedPresetIdx);
    ObjPresetName->SetActive(!name.empty());
    TextPresetName->SetText(name);
}

void UI_Lobby::SetLobbyAnimation(int idx, bool) {
    // An index above 3 is ignored and the current clip goes on; 2 plays "idle_hard".
    if (idx <= Hell) AniLobby->Play(Format("idle_{0}", DifficultyName(idx)));
}

void UI_Lobby::SetCardAnimation(int idx) {
    if (idx <= Hell) CenterCard->Play(Format("card_{0}_idle", DifficultyName(idx)));
}

void UI_Lobby::CardPerformance(bool enable) {
    CenterCard->Speed = 1;
    // Takes the difficulty from the dungeon data and not from a parameter: on 3, enabling plays
    // "card_hell_start" and disabling "card_hell_idle".
    CenterCard->Play(
        Format("card_{0}_{1}", DifficultyName(JDungeonData::Instance->CurDiff), enable ? "start" : "idle"));
}

void UI_Lobby::CardEffectSortingOrder(bool enable) {
    if (enable)
        CenterCard->Object().SetAsLastSibling();
    else
        CenterCard->Object().SetAsFirstSibling();
}

// Has to be called within the first second after OnStart, since FadeInHero reads the flag once.
// The length of the wait comes from AppearDelay, not from the argument.
void UI_Lobby::SetHeroWithAppearPerformance(float) {
    StartWithHeroAppear = true;
    SlotHero->SetActive(false);
}

Routine UI_Lobby::FadeInHero(float delay) {
    // Leaves time for the flag to be set. With it set, the hero starts to appear after 1 + 2.5 =
    // 3.5 seconds and is fully visible about a second later.
    co_await Seconds(1);
    if (!StartWithHeroAppear) co_return;
    if (delay > 0) co_await Seconds(delay);
    // Made transparent before the slot is shown, or she would flash up at full strength for a
    // moment.
    Hero->SetAniAlpha(0);
    SlotHero->SetActive(true);
    for (float alpha = 0; alpha < 1;) {
        // The clamp makes the last step land exactly on 1, so 0.99 plus 0.03 gives 1 and ends the
        // loop.
        alpha = Clamp01(alpha + Time::Delta);
        Hero->SetAniAlpha(alpha);
        co_await NextFrame();
    }
}
