// The pet screen's detail panel: what the selected pet is and does, its enchant (one level for gold, magic power
// stones and pieces) and its promotion (acquiring it for gold and pieces). Both are decided by the server.
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GrowthRequests.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/pets/PetPanel.h"
#include "game/growth/pets/UI_PetSetting.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/Quests.h"
#include "game/player/pets/PetData.h"
#include "game/player/pets/PetTexts.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "game/ui/widgets/RepeatButton.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "rules/events/BeginnerQuests.h"

#include <algorithm>

namespace {

constexpr float FingerScale = 0.8f;
// As long as one pulse of PlayTextAni, 0.15 + 0.12 + 0.08 seconds, so the second part of the panel
// fills in about when the first part's pulse ends.
constexpr float SecondFillDelay = 0.35f;
const Color Grey{0.5f, 0.5f, 0.5f};
const Color Red{1, 0, 0};
const Color White{1, 1, 1};

int RareOf(int puid) {
    return Tables::GetAsInt("pet", puid, "rare");
}

// The promotion's price, which reads in full also during the pet quest, whose step only skips the gold check.
int PromoteGold(int puid) {
    return PetData::UpgradeGold(RareOf(puid));
}

Shared<Pet> RecordOrDummy(int puid) {
    const Shared<Pet> pet = PetData::Instance->Get(puid);
    return pet ? pet : PetData::GetEmptyDummy(puid);
}

void NotEnoughPieces(int need) {
    JPopupMgr::Instance->MakePopup("not_enough_exp", true, OrvikTrans::Str("소환수 조각 {0}개가 필요합니다.", need),
                                   true, false, true);
}

Ref<SceneObject> ObjectOf(const Component& component) {
    return Ref<SceneObject>(component.Object());
}

} // namespace

// The flags don't match the names of the steps they run: updateMainOption fills the skill line,
// updateSubOption the options unlocked by level, and updateSetOption the passives. Callers use
// them to fill the panel in two parts, with SecondFillDelay between. The deploy buttons are redone
// on every call that has a valid selection, whichever flags are set.
void UI_PetSetting::ShowItemInfo(bool updateBaseInfo, bool updateMainOption, bool updateSubOption, bool updateSetOption,
                                 bool playAni) {
    if (Hero) Hero->Object().SetActive(false);
    ObjHeroView->SetActive(false);
    // Beyond this line the selection has an icon and a row in the pet table, which the steps below
    // rely on.
    if (!SelectedItemId || !Tables::Get("pet", *SelectedItemId) || !SelectedIcon) return;
    UI_IconPet& icon = *SelectedIcon;
    icon._id = *SelectedItemId;
    const int puid = ParseInt(*SelectedItemId);
    // Null for a pet without a record; each step that receives it checks for that.
    const Shared<Pet> pet = PetData::Instance->Get(puid);
    if (updateBaseInfo) ShowPetBase(icon, pet, Tables::Get("pet", puid), playAni);
    if (updateMainOption) ShowPetSkill(icon, puid, playAni);
    if (updateSubOption) ShowPetMainOptions(pet, puid, playAni);
    if (updateSetOption) ShowPetPassives(pet, puid, playAni);
    ShowDeployButtons(puid);
    DeployButtonGroup->SetActive(icon.Own);
    ObjItemInfo->SetActive(true);
}

// The name, the level and the gauge of pieces towards the next, the rarity and the element.
void UI_PetSetting::ShowPetBase(UI_IconPet& icon, const Shared<Pet>& pet, const TableRow& row, bool playAni) {
    // ShowBase fills the labels and also returns the number of pieces for the next level, which
    // decides the gauge's sprite. With 20 needed, 20 pieces show the full sprite and 19 the other;
    // a pet without a record never shows full.
    const int need =
        PetPanel::ShowBase(icon, pet, row, *TextName, *TextLevel, *GaugePiece, *ImageRarity, *ImageElement);
    GaugePiece->Body->GetComponent<Image>()->SetSprite(pet && pet->exp >= need ? icon.SpriteGaugeFull
                                                                               : icon.SpriteGaugeNotFull);
    if (playAni) PlayTextAni(ObjectOf(*TextLevel));
    // Prices depend on the level and the rarity, so both buttons are recomputed whenever the base
    // part is drawn.
    SetItemEnchantButtonColor(SelectedIcon);
    SetItemUpgradeButtonColor(SelectedIcon);
}

