/*
 * Shows the rewards of the lumen pass and handles their claiming. UI_IconPassReward turns a type
 * and value into a picture with a count, or into an item's own icon, and remembers the type and
 * name for later messages. UI_IconPassRewardItem places this on the track: InitRewardIcon picks
 * the entry from LumenPassData, and RefreshRewardIcon derives the locked, taken and reachable
 * looks from the pass progress. A tap goes through OnClick to the server, and OnClaimed stores the
 * reply before the pass panel is refreshed.
 */
#include "game/events/pass/UI_IconPassReward.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/chat/JChat.h"
#include "game/events/pass/UI_LumenPass.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/RewardCodes.h"

COMPONENT(UI_IconPassReward, Component, RewardIndex, OPTIONAL(ButtonReceipt), OPTIONAL(TextTransReceipt), SpriteCash,
          SpriteGold, SpriteSkillStone, SpriteMagicStone_1, SpriteMagicStone_2, SpriteMagicStone_3, SpriteMagicStone_4,
          SpriteMagicStone_5, SpriteMPS, SpriteElixir, SpriteGachaBox_N, SpriteGachaBoxLegend, SpriteGacha_Equip_L,
          SpriteLegendWeapon, SpritePet_N, SpritePet_L, SpritePet_4, SpritePet_5, SpriteLuckyBox, SpriteCostumeSelect,
          OPTIONAL(ResEquipment), OPTIONAL(ResCostume), OPTIONAL(ResPet))
COMPONENT(UI_IconPassRewardItem, UI_IconPassReward, ImageRewardIcon, TextDataRewardValue, OPTIONAL(ImageRepeatButton),
          OPTIONAL(TextTransRepeatButton), OPTIONAL(ObjLockGroup), OPTIONAL(ObjGetGroup), OPTIONAL(ObjBlackBg),
          OPTIONAL(ObjImportantGroup), TransEquipSlot, OPTIONAL(graphic), IsPassRewardItem, IsRepeatRewardItem)

