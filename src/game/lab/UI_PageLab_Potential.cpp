/*
 * Draws the tree of passive skills and lets the player activate one skill or reset them all. Init
 * builds the icons from the skill_passive table and the user's active ids, and iconDic keeps them
 * by sid for placing, animating and destroying. A click opens the information popup, whose button
 * sends the learn request; the reply starts a routine that plays the animation behind a lock,
 * applies the new user data, opens a result popup and rebuilds the icons. A reset takes the same
 * road through OnSkillDisable. One popup class serves four templates, which is why most of its
 * fields are optional and tested before use.
 */
#include "game/lab/UI_PageLab_Potential.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/render/effects/AnimationClip.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GrowthRequests.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/LabRules.h"

#include <algorithm>

COMPONENT(icon_potential_skill, Component, IconImage, IconImageBack, ButtonIcon, OPTIONAL(ActiveImage),
          OPTIONAL(Animation), OPTIONAL(AnimationClip_Main), OPTIONAL(AnimationClip_Sub))
COMPONENT(UI_PageLab_Potential, UI_PageLab, ResPotentialInfo, ResPotentialInit, ResPotentialResult,
          ResPotentialInitResult, ResIconPotentialSkill, AttackTrans, DefenceTrans, SpecialTrans, UltimateTrans,
          Interval_Sub, Interval_Main, Interval_Ultimate, PotentialMaxCount, ButtonPotentialInit,
          OPTIONAL(ButtonPotentialFreeTest), TextTransActive, TextTransActiveValue, TextTransButtonInit,
          TextTransSkillPoint, TextTransSkillPointValue)
COMPONENT(popup_potentialInfo, Component, OPTIONAL(ButtonObj), OPTIONAL(ButtonActive), OPTIONAL(ButtonClose),
          OPTIONAL(TextTransName), OPTIONAL(TextTransDesc), OPTIONAL(TextTransInfo), OPTIONAL(TextTransButton),
          OPTIONAL(TextValueGold), OPTIONAL(TextValueElixir), OPTIONAL(TextValueSp), OPTIONAL(IconImage),
          OPTIONAL(ButtonInit), OPTIONAL(ButtonCancel), OPTIONAL(TextTransInit), OPTIONAL(TextTransInitDesc),
          OPTIONAL(TextTransCaution), OPTIONAL(TextTransQuestion), OPTIONAL(TextTransGoldValue),
          OPTIONAL(TextTransElixirValue), OPTIONAL(ButtonOK), OPTIONAL(TextTransButtonOk),
          OPTIONAL(TextTransResultTitle), SkillObjecList, SkillIconImageList, SkillNameList, SkillDescList,
          OPTIONAL(ButtonConfirm), OPTIONAL(TextTransButtonConfirm), OPTIONAL(TextTransInitTitle),
          OPTIONAL(TextTransInitpDesc_1), OPTIONAL(TextTransInitpDesc_2), OPTIONAL(TextTransInitResultGoldValue),
          OPTIONAL(TextTransInitResultElixirValue), OPTIONAL(TextTransInitResultSpValue), OPTIONAL(MyPopup))