void UI_PetSetting::ShowPetSkill(const UI_IconPet& icon, int puid, bool playAni) {
    TextSkillValue->SetText(PetTexts::SkillLine(puid, icon.Lv, icon.Rare));
    if (!playAni) return;
    PlayTextAni(ObjectOf(*TextSkillValue));
    for (const Ref<Skeleton>& effect : {DamageEffect, GaugeEffect})
        if (effect) {
            // The effect's object is activated before its one-shot animation is started on it.
            effect->Object().SetActive(true);
            effect->Play("click", false);
        }
}

// The options that levels unlock, lit once reached; the one that this level has just unlocked plays.
void UI_PetSetting::ShowPetMainOptions(const Shared<Pet>& pet, int puid, bool playAni) {
    for (int i = 0; i < 5 && i < int(MainOptionRows.size()); ++i) {
        // Option slots count from 1 and rows from 0, hence i + 1. An id below 1 means that the pet
        // has no option there, and its row is hidden.
        if (PetTexts::OptionId(puid, true, i + 1) < 1) {
            MainOptionRows[i]->Object().SetActive(false);
            continue;
        }
        MainOptionRows[i]->SetText(PetTexts::OptionLine(puid, true, i + 1));
        // A level alone isn't enough: a pet at grade 0, which is not acquired yet, keeps its
        // options dim.
        const bool active = pet && pet->lv >= PetTexts::MainUnlockLevels[i] && pet->grade != 0;
        MainOptionRows[i]->Color = active ? ColorActive : ColorInactive;
    }
    if (!playAni || !pet) return;
    PlayTextAni(ObjectOf(*ImageRarity));
    if (pet->lv != 10 && pet->lv != 30 && pet->lv != 50) return;
    // Maps the three levels onto rows: 10 gives 0, 30 gives 1 and 50 gives 2. The check above
    // keeps other levels out; without it, level 15 would also give 0 through integer division.
    const int index = (pet->lv - 10) / 20;
    if (index < int(MainOptionRows.size())) PlayTextAni(ObjectOf(*MainOptionRows[index]));
    if (index < int(MainOptionEffects.size()) && MainOptionEffects[index]) {
        MainOptionEffects[index]->Object().SetActive(true);
        MainOptionEffects[index]->Play("idle", false);
    }
}

// The passives, lit from their levels on; the one that this level has just unlocked plays.
void UI_PetSetting::ShowPetPassives(const Shared<Pet>& pet, int puid, bool playAni) {
    OptionsScroll->SetNormalizedY(1);
    for (int i = 0; i < 5 && i < int(PassiveRows.size()); ++i) {
        if (PetTexts::OptionId(puid, false, i + 1) < 1) {
            PassiveRows[i]->Object().SetActive(false);
            continue;
        }
        PassiveRows[i]->SetText(PetTexts::OptionLine(puid, false, i + 1));
        // Unlike the main options, the passives are lit by level alone, without a look at the
        // grade.
        const Color colour = pet && pet->lv >= PetTexts::PassiveUnlockLevels[i] ? ColorActive : ColorInactive;
        PassiveRows[i]->Color = colour;
        // The value texts are a list of their own and may be shorter than the rows, so the index
        // is checked again.
        if (i < int(PassiveValueTexts.size())) PassiveValueTexts[i]->Color = colour;
    }
    if (!playAni || !pet) return;
    // Only levels 3, 7 and 10 have a holder to pulse; any other level gives -1 and nothing plays.
    const int holder = pet->lv == 3 ? 0 : pet->lv == 7 ? 1 : pet->lv == 10 ? 2 : -1;
    if (holder >= 0 && holder < int(PassiveHolders.size())) PlayTextAni(PassiveHolders[holder]);
}