namespace {

using namespace CurrencyKeys;

// OpenSimpleMessage shows two descriptions at once, so the info one is raised further above the
// icon than the reward's own.
constexpr float TooltipRaise = 1.5f, InfoRaise = 2.85f;

const LumenPassData& Pass() {
    return *LumenPassData::Instance;
}

bool OwnsCostume(int code) {
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(CostumeRules::CostumeOf(code));
    // The code holds a costume and a step, and a costume at a higher level covers the lower steps:
    // level 3 counts as owning step 2.
    return owned && owned->lv >= CostumeRules::StepOf(code);
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowDescription(const std::string& key, Vec3 pos, bool isSecond) {
    const TableRow row = Tables::Get("item_desc", key);
    // Without a table row for the key, or without the help popup, the tap shows nothing.
    if (!row || !UI_PopupHelp::Instance) return;
    UI_PopupHelp::Instance->ShowWithConvertStr(true, pos, row["t_title"], row["t_desc"], isSecond, false);
}

// All player data is stored first, so the popups and the refreshed panel below already work with
// the new state.
void OnClaimed(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    PetData::Instance->ApplyData(reply["pets"]);
    CostumeData::Instance->ApplyData(reply["costumes"], true);
    const std::vector<Value> rewards = reply["rewards"].Items();
    if (!rewards.empty()) {
        // The first entry of the rewards is shown, with one popup for each type it holds.
        for (const auto& [type, value] : rewards[0].ObjectMembers()) {
            JPopupMgr::Instance->MakeGetRewardPoopup(type, value.AsText(), reply["bonus_mps"].Or(0).AsInt());
            // Pets are also announced in chat, and their value is split into the pet's id and the
            // number of pieces.
            if (type != "pet") continue;
            const int pet = RewardCodes::IdOf(value.AsInt()), pieces = RewardCodes::DetailOf(value.AsInt());
            JChat::AnnouncePetPieces("루멘 패스", pet, pieces);
        }
    }
    // The pass window may be closed by the time the reply arrives; the data is stored by then, so
    // just the redraw is skipped.
    if (!UI_LumenPass::Instance) return;
    UI_LumenPass::Instance->RefreshPassPanel();
    UI_LumenPass::Instance->RefreshCheckMark();
}

} // namespace

void UI_IconPassReward::OnStart() {
    InitTransText();
    InitButtonCallback();
}

void UI_IconPassReward::InitTransText() {
    if (TextTransReceipt) TextTransReceipt->SetText(OrvikTrans::Str("수령"));
}

void UI_IconPassReward::SetRewardIcon(const std::string& rtype, int rvalue, const Ref<Image>& image,
                                      const Ref<Text>& valueText, const Ref<SceneObject>& equipTrans) {
    // ShowItemIcon hides the image and the count, so both are switched on again before the new
    // reward is known to need them.
    image->Object().SetActive(true);
    valueText->Object().SetActive(true);
    RewardType = rtype;
    valueText->SetText(Format("x{0:N0}", rvalue));
    // Pictures are tried first. A type that neither step knows keeps the plain image and the
    // count.
    if (!ShowPicture(rtype, image)) ShowItemIcon(rtype, rvalue, image, valueText, equipTrans);
}

// A currency, chest or ticket: its picture and name. False for a type that shows an item instead.
bool UI_IconPassReward::ShowPicture(const std::string& rtype, const Ref<Image>& image) {
    struct Look {
        const char* Type;
        // A pointer to a member, so that one static table serves all icons while each takes the
        // sprite from its own fields.
        Sprite UI_IconPassReward::* Picture;
        int KeepsAspect; // -1 unchanged
        const char* Name;
    };
    static const Look looks[] = {
        {"cash", &UI_IconPassReward::SpriteCash, 0, "보석"},
        {"gold", &UI_IconPassReward::SpriteGold, 0, "골드"},
        {"sstone", &UI_IconPassReward::SpriteSkillStone, 0, "영혼석"},
        {ShownHeadStone, &UI_IconPassReward::SpriteMagicStone_1, 0, "투구 마법석"},
        {ShownArmorStone, &UI_IconPassReward::SpriteMagicStone_2, 0, "방어구 마법석"},
        {ShownWeaponStone, &UI_IconPassReward::SpriteMagicStone_3, 0, "무기 마법석"},
        {ShownWingStone, &UI_IconPassReward::SpriteMagicStone_4, 0, "날개 마법석"},
        {ShownRingStone, &UI_IconPassReward::SpriteMagicStone_5, 0, "액세서리 마법석"},
        {SharedStones, &UI_IconPassReward::SpriteMagicStone_5, 0, nullptr},
        {"mps", &UI_IconPassReward::SpriteMPS, 0, "마력석"},
        {"el", &UI_IconPassReward::SpriteElixir, 1, "엘릭서"},
        {"luckybox", &UI_IconPassReward::SpriteLuckyBox, -1, "행운 상자"},
        {"costume_select", &UI_IconPassReward::SpriteCostumeSelect, 1, "코스튬 선택권"},
        {"gacha_n", &UI_IconPassReward::SpriteGachaBox_N, 0, nullptr},
        {"gacha_l", &UI_IconPassReward::SpriteGachaBoxLegend, 0, nullptr},
        {"gacha_ll", &UI_IconPassReward::SpriteGacha_Equip_L, 1, nullptr},
        {"gacha_lw", &UI_IconPassReward::SpriteLegendWeapon, 1, nullptr},
        {"pet_n", &UI_IconPassReward::SpritePet_N, 0, nullptr},
        {"pet_l", &UI_IconPassReward::SpritePet_L, 0, nullptr},
        {"fix_pet_piece_4", &UI_IconPassReward::SpritePet_4, 1, nullptr},
        {"fix_pet_piece_5", &UI_IconPassReward::SpritePet_5, 1, nullptr},
    };
    for (const Look& look : looks) {
        if (rtype != look.Type) continue;
        image->SetSprite(this->*look.Picture);
        // A value of -1, as for the lucky box, leaves the aspect that the image already had.
        if (look.KeepsAspect >= 0) image->Aspect = look.KeepsAspect ? ImageAspect::Keep : ImageAspect::Stretch;
        // An entry without a name leaves RewardTypeName untouched.
        if (look.Name) RewardTypeName = OrvikTrans::Str(look.Name);
        return true;
    }
    return false;
}

// An equipment, costume or pet, coded as id and detail, shows as its own icon in place of the picture and the count.
void UI_IconPassReward::ShowItemIcon(const std::string& rtype, int rvalue, const Ref<Image>& image,
                                     const Ref<Text>& valueText, const Ref<SceneObject>& equipTrans) {
    const int id = RewardCodes::IdOf(rvalue), detail = RewardCodes::DetailOf(rvalue);
    // The prefabs are optional. Without the one for its type, the reward keeps the image and the
    // count set by SetRewardIcon.
    if (rtype == "equipment" && ResEquipment) {
        image->Object().SetActive(false);
        valueText->Object().SetActive(false);
        RewardTypeName = OrvikTrans::Str("장비");
        const Ref<UI_IconEquipment> icon = Instantiate(ResEquipment, equipTrans);
        icon->VirtualData = EquipData::Create(id, detail);
        icon->Refresh();
    } else if (rtype == "costume" && ResCostume) {
        // The image and the count are hidden only after the icon was made, so a failed creation
        // still leaves something to see. The pet branch keeps the same order.
        if (!UI_IconCostume::Create(ResCostume, id, detail, equipTrans)) return;
        image->Object().SetActive(false);
        valueText->Object().SetActive(false);
        RewardTypeName = OrvikTrans::Str("코스튬");
    } else if (rtype == "pet" && ResPet) {
        if (!UI_IconPet::CreateSingleDropped(ResPet, ToText(id), equipTrans, true, detail, false)) return;
        image->Object().SetActive(false);
        valueText->Object().SetActive(false);
        RewardTypeName = OrvikTrans::Str("소환수");
    }
}

void UI_IconPassReward::OpenSimpleMessage() {
    JSoundMgr::Instance()->PlayButtonClick();
    const Vec3 pos = Object().Position();
    ShowDescription("lumenpass_info", pos + Vec3{0, InfoRaise, 0}, true);
    ShowDescription(RewardType, pos + Vec3{0, TooltipRaise, 0}, false);
}

// --- on the track ---

int UI_IconPassRewardItem::Taken() const {
    // The free and the premium track are counted apart. The count is also the index of the next
    // reward: with 5 taken, indexes 0 to 4 are done and 5 is next.
    return IsPassRewardItem ? Pass().PremiumRewardIdx : Pass().RewardIdx;
}

// The last reward can be claimed again and again, so its index runs on with the pass: at
// RewardIndex 29 it claims 29 while RewardIdx is 12, and 35 once RewardIdx is 35.
int UI_IconPassRewardItem::ClaimIndex() const {
    return IsRepeatRewardItem ? Max(RewardIndex, Pass().RewardIdx) : RewardIndex;
}

// How many repeat rewards are waiting. With Exp 3350 and ExpUnit 100 the level is 33; at
// RewardIndex 29 and RewardIdx 31 that leaves 2, and with RewardIdx still at 10 it leaves 4. The
// result never drops below 0.
int UI_IconPassRewardItem::RepeatCount() const {
    // An ExpUnit of 0 gives level 0 instead of a division by zero.
    const int level = Pass().ExpUnit > 0 ? Pass().Exp / Pass().ExpUnit : 0;
    return Max(level - Max(Pass().RewardIdx, RewardIndex), 0);
}

void UI_IconPassRewardItem::InitRewardIcon(int index) {
    RewardIndex = index;
    // The last entry of the free list is the repeat reward, and the premium track uses the same
    // position: with 30 entries it is index 29.
    IsRepeatRewardItem = Count(Pass().RewardTypes) == index + 1;
    const std::vector<std::string>& types = IsPassRewardItem ? Pass().PremiumRewardTypes : Pass().RewardTypes;
    const std::vector<int>& values = IsPassRewardItem ? Pass().PremiumRewardValues : Pass().RewardValues;
    IsCostumeReward = index < Count(types) && types[index] == "costume";
    // The type and value lists are separate and may differ in length, so the index must lie within
    // both before they are read.
    if (index < Count(types) && index < Count(values))
        SetRewardIcon(types[index], values[index], ImageRewardIcon, TextDataRewardValue, TransEquipSlot);
    // The refresh reads RewardIndex and the two flags set above, so it has to come last.
    RefreshRewardIcon();
}

void UI_IconPassRewardItem::InitTransText() {
    UI_IconPassReward::InitTransText();
    if (!TextTransRepeatButton) return;
    const int count = RepeatCount();
    // A repeat reward shows the number waiting, or the plain word when there is none; any other
    // reward shows 1.
    TextTransRepeatButton->SetText(IsRepeatRewardItem && count < 1
                                       ? OrvikTrans::Str("수령")
                                       : OrvikTrans::Str("{0}개 수령", IsRepeatRewardItem ? count : 1));
}

void UI_IconPassRewardItem::InitButtonCallback() {
    if (ButtonReceipt) ButtonReceipt->OnClick.Add({this, [this] { OnClick(); }});
}

void UI_IconPassRewardItem::SetActiveGetReward(bool active) {
    if (ButtonReceipt) ButtonReceipt->Interactable = active;
}

void UI_IconPassRewardItem::RefreshRewardIcon() {
    SetActive(ObjLockGroup, IsPassRewardItem && !Pass().IsPremium);
    if (IsRepeatRewardItem) {
        const int count = RepeatCount();
        // The repeat reward is never marked as taken, and its button stays on with nothing to
        // claim, because OnClick then explains how to earn the next one.
        SetActiveGetReward(true);
        SetActive(ObjGetGroup, false);
        if (TextTransRepeatButton)
            TextTransRepeatButton->SetText(count > 0 ? OrvikTrans::Str("{0}개 수령", count) : OrvikTrans::Str("수령"));
        const Color tint = count > 0 ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
        if (ImageRepeatButton) ImageRepeatButton->Color = tint;
        if (TextTransRepeatButton) TextTransRepeatButton->Color = tint;
        SetActive(ObjBlackBg, count == 0);
    } else {
        const std::vector<int>& values = IsPassRewardItem ? Pass().PremiumRewardValues : Pass().RewardValues;
        // A costume the player already owns at this step counts as taken even if the track has not
        // come to it, which switches its button off.
        const bool taken = RewardIndex < Taken() ||
                           (IsCostumeReward && RewardIndex < Count(values) && OwnsCostume(values[RewardIndex]));
        SetActive(ObjGetGroup, taken);
        if (taken) {
            SetActive(ObjBlackBg, true);
            SetActiveGetReward(false);
        } else {
            // The button works before the level is reached too, since a tap then shows the
            // description; the dark cover tells the two states apart.
            SetActiveGetReward(true);
            SetActive(ObjBlackBg, !IsEnableGetReward());
        }
    }
    // Runs after the branches above because it chooses the animation by whether ObjGetGroup is
    // active.
    SetImportantItem();
}

bool UI_IconPassRewardItem::IsEnableGetReward() const {
    // Index 4 with ExpUnit 100 needs 500 experience. The product is taken in 64 bits so that it
    // cannot overflow an int. This tests progress alone; the order of claims is left to
    // IsRealEnableGetReward.
    return Pass().Exp >= int64_t(Pass().ExpUnit) * (ClaimIndex() + 1);
}

// Rewards are claimed in order, so the index must equal the number already taken. The exception is
// a reward that follows a costume the player owns: that costume's button is off, and without the
// exception the track would be stuck behind it.
bool UI_IconPassRewardItem::IsRealEnableGetReward() const {
    const int idx = ClaimIndex(), taken = Taken();
    if (idx == 0) return taken == 0;
    const std::vector<std::string>& types = IsPassRewardItem ? Pass().PremiumRewardTypes : Pass().RewardTypes;
    const std::vector<int>& values = IsPassRewardItem ? Pass().PremiumRewardValues : Pass().RewardValues;
    const int before = RewardIndex - 1;
    if (before < 0 || before >= Count(types) || types[before] != "costume") return idx == taken;
    // Example: the costume at index 4 is owned and 4 rewards are taken, so index 5 may be claimed
    // at once, since 4 >= 5 - 1.
    if (before < Count(values) && OwnsCostume(values[before])) return taken >= idx - 1;
    return idx == taken;
}

void UI_IconPassRewardItem::SetImportantItem() {
    const std::vector<int>& listed =
        IsPassRewardItem ? Pass().ImportantPremiumRewardIdxes : Pass().ImportantRewardIdxes;
    // This method just switches the highlight on; for an index that is not listed it changes
    // nothing.
    if (!Contains(listed, RewardIndex)) return;
    if (IsPassRewardItem) {
        if (graphic) graphic->Object().SetActive(true);
    } else {
        SetActive(ObjImportantGroup, true);
    }
    if (!graphic) return;
    const bool taken = ObjGetGroup && ObjGetGroup->IsActive();
    const char* clip = taken ? "idle_2" : "idle_1";
    // A skeleton without the wanted clip keeps what it was playing.
    if (graphic->HasAnimation(clip)) graphic->Play(clip, true);
}

// The checks go from the broadest to the narrowest: the premium lock, the experience, the order of
// claims, then the kind of reward. The first that fails decides which message the player sees, and
// nothing is sent before all have passed.
void UI_IconPassRewardItem::OnClick() {
    const int idx = ClaimIndex();
    if (IsPassRewardItem && !Pass().IsPremium) {
        OpenSimpleMessage();
        return;
    }
    if (IsEnableGetReward()) {
        if (!IsRealEnableGetReward()) {
            JPopupMgr::Instance->MakePopup("get_reward", true,
                                           OrvikTrans::Str("이전 단계의 보상을 먼저 받아야 합니다."), false);
            return;
        }
        // A costume ticket is not claimed here, because the player has to pick a costume first;
        // the selection window gets the index of the reward instead.
        if (RewardType != "costume_select") {
            // The callback has no owner and captures nothing, so it does not depend on this icon
            // still existing when the reply comes.
            Common::JNet::LumenPassGetReward(Pass().Season, idx, IsPassRewardItem ? 1 : 0,
                                             {nullptr, [](const Value& reply) { OnClaimed(reply); }}, {});
            return;
        }
        JSoundMgr::Instance()->PlayButtonClick();
        if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->OpenCostumeSelect(true, idx);
        return;
    }
    if (!IsRepeatRewardItem) {
        ShowDescription(RewardType, Object().Position() + Vec3{0, TooltipRaise, 0}, false);
        return;
    }
    const int steps = Count(Pass().PremiumRewardTypes);
    // The repeat reward is the last entry of the free list. An empty list gives 0, as back() must
    // not be called on it.
    const int repeatValue = Pass().RewardValues.empty() ? 0 : Pass().RewardValues.back();
    JPopupMgr::Instance->MakePopup(
        "get_reward", true,
        OrvikTrans::Str("{0}단계의 보상을 모두 획득하면, 시즌 경험치 {1}마다 {2} {3}개를 획득 할 수 있습니다.", steps,
                        Pass().ExpUnit, RewardTypeName, repeatValue),
        false);
}