namespace {

// The fee of a paid reset. OnSkillDisable adds it back to the change in the user's holdings, so
// that the result popup shows the whole refund.
constexpr int PaidResetGold = 100'000, PaidResetElixir = 5;

// Skips a text that the popup's template does not have.
void Set(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

TableRow Row(const std::string& sid) {
    return Tables::Get("skill_passive", sid);
}

// The name in cyan, by way of colour markup inside the text itself.
std::string Name(const std::string& sid) {
    return "<color=#00FFFF>" + OrvikTrans::ConvertStr(Row(sid)["t_name"]) + "</color>";
}

// Sets a flag and does not count, so each Lock(true) needs its own Lock(false), and one release
// ends the lock for everybody.
void Lock(bool locked) {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = locked;
    if (UI_Root::Instance) UI_Root::Instance->ShowNetBackImage(locked, BackImageType::BaseBackImage);
}

template <class Popup>
Ref<Popup> Open(const Ref<Popup>& res) {
    return Instantiate(res, UI_RootFront::Root);
}

} // namespace

// The icon

void icon_potential_skill::Init() {
    // Reads Is_Main, ActiveType and iconRes, so the page has to fill these in before it calls
    // Init.
    SetAnimation(Is_Main);
    SetBackImage(Is_Main);
    SetIconActive();
}

void icon_potential_skill::SetAnimation(bool isMain) {
    if (Animation) Animation->Clip = isMain ? AnimationClip_Main : AnimationClip_Sub;
}

void icon_potential_skill::SetBackImage(bool isMain) {
    // Gives icon_passive_main or icon_passive_sub in that folder.
    IconImageBack->SetSprite(
        Sprite::Load(std::string("UI/image/potentialicon/icon_passive_") + (isMain ? "main" : "sub")));
}

// A skill whose earlier skills are missing keeps its normal picture at one eighth opacity. A skill
// that can be activated now uses a separate picture at full opacity: the resource name with "_non"
// added. NONE leaves the picture as it is.
void icon_potential_skill::SetIconActive() {
    switch (ActiveType) {
    case PotenialActiveType::ACTIVE:
    case PotenialActiveType::NOT_YET:
        IconImage->SetSprite(Sprite::Load(iconRes));
        IconImage->SetAlpha(1);
        break;
    case PotenialActiveType::NON_ACTIVE:
        IconImage->SetSprite(Sprite::Load(iconRes));
        IconImage->SetAlpha(0.125f);
        break;
    case PotenialActiveType::ACTIVE_READY:
        IconImage->SetSprite(Sprite::Load(iconRes + "_non"));
        IconImage->SetAlpha(1);
        break;
    case PotenialActiveType::NONE: IconImage->SetAlpha(1); break;
    }
}

void icon_potential_skill::StartAnimation() {
    if (Animation) Animation->Play();
}

// True means finished, not playing. An icon without an animation counts as finished, so the
// routines that wait on it go on at once.
bool icon_potential_skill::CheckAnimation() const {
    return !Animation || !Animation->IsPlaying();
}

// The page

void UI_PageLab_Potential::OnCreate() {
    // UI_PageLab::OnCreate is not called, so its three hooks are called here, between marking the
    // page seen and asking for the free reset. That request goes last, when the icons its reply
    // will animate have been made.
    MarkSeen(int(MenuNotificationType::LAB_PASSIVE));
    Init();
    InitTransText();
    InitButtonCallback();
    UI_TopBar::SetElixirObj(true);
    InitPotentialForced();
}

void UI_PageLab_Potential::OnHide() {
    // Takes back what OnCreate switched on in the top bar.
    UI_TopBar::SetElixirObj(false);
}

void UI_PageLab_Potential::InitTransText() {
    TextTransActive->SetText(OrvikTrans::Str("활성화"));
    // With 3 active skills and a PotentialMaxCount of 40 this reads "3 / 40". Refresh writes the
    // same line again after each change.
    TextTransActiveValue->SetText(
        OrvikTrans::Str("{0} / {1}", int(JUser::Instance->PotentialSkills.size()), PotentialMaxCount));
    TextTransButtonInit->SetText(OrvikTrans::Str("초기화"));
    TextTransSkillPoint->SetText(OrvikTrans::Str("스킬 포인트") + " (SP) " + OrvikTrans::Str("보유량"));
    TextTransSkillPointValue->SetText(ToText(JUser::Instance->SkillPoint));
}

void UI_PageLab_Potential::InitButtonCallback() {
    if (ButtonPotentialFreeTest) ButtonPotentialFreeTest->OnClick.Add({this, [this] { InitPotentialForced(); }});
    ButtonPotentialInit->OnClick.Add({this, [this] {
                                          Ui::ClickSound();
                                          // With no active skill there is nothing to give back, so
                                          // the popup does not open.
                                          if (JUser::Instance->PotentialSkills.empty()) return;
                                          const Ref<popup_potentialInfo> popup = Open(ResPotentialInit);
                                          popup->InitPotentialInit();
                                          if (popup->ButtonInit)
                                              popup->ButtonInit->OnClick.Add(
                                                  {this, [this, popup] {
                                                       Common::JNet::PassiveSkillInit(
                                                           {this,
                                                            [this, popup](const Value& reply) {
                                                                // The player may have closed the popup while the
                                                                // request was under way, hence the test before
                                                                // destroying it.
                                                                if (popup) Destroy(&popup->Object());
                                                                StartRoutine(OnSkillDisable(reply, false));
                                                            }},
                                                           {});
                                                   }});
                                      }});
}

namespace {

// The branch of the tree that a row's "type" names; any other type is none.
PotentialType BranchOf(const std::string& type) {
    // The table's words must match exactly, including the spelling "defense" for DEFENCE.
    constexpr std::pair<std::string_view, PotentialType> branches[] = {{"attack", PotentialType::ATTACK},
                                                                       {"defense", PotentialType::DEFENCE},
                                                                       {"special", PotentialType::SPECIAL},
                                                                       {"ultimate", PotentialType::ULTIMATE}};
    for (const auto& [name, branch] : branches)
        if (name == type) return branch;
    // BranchParent turns NONE into a null parent.
    return PotentialType::NONE;
}

bool IsIn(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Active, not yet open, ready when the skills before it are active, or waiting for them.
PotenialActiveType ActiveStateOf(const TableRow& row, const std::vector<std::string>& prerequisites,
                                 const std::vector<std::string>& active) {
    // Tested before "ops", so a skill the user already has shows as active even when its row is
    // marked as not yet open.
    if (IsIn(active, row.Key())) return PotenialActiveType::ACTIVE;
    if (row["ops"] == "0") return PotenialActiveType::NOT_YET;
    bool ready = true;
    for (const std::string& entry : prerequisites) {
        // A "0" ends the list: prev_sid "0" means no condition, and the skill is ready at once.
        // With "10001;10002" and only 10001 active, the second entry clears ready and the result
        // is NON_ACTIVE.
        if (entry == "0") break;
        if (!IsIn(active, entry)) ready = false;
    }
    return ready ? PotenialActiveType::ACTIVE_READY : PotenialActiveType::NON_ACTIVE;
}

} // namespace

void UI_PageLab_Potential::Init() {
    const std::vector<std::string> active = JUser::Instance->GetPotentialSkillIds();
    // Table order matters: PlaceIcon finds the earlier skill in iconDic, so that skill's row has
    // to come before the rows that build on it.
    for (const TableRow& row : Tables::Get("skill_passive")) {
        const std::string sid = row.Key();
        const PotentialType branch = BranchOf(row["type"]);
        const Ref<icon_potential_skill> icon = Instantiate(ResIconPotentialSkill, BranchParent(branch));
        PlaceIcon(icon, row, branch);
        icon->sid = sid;
        icon->type = row["type"];
        icon->PotenrialType = branch;
        icon->grade = row["grade"];
        icon->iconRes = row["icon_res"];
        icon->Is_Main = row["is_main"] == "1";
        const std::vector<std::string> prerequisites = Split(row["prev_sid"], ';');
        icon->PrevSkillSidList.insert(icon->PrevSkillSidList.end(), prerequisites.begin(), prerequisites.end());
        icon->ActiveType = ActiveStateOf(row, prerequisites, active);
        icon->ButtonIcon->OnClick.Add({this, [this, icon] {
                                           Ui::ClickSound();
                                           OpenInfo(icon);
                                       }});
        // Comes after all the fields above are set, since the pictures and the clip are chosen
        // from them.
        icon->Init();
        // Entered last, which lets the rows that follow be placed beside this icon.
        iconDic[sid] = icon;
    }
}

Ref<SceneObject> UI_PageLab_Potential::BranchParent(PotentialType branch) const {
    switch (branch) {
    case PotentialType::ATTACK: return AttackTrans;
    case PotentialType::DEFENCE: return DefenceTrans;
    case PotentialType::SPECIAL: return SpecialTrans;
    case PotentialType::ULTIMATE: return UltimateTrans;
    default: return nullptr;
    }
}

// Beside the icon of the skill before it: main skills above it, the ultimate's to either side, sub-skills to its left
// (ids 10100 to 10199) or right. Without that icon the template's place stays.
void UI_PageLab_Potential::PlaceIcon(const Ref<icon_potential_skill>& icon, const TableRow& row, PotentialType branch) {
    // The whole prev_sid text is the key. A single id can be found; "0" or a list such as
    // "10001;10002" matches no single skill's sid, and the icon keeps the template's place.
    const Ref<icon_potential_skill>* before = iconDic.TryGet(row["prev_sid"]);
    const Ref<icon_potential_skill> previous = before ? *before : Ref<icon_potential_skill>();
    if (!previous) return;
    // A local position, so it carries over correctly between icons under the same branch parent.
    Vec3 at = previous->Object().LocalPosition();
    const int id = row.Id();
    const bool isMain = row["is_main"] == "1";
    if (isMain && branch == PotentialType::ULTIMATE) {
        // Odd ids go to the left and even ids to the right.
        at.X += id % 2 == 1 ? -Interval_Ultimate : Interval_Ultimate;
    } else if (isMain) {
        at.Y += Interval_Main;
    } else if (id >= 10100 && id <= 10199) {
        // Id 10150 lands here, on the left; 10200 takes the last branch, to the right. Only
        // sub-skills are also linked from the icon before them.
        at.X -= Interval_Sub;
        previous->SubSkill_Left = icon;
    } else {
        at.X += Interval_Sub;
        previous->SubSkill_Right = icon;
    }
    icon->Object().SetLocalPosition(at);
}

void UI_PageLab_Potential::OpenInfo(const Ref<icon_potential_skill>& icon) {
    if (!icon) return;
    const Ref<popup_potentialInfo> popup = Open(ResPotentialInfo);
    popup->InitPotentialInfo(icon);
    // Copied out of the icon, so that the button's handler needs only the id and not an icon that
    // Refresh may have destroyed by then.
    const std::string sid = icon->sid;
    if (popup->ButtonActive)
        popup->ButtonActive->OnClick.Add({this, [this, sid, popup] {
                                              // At 0 the free reset is still due, as
                                              // InitPotentialForced reads the same value, and no
                                              // skill is learnt until that has changed.
                                              if (JUser::Instance->IsPassiveSkillFreeInit == 0) return;
                                              // Gold is checked before elixir, and the first check
                                              // that fails ends the press without sending a
                                              // request.
                                              if (!JPopupMgr::CheckGoldPopup(popup_potentialInfo::Gold(sid))) return;
                                              if (!JPopupMgr::CheckElixirPopup(popup_potentialInfo::Elixir(sid)))
                                                  return;
                                              // The information closes once the skill is active; the result popup says
                                              // what became of it.
                                              Common::JNet::PassiveSkillLearn(TryParseInt(sid).value_or(0),
                                                                              {this,
                                                                               [this, sid, popup](const Value& reply) {
                                                                                   // Tested because the popup can be closed by its own
                                                                                   // buttons before the reply comes.
                                                                                   if (popup) Destroy(&popup->Object());
                                                                                   StartRoutine(
                                                                                       OnSkillEnable(sid, reply));
                                                                               }},
                                                                              {});
                                          }});
}

void UI_PageLab_Potential::Refresh() {
    // Callers apply the server's user data first; the counts here and the icon states in Init are
    // read from that user.
    TextTransActiveValue->SetText(
        OrvikTrans::Str("{0} / {1}", int(JUser::Instance->PotentialSkills.size()), PotentialMaxCount));
    TextTransSkillPointValue->SetText(ToText(JUser::Instance->SkillPoint));
    for (const auto& [sid, icon] : iconDic)
        if (icon) Destroy(&icon->Object());
    // The map must be empty before Init, or PlaceIcon could find entries whose icons have just
    // been destroyed.
    iconDic.clear();
    Init();
}

void UI_PageLab_Potential::InitPotentialForced() {
    // Only the value 0 lets a request out, so both the call on creation and the free test button
    // do nothing at any other value.
    if (JUser::Instance->IsPassiveSkillFreeInit != 0) return;
    Common::JNet::PassiveSkillInitFree(
        {this, [this](const Value& reply) { StartRoutine(OnSkillDisable(reply, true)); }}, {});
}

void UI_PageLab_Potential::StartAnimation(const std::string& sid) {
    // An id without an icon is passed over, which lets OnSkillDisable call this for every active
    // id without checking first.
    if (const Ref<icon_potential_skill>* icon = iconDic.TryGet(sid); icon && *icon) (*icon)->StartAnimation();
}

// Both arguments are taken by value, because the routine goes on over later frames, when the
// caller's own variables are gone.
Routine UI_PageLab_Potential::OnSkillEnable(std::string sid, Value reply) {
    const Ref<icon_potential_skill>* found = iconDic.TryGet(sid);
    if (!found || !*found) co_return;
    // A copy of the Ref, not the pointer into iconDic: the map may change while the routine waits,
    // and the pointer would then be stale.
    const Ref<icon_potential_skill> icon = *found;
    Lock(true);
    icon->StartAnimation();
    // Waits frame by frame until the clip ends, and also stops waiting if the icon is gone.
    while (icon && !icon->CheckAnimation())
        co_await NextFrame();
    Lock(false);
    // Has to be taken before ApplyData, which brings in the new skills. The popup lists the
    // difference: if 10001 was active before and 10001 and 10002 are active after, added holds
    // 10002 alone.
    const std::vector<std::string> before = JUser::Instance->GetPotentialSkillIds();
    JUser::Instance->ApplyData(reply["user"]);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    UI_TopBar::UpdateWithAniForced(BuyType::Elixir);
    std::vector<std::string> added;
    for (const std::string& id : JUser::Instance->PotentialSkills)
        if (std::find(before.begin(), before.end(), id) == before.end()) added.push_back(id);
    const Ref<popup_potentialInfo> result = Open(ResPotentialResult);
    result->InitPotentialResult(added);
    // Left to the end, since it destroys the icon that was animated and builds the tree anew from
    // the applied data.
    Refresh();
}

Routine UI_PageLab_Potential::OnSkillDisable(Value reply, bool isFree) {
    // The list is fixed before the reply is applied, as it names the icons to animate, and those
    // are the skills about to be reset.
    const std::vector<std::string> active = JUser::Instance->GetPotentialSkillIds();
    for (const std::string& sid : active)
        StartAnimation(sid);
    Lock(true);
    // Goes on until no icon in the list is still playing, so the longest clip decides the wait.
    // The test comes before the wait: if nothing plays, not even one frame passes.
    for (bool playing = true; playing;) {
        playing = false;
        for (const std::string& sid : active)
            if (const Ref<icon_potential_skill>* icon = iconDic.TryGet(sid);
                icon && *icon && !(*icon)->CheckAnimation())
                playing = true;
        if (playing) co_await NextFrame();
    }
    Lock(false);
    JUser& user = *JUser::Instance;
    // Plain copies, because user is a reference and ApplyData changes the same object; without
    // them the differences below would all be zero.
    const int sp = user.SkillPoint, gold = user.Gold, elixir = user.Elixir;
    user.ApplyData(reply["user"]);
    const int fee = isFree ? 0 : PaidResetGold, elixirFee = isFree ? 0 : PaidResetElixir;
    const Ref<popup_potentialInfo> result = Open(ResPotentialInitResult);
    // Example for a paid reset: 50,000 gold before and 200,000 after is a gain of 150,000; adding
    // the fee of 100,000 shows a refund of 250,000. For a free reset the fee is 0 and the plain
    // difference is shown.
    result->InitPotentialInitResult(user.Gold - gold + fee, user.Elixir - elixir + elixirFee, user.SkillPoint - sp,
                                    isFree);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    UI_TopBar::UpdateWithAniForced(BuyType::Elixir);
    // Rebuilds the icons from the user data applied above, so it cannot move ahead of ApplyData.
    Refresh();
}

// The popups

// As a popup does, each holds the back key, which closes it, and Enter presses the button that agrees: activate,
// reset, or OK.
void popup_potentialInfo::OnCreate() {
    if (MyPopup) MyPopup->MyName = "popup_potentialinfo";
    // Whichever of these four the template has closes the popup. Activating and resetting are not
    // attached here: the page adds those handlers after it has opened the popup.
    for (const Ref<Button>& button : {ButtonClose, ButtonCancel, ButtonOK, ButtonConfirm})
        if (button)
            button->OnClick.Add({this, [this] {
                                     Ui::ClickSound();
                                     Destroy(&Object());
                                 }});
    // The first button present wins, in this order, so a template with both ButtonActive and
    // ButtonOK gives Enter to ButtonActive.
    const Ref<Button> agree = ButtonActive ? ButtonActive
                              : ButtonInit ? ButtonInit
                              : ButtonOK   ? ButtonOK
                                           : ButtonConfirm;
    const Ref<UI_BackKey> keys = UI_BackKey::Attach(*this, "popup_" + Object().Name, ButtonClose);
    if (agree) keys->SetConfirm(agree);
}

int64_t popup_potentialInfo::Gold(const std::string& sid) {
    const TableRow row = Row(sid);
    // The price follows from the grade and from whether the skill is a main one. An id missing
    // from the table costs 0.
    return row ? LabRules::PassiveGold(row.Int("grade"), row["is_main"] == "1") : 0;
}

int popup_potentialInfo::Elixir(const std::string& sid) {
    const TableRow row = Row(sid);
    return row ? LabRules::PassiveElixir(row.Int("grade"), row["is_main"] == "1") : 0;
}

std::string popup_potentialInfo::GetDesc(const std::string& sid) {
    const std::string ops = Row(sid)["ops"];
    // A skill not yet open has no option to describe and gets a notice that it is planned for an
    // update.
    if (ops == "0") return OrvikTrans::Str("업데이트 예정");
    const TableRow option = Tables::Get("option", ops);
    // An "ops" value with no row in the option table gives an empty description.
    if (!option) return "";
    const std::string value = Common::EquipmentInfo::GetOptionValueString(option.Float("value_1"), option["type"]);
    // The value goes through its display text and back to a number, so the description takes over
    // the form GetOptionValueString gives it. Text that does not parse counts as 0.
    return Format(OrvikTrans::ConvertStr(option["t_desc"]), TryParseFloat(value).value_or(0));
}

void popup_potentialInfo::SetTextPrice(const Ref<Text>& text, int value, PriceType type) {
    if (!text) return;
    const JUser& user = *JUser::Instance;
    // Every type other than GOLD and ELIXIR is measured against the skill points.
    const int held = type == PriceType::GOLD ? user.Gold : type == PriceType::ELIXIR ? user.Elixir : user.SkillPoint;
    text->SetText(ToText(value));
    // Holding exactly the price is enough: 5 against 5 stays white, 4 against 5 turns red.
    const bool enough = held >= value;
    text->Color = enough ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
    // This can only switch the button off, never on, so one price out of reach is enough to block
    // it, whatever the order of the prices.
    if (!enough && ButtonActive) ButtonActive->Interactable = false;
}

void popup_potentialInfo::InitPotentialInfo(const Ref<icon_potential_skill>& icon) {
    const std::string sid = icon->sid;
    Set(TextTransName, Name(sid));
    Set(TextTransDesc, GetDesc(sid));
    if (IconImage) IconImage->SetSprite(Sprite::Load(Row(sid)["icon_res"]));
    Set(TextTransButton, OrvikTrans::Str("개방"));
    // Starts off; of the states below, only ACTIVE_READY turns it on.
    if (ButtonActive) ButtonActive->Interactable = false;
    if (TextTransInfo) {
        TextTransInfo->Object().SetActive(icon->ActiveType != PotenialActiveType::NOT_YET);
        switch (icon->ActiveType) {
        case PotenialActiveType::ACTIVE:
            TextTransInfo->SetText(OrvikTrans::Str("이 패시브 스킬이 활성화 상태입니다."));
            break;
        case PotenialActiveType::NON_ACTIVE:
            TextTransInfo->SetText("<color=#FC0D1B>" + OrvikTrans::Str("앞 단계의 패시브 스킬을 먼저 활성화하십시오.") +
                                   "</color>");
            break;
        case PotenialActiveType::ACTIVE_READY:
            TextTransInfo->SetText(OrvikTrans::Str("이 패시브 스킬을 활성화 하시겠습니까?"));
            if (ButtonActive) ButtonActive->Interactable = true;
            break;
        default: break;
        }
    }
    // The prices come after the state, because they may take back the permission that ACTIVE_READY
    // has just given.
    SetTextPrice(TextValueGold, int(Gold(sid)), PriceType::GOLD);
    SetTextPrice(TextValueElixir, Elixir(sid), PriceType::ELIXIR);
    SetTextPrice(TextValueSp, NeedSkillPoint, PriceType::SKILL_POINT);
    // A skill that is active or not yet open hides the whole group. One waiting for earlier skills
    // keeps it in view, with the button disabled.
    if (ButtonObj)
        ButtonObj->SetActive(icon->ActiveType != PotenialActiveType::ACTIVE &&
                             icon->ActiveType != PotenialActiveType::NOT_YET);
}

void popup_potentialInfo::InitPotentialInit() {
    Set(TextTransInit, OrvikTrans::Str("패시브 스킬 초기화"));
    Set(TextTransInitDesc,
        OrvikTrans::Str("모든 패시브 스킬을 초기화하고 사용된 재화를 모두 반환합니다. (골드, 엘릭서, 스킬포인트)"));
    Set(TextTransQuestion, OrvikTrans::Str("초기화에는 별도의 재화가 필요합니다. 초기화 하시겠습니까?"));
    const JUser& user = *JUser::Instance;
    // Groups the digits, as in 100,000, and puts red markup around a price the user cannot meet.
    // Holding exactly the amount is not short.
    const auto price = [](int value, bool short_) {
        const std::string text = ToText(int64_t{value}, "N0");
        return short_ ? "<color=#ff0000>" + text + "</color>" : text;
    };
    Set(TextTransGoldValue, price(NeedGold, user.Gold < NeedGold));
    Set(TextTransElixirValue, price(NeedElixir, user.Elixir < NeedElixir));
}

void popup_potentialInfo::InitPotentialResult(const std::vector<std::string>& sids) {
    // All rows go off first, so those beyond the number of new skills stay hidden.
    for (const Ref<SceneObject>& row : SkillObjecList)
        row->SetActive(false);
    Set(TextTransResultTitle, OrvikTrans::Str("활성화"));
    // Skills beyond the rows of the template are left out: five ids and three rows show the first
    // three. The picture, name and description lists are each checked on their own, as their
    // lengths may differ.
    for (size_t i = 0; i < sids.size() && i < SkillObjecList.size(); ++i) {
        SkillObjecList[i]->SetActive(true);
        if (i < SkillIconImageList.size()) SkillIconImageList[i]->SetSprite(Sprite::Load(Row(sids[i])["icon_res"]));
        if (i < SkillNameList.size()) SkillNameList[i]->SetText(Name(sids[i]));
        if (i < SkillDescList.size()) SkillDescList[i]->SetText(GetDesc(sids[i]));
    }
}

// The amounts arrive ready to show, with any fee already added back by OnSkillDisable. isFree
// changes only the wording and hides the title.
void popup_potentialInfo::InitPotentialInitResult(int gold, int elixir, int sp, bool isFree) {
    if (TextTransInitTitle) {
        TextTransInitTitle->Object().SetActive(!isFree);
        TextTransInitTitle->SetText(OrvikTrans::Str("초기화 완료"));
    }
    Set(TextTransInitpDesc_1,
        isFree ? OrvikTrans::Str(
                     "패시브 스킬이 새롭게 개편되었습니다. 이로 인해, 패시브 스킬이 초기화되었습니다. 활성화에 "
                     "사용한 모든 재화를 돌려드립니다.")
               : OrvikTrans::Str("모든 패시브 스킬이 초기화되어, 사용된 재화가 반환되었습니다."));
    Set(TextTransInitResultGoldValue, ToText(int64_t{gold}, "N0"));
    Set(TextTransInitResultElixirValue, ToText(int64_t{elixir}, "N0"));
    Set(TextTransInitResultSpValue, ToText(int64_t{sp}, "N0"));
    Set(TextTransButtonConfirm, OrvikTrans::Str("확인"));
}