// Deploy, or release a pet already deployed.
void UI_PetSetting::ShowDeployButtons(int puid) {
    // Reads the screen's own list, so the buttons follow a deploy or release as soon as
    // TempEquippedPet has changed.
    const bool deployed = std::find(TempEquippedPet.begin(), TempEquippedPet.end(), puid) != TempEquippedPet.end();
    TextDeployLabel->SetText(OrvikTrans::Str(deployed ? "해제" : "출전"));
    ReleaseButton->Object().SetActive(deployed);
    DeployButton->Object().SetActive(!deployed);
    // This runs each time the panel is drawn. Without clearing, the listeners would pile up and a
    // single click would run Deploy or Release several times.
    ReleaseButton->OnClick.RemoveAll();
    DeployButton->OnClick.RemoveAll();
    if (deployed)
        ReleaseButton->OnClick.Add({this, [this] { Release(); }});
    else
        DeployButton->OnClick.Add({this, [this] { Deploy(); }});
    // Step 1 is reached once the promotion was confirmed, so the finger points at deploying only
    // after the player has asked for the pet.
    if (Quests::GetCurrentNewbieQid(true) == BeginnerQuests::Pet && TutorialStep == 1 && HelpMgr::Instance)
        HelpMgr::Instance->SetTutorialFinger(ObjectOf(*DeployButton), FingerScale);
}

// Three cases: a pet at grade 0 hides the button, one below the highest level shows its prices,
// and one at the highest level shows the finished label with prices of 0. Only a shortage of
// stones makes the button uninteractable. With too little gold or too few pieces it stays
// clickable, and EnchantStep answers with a popup.
void UI_PetSetting::SetItemEnchantButtonColor(const Ref<UI_IconPet>& icon) {
    const int puid = icon->Eid;
    const Shared<Pet> pet = RecordOrDummy(puid);
    const int rare = RareOf(puid);
    int gold = PetData::EnchantGold(pet->lv, rare), stones = PetData::EnchantStone(pet->lv, rare);
    const int need = PetData::GetNeedExp(pet->lv, rare);
    const JUser& user = *JUser::Instance;
    TextEnchantStone->Color = user.MagicPowerStone >= stones ? White : Red;
    // The button greys out when the stones are short; a price that can't be paid stays red inside it.
    TextEnchantStone->KeepsColor = user.MagicPowerStone < stones;
    TextEnchantGold->KeepsColor = false;
    // The tint tells whether there are enough pieces and is independent of Interactable, so a
    // button in the disabled colour can still be pressed.
    EnchantButton->Object().GetComponent<Image>()->Color =
        pet->exp < need ? EnchantButton->DisabledColor : EnchantButton->NormalColor;
    if (pet->grade == 0) {
        TextEnchantGold->Color = TextEnchantStone->Color = Grey;
        // Cleared again because the stone check above may have set it; here the text is meant to
        // be grey, not red.
        TextEnchantStone->KeepsColor = false;
        EnchantButton->Interactable = false;
        EnchantButton->Object().SetActive(false);
        // Zeroed after the colours are chosen, so that the labels below print 0 and not a price
        // that doesn't apply.
        gold = stones = 0;
    } else if (pet->lv < PetData::MAX_PET_LEVEL) {
        TextEnchantGold->Color = user.Gold >= gold ? White : Red;
        TextEnchantGold->KeepsColor = user.Gold < gold;
        EnchantButton->Interactable = user.MagicPowerStone >= stones;
        TextEnchantLabel->SetText(OrvikTrans::Str("강화"));
        EnchantButton->Object().SetActive(true);
    } else {
        TextEnchantGold->Color = TextEnchantStone->Color = Grey;
        TextEnchantStone->KeepsColor = false;
        EnchantButton->Interactable = false;
        TextEnchantLabel->SetText(OrvikTrans::Str("강화 완료"));
        EnchantButton->Object().SetActive(true);
        gold = stones = 0;
    }
    TextEnchantGold->SetText(Format("{0:n0}", gold));
    TextEnchantStone->SetText(Format("{0:n0}", stones));
}

void UI_PetSetting::SetItemUpgradeButtonColor(const Ref<UI_IconPet>& icon) {
    const int puid = icon->Eid;
    const Shared<Pet> pet = RecordOrDummy(puid);
    const int rare = RareOf(puid);
    int gold = PromoteGold(puid);
    const int need = PetData::GetNeedExp(pet->lv, rare);
    TextPromoteGold->Color = pet->exp < need ? Red : White;
    // Too few pieces only change the tint. The button of a pet not owned stays interactable, so
    // that a press reaches Promote, which tells how many pieces are needed.
    PromoteButton->Object().GetComponent<Image>()->Color =
        pet->exp < need ? PromoteButton->DisabledColor : PromoteButton->NormalColor;
    if (icon->Own) {
        TextPromoteGold->Color = TextPromoteStone->Color = Grey;
        gold = 0;
        PromoteButton->Interactable = false;
        PromoteButton->Object().SetActive(false);
    } else {
        TextPromoteGold->Color = JUser::Instance->Gold < gold ? Red : White;
        PromoteButton->Interactable = true;
        PromoteButton->Object().SetActive(true);
    }
    TextPromoteLabel->SetText(OrvikTrans::Str(icon->Own ? "승급" : "획득"));
    TextPromoteGold->SetText(Format("{0:n0}", gold));
}

// Takes its price from the current selection and ignores the argument; Promote passes null. It
// serves as the callback of the gold check and repaints the price against the player's gold at
// that time.
void UI_PetSetting::SetItemUpgradeRunButtonText(const Shared<Pet>&) {
    if (!SelectedItemId) return;
    const int gold = PromoteGold(ParseInt(*SelectedItemId));
    TextPromoteGold->SetText(Format("{0:n0}", gold));
    TextPromoteGold->Color = JUser::Instance->Gold >= gold ? White : Red;
}

// The slots hold icons of their own, apart from those in the inventory, so a changed pet needs a
// refresh here too.
void UI_PetSetting::RefreshEquippedIconSlot() {
    for (int slot : {1, 2})
        if (const Ref<UI_IconPet> icon = SlotIcon(slot)) icon->Refresh();
}

// Enchant: the step is taken here at once, and the server is told of it.
void UI_PetSetting::EnchantStep() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->ButtonClick);
    if (!SelectedItemId || !SelectedIcon) return;
    const int puid = ParseInt(*SelectedItemId);
    const Shared<Pet> pet = PetData::Instance->Get(puid);
    // Only an acquired pet below the highest level can go on. Nothing has been spent yet at this
    // point.
    if (!pet || pet->grade < 1 || pet->lv >= PetData::MAX_PET_LEVEL) return;
    const int rare = RareOf(puid);
    // All prices are read at the old level, before lv is raised below; read afterwards, they would
    // be those of the next step.
    const int gold = PetData::EnchantGold(pet->lv, rare), stones = PetData::EnchantStone(pet->lv, rare);
    const int need = PetData::GetNeedExp(pet->lv, rare);
    if (pet->exp < need) return NotEnoughPieces(need);
    // The callback keeps this icon, so it recolours for the pet that was being enchanted even if
    // the selection has changed meanwhile.
    const Ref<UI_IconPet> icon = SelectedIcon;
    const auto recolour = Action<>{this, [this, icon] {
                                       if (icon) SetItemEnchantButtonColor(icon);
                                   }};
    // Both checks come before any deduction, so a shortage of stones can't leave the gold already
    // spent.
    if (!JPopupMgr::CheckGoldPopup(gold, recolour, false, 0)) return;
    if (!JPopupMgr::CheckMagicPowerStonePopup(stones, recolour, false)) return;

    JUser& user = *JUser::Instance;
    user.Gold -= gold;
    user.MagicPowerStone -= stones;
    // Pieces beyond the need carry over: with 25 held and 20 needed, 5 remain towards the next
    // level.
    pet->exp -= need;
    RefreshResources();
    pet->lv += 1;
    SelectedIcon->Refresh();
    // The base part changes and pulses at once, while the skill line and the passives follow after
    // the delay. The main options wait for EnchantResult, which redraws every part.
    ShowItemInfo(true, false, false, false, true);
    BookingMgr::Instance->Add({this, [this] { ShowItemInfo(false, true, false, true, true); }}, SecondFillDelay);
    TotalEnchantCount += 1;

    // With a threshold of 1, each step sends its own request with a count of 1. Raising the
    // threshold would gather steps, and a remainder below it would then need sending when the
    // selection changes or the screen closes.
    if (TotalEnchantCount >= 1) {
        Common::JNet::PetLevelup(puid, TotalEnchantCount, {this, [this](const Value& reply) { EnchantResult(reply); }},
                                 {});
        TotalEnchantCount = 0;
    }
}

// Each section is optional and goes to the store that owns it. These stores outlive the screen, so
// both result handlers call this before asking whether the screen is alive.
void UI_PetSetting::ApplyReply(const Value& reply) {
    if (reply.Has("user")) JUser::Instance->ApplyData(reply["user"]);
    if (reply.Has("events")) JEventData::Instance->ApplyData(reply["events"]);
    if (reply.Has("lumen_data") && LumenPassData::Instance) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    if (reply.Has("pets")) PetData::Instance->ApplyData(reply["pets"]);
}

void UI_PetSetting::EnchantResult(const Value& reply) {
    ApplyReply(reply);
    // The reply may arrive after the screen is gone. The data is already stored by then, and
    // everything below touches widgets.
    if (!IsAlive()) return;
    StartRoutine(ScaleDown(ObjectOf(*TextName), 1, 0.08f));
    if (SelectedIcon) SelectedIcon->Refresh();
    RefreshResources();
    SetInvenContents();
    RefreshEquippedIconSlot();
    ShowInventory(false);
    // Redraws all parts from the server's numbers, which replace those that EnchantStep had
    // reckoned. It plays nothing, because the step has already shown its animation.
    ShowItemInfo(true, true, true, true, false);
    Lobby_EventViewHandler::RefreshInLobby();
}

void UI_PetSetting::Promote() {
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->ButtonClick);
    if (!SelectedItemId) return;
    const int puid = ParseInt(*SelectedItemId);
    const Shared<Pet> data = RecordOrDummy(puid);
    const int rare = RareOf(puid);
    const int need = PetData::GetNeedExp(data->lv, rare);
    if (data->exp < need) return NotEnoughPieces(need);
    // EnchantStep passes 0 as the last argument; here it is the pet quest, for which the price
    // need not be covered.
    if (!JPopupMgr::CheckGoldPopup(PetData::UpgradeGold(rare), {this, [this] { SetItemUpgradeRunButtonText(nullptr); }},
                                   false, BeginnerQuests::Pet))
        return;
    const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("pet", puid, "t_name"));
    // The wording follows ownership: an owned pet is asked about as a promotion, any other as an
    // acquisition.
    const bool owned = SelectedIcon && SelectedIcon->Own;
    const std::string question = owned ? OrvikTrans::Str("{0}을(를) 승급하시겠습니까?", name)
                                       : OrvikTrans::Str("{0}을(를) 획득하시겠습니까?", name);
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup("ask_upgrade", false, question, true, false, true);
    popup->AddListenerYesButton(
        {this, [this, puid] {
             // Advanced before the request is sent, so the panel drawn on the reply already sees
             // the new step. It grows outside the quest too, which is why its readers also check
             // the current quest.
             TutorialStep += 1;
             const int isTutorial = Quests::GetCurrentNewbieQid(false) == BeginnerQuests::Pet ? 1 : 0;
             Common::JNet::PetUpgrade(puid, isTutorial, {this, [this](const Value& reply) { UpgradeResult(reply); }},
                                      {});
         }});
}

void UI_PetSetting::UpgradeResult(const Value& reply) {
    ApplyReply(reply);
    // Done even if the screen is gone, since it works on JStat and the gear of CurHid and not on
    // widgets.
    Common::JStat::EquipAll(JEquipmentData::Instance->FindEquippedIdAll(CurHid));
    if (!IsAlive()) return;
    if (SelectedIcon) SelectedIcon->Refresh();
    SetInvenContents();
    RefreshEquippedIconSlot();
    RefreshResources();
    ShowInventory(false);
    // The icon was refreshed above, so Grade is read after the reply has been applied. Grade 1 is
    // the state just after acquiring, and only then does the popup appear.
    if (SelectedIcon && SelectedIcon->Grade == 1) {
        const Ref<JPopup> popup =
            JPopupMgr::Instance->MakePopup(ResGetPetPopup, "get_pet", false, "", true, false, true);
        popup->TextTitle->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("pet", SelectedIcon->Eid, "t_name")) +
                                  " " + OrvikTrans::Str("획득!"));
        EnchantButton->Object().SetActive(true);
        DeployButton->Object().SetActive(true);
    }
    ShowItemInfo(true, false, false, false, true);
    // The options follow after the delay with the grade from the reply, and can light up now that
    // it is no longer 0.
    BookingMgr::Instance->Add({this, [this] { ShowItemInfo(false, false, true, false, true); }}, SecondFillDelay);
    Lobby_EventViewHandler::RefreshInLobby();
}

// Emphasis.

Routine UI_PetSetting::ScaleUpDown(Ref<SceneObject> t, float targetScale, float upTime, float waitTime,
                                   float downTime) {
    // The scale at the start is what the object returns to, so the target must lie above it;
    // otherwise both loops are skipped and only the wait remains. From 1 to 1.2 in 0.15 seconds
    // grows by about 1.33 per second, and going back in 0.08 seconds shrinks by 2.5 per second.
    const float origin = t->LocalScale().X;
    float scale = origin;
    const float grow = (targetScale - origin) / upTime;
    while (scale < targetScale) {
        // Clamped, because a long frame could step past the target.
        scale = std::min(scale + Time::Delta * grow, targetScale);
        t->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    co_await Seconds(waitTime);
    const float shrink = (targetScale - origin) / downTime;
    while (scale > origin) {
        scale = std::max(scale - Time::Delta * shrink, origin);
        t->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    // Ends on the exact starting scale on all three axes.
    t->SetLocalScale({origin, origin, 1});
}

Routine UI_PetSetting::ScaleUp(Ref<SceneObject> t, float targetScale, float upTime) {
    float scale = t->LocalScale().X;
    const float grow = (targetScale - scale) / upTime;
    while (scale < targetScale) {
        scale = std::min(scale + Time::Delta * grow, targetScale);
        t->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
}

// Sets the scale in one go; the time is accepted but not used. EnchantResult uses it to put the
// name back to scale 1.
Routine UI_PetSetting::ScaleDown(Ref<SceneObject> t, float targetScale, float) {
    t->SetLocalScale({targetScale, targetScale, 1});
    co_return;
}

void UI_PetSetting::PlayTextAni(const Ref<SceneObject>& t) {
    // Nothing is started for an empty reference or while the screen's own object is inactive.
    if (t && Object().IsActive()) StartRoutine(ScaleUpDown(t, 1.2f, 0.15f, 0.12f, 0.08f));
}
