/*
 * Runs the four alchemy lines and the picker for their assistants. RefreshData copies levels and
 * assistants from the user's data into the page's maps and redraws each line, and the lines read
 * level and pet level back from the page. A picked assistant first changes only the page's map;
 * SaveSupporters sends it, either from SetData or just before an upgrade. An upgrade reply is
 * applied to the user first, and RefreshData then carries it to the page and the lines.
 */
#include "game/lab/UI_PageLab_Smeltry.h"

#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/RewardRequests.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lab/UI_Lab.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/LabRules.h"

#include <algorithm>

COMPONENT(UI_PageLab_Smeltry, UI_PageLab, IconRes, OPTIONAL(ButtonClose), ItemSmeltryList)
COMPONENT(ui_item_smeltry, Component, ButtonUpgrade, ButtonSelectAssistant, TextTitleTypeValue, TextUpgradeDesc,
          TextStoneValue, TextUpgradeButton, TextMaxButton, OPTIONAL(ProgressGauge), OPTIONAL(ImageEquipPet), ImageMPS,
          TransformSlot, OPTIONAL(EnchantEffect), OPTIONAL(ObjNoAssistant))
COMPONENT(popup_Lab_Assistant_Select, Component, ResIconPet, Contents, ButtonClose, TextTransTitle, TextTransDesc)

namespace {

// The order matters: SaveSupporters pairs these ids with a list of pets by position, taking id
// minus 1001 as the index.
constexpr const char* Lines[] = {"1001", "1002", "1003", "1004"};

// The assistant picker repeats this mapping as plain numbers in InitData, so a change to an
// element has to be made in both places.
SmeltryUpgradeType KindOf(const std::string& attr) {
    if (attr == "fire") return SmeltryUpgradeType::GOLD;
    if (attr == "ice") return SmeltryUpgradeType::EXP;
    if (attr == "wind") return SmeltryUpgradeType::MAGIC_STONE;
    if (attr == "light") return SmeltryUpgradeType::SOUL_STONE;
    return SmeltryUpgradeType::NONE;
}

// An id that is not a number gives an empty handle, just like a pet the lookup does not find, so
// callers need only one test.
Shared<Pet> OwnedPet(const std::string& id) {
    const std::optional<int> puid = TryParseInt(id);
    return puid ? PetData::Instance->Get(*puid) : Shared<Pet>();
}

} // namespace

void UI_PageLab_Smeltry::OnCreate() {
    MarkSeen(int(MenuNotificationType::LAB_SMELTER));
    RefreshData();
    InitTransText();
    InitButtonCallback();
    // Switched off again in OnHide, so the pet stone display lasts only as long as the page is up.
    UI_TopBar::SetPetStoneObj(true);
}

void UI_PageLab_Smeltry::OnHide() {
    UI_TopBar::SetPetStoneObj(false);
}

void UI_PageLab_Smeltry::InitTransText() {
    if (TextTransTitle) TextTransTitle->SetText(OrvikTrans::Str("연금술"));
}

void UI_PageLab_Smeltry::RefreshData() {
    const JUser& user = *JUser::Instance;
    int i = 0;
    for (const TableRow& row : Tables::Get("lab_smeltry")) {
        // Table rows beyond the lines on the page are ignored. A line with no row gets no
        // ParentPage, which is why OnStart and RefreshTransText test it.
        if (i >= int(ItemSmeltryList.size())) break;
        const Ref<ui_item_smeltry>& line = ItemSmeltryList[i++];
        const std::string aid = row.Key();
        // The page and the id have to be set before EquipPet and RefreshTransText below, as both
        // reach the page's data through them.
        line->ParentPage = this;
        line->aid = aid;
        if (const SmeltryUpgradeType kind = KindOf(row["attr"]); kind != SmeltryUpgradeType::NONE)
            line->UpgradeType = kind;
        const int* stored = user.SmeltryLvDic.TryGet(aid);
        // The page's level is one above the stored one: nothing stored gives 1, a stored 3 gives
        // 4. The two maps share a name, so keep the shift in mind when comparing them.
        SmeltryLvDic[aid] = stored ? *stored + 1 : 1;
        // A saved assistant replaces the page's choice, while a line with none saved keeps what
        // was picked. Any unsaved change therefore has to be sent before this runs.
        if (const std::string* pet = user.SmeltryEquipPets.TryGet(aid)) SmeltryEquipPets[aid] = *pet;
        // "0" stands for no assistant. The value has just come from the page's map, so false keeps
        // EquipPet from writing it back.
        if (const std::string* pet = SmeltryEquipPets.TryGet(aid); pet && *pet != "0") line->EquipPet(*pet, false);
        line->RefreshTransText(0);
    }
}

int UI_PageLab_Smeltry::GetNeedLevel(const std::string& key) const {
    return SmeltryLvDic.GetOr(key, 1);
}

// Gives 0 when no assistant is set, when the id is "0" and when the pet is not found, so the
// result can be added to a rate as it is.
int UI_PageLab_Smeltry::GetPetLevel(const std::string& key) const {
    const std::string* pet = SmeltryEquipPets.TryGet(key);
    if (!pet || *pet == "0") return 0;
    const Shared<Pet> owned = OwnedPet(*pet);
    return owned ? owned->lv : 0;
}

void UI_PageLab_Smeltry::SetPetList(const std::string& key, const std::string& eid) {
    SmeltryEquipPets[key] = eid;
}

// Looks only at lines in the page's map. A line with no saved record counts as changed, whatever
// the page holds for it.
bool UI_PageLab_Smeltry::CheckUpdateSupporter() const {
    const JUser& user = *JUser::Instance;
    for (const auto& [aid, pet] : SmeltryEquipPets) {
        const std::string* saved = user.SmeltryEquipPets.TryGet(aid);
        if (!saved || *saved != pet) return true;
    }
    return false;
}

bool UI_PageLab_Smeltry::CheckSmeltryUpgrade(int mps) {
    return JUser::Instance->MagicPowerStone >= mps;
}

// A line has to be below the player's level: at player level 10, a line at 9 passes and one at 10
// does not. A line the page has no level for passes.
bool UI_PageLab_Smeltry::CheckSmeltryUpgrade(const std::string& key) const {
    const int* level = SmeltryLvDic.TryGet(key);
    return !level || *level < JUser::Instance->Level;
}

// `then` runs only after a save that succeeded. When nothing changed the method returns without
// calling it, so a caller that must go on in either case has to ask CheckUpdateSupporter first, as
// PressUpgrade does.
void UI_PageLab_Smeltry::SaveSupporters(const Action<>& then) {
    // All four lines are sent each time, with "0" for those that have no assistant.
    std::vector<std::string> aids(std::begin(Lines), std::end(Lines)), pids(4, "0");
    for (const auto& [aid, pet] : SmeltryEquipPets) {
        // "1003" gives index 2. An id that cannot be read becomes -1001 and is dropped by the
        // range test, as is any id outside the four lines.
        const int index = TryParseInt(aid).value_or(0) - 1001;
        if (index >= 0 && index < 4) pids[index] = pet;
    }
    if (!CheckUpdateSupporter()) return;
    Common::JNet::SetAutoRewardSupporter(aids, pids,
                                         {this,
                                          [then](const Value& reply) {
                                              JUser::Instance->ApplyData(reply["user"]);
                                              if (then) then();
                                          }},
                                         {});
}

void UI_PageLab_Smeltry::SetData() {
    SaveSupporters({});
}

// The button is judged as the line first shows, and after a level-up by the price paid: a redraw leaves it.
void ui_item_smeltry::OnStart() {
    // RefreshData sets ParentPage and draws the line in the same pass, so once the page is known
    // nessMps already holds the price for a line below the top level.
    if (ParentPage) ButtonUpgrade->Interactable = CheckEnableButton(ParentPage->GetNeedLevel(aid));
}

void ui_item_smeltry::OnCreate() {
    ButtonUpgrade->OnClick.Add({this, [this] { PressUpgrade(); }});
    ButtonSelectAssistant->OnClick.Add({this, [this] {
                                            Ui::ClickSound();
                                            OpenAssistantSelect();
                                        }});
}

// With addPetId at 0 the pet bonus comes from the page's assistant. Any other id uses that pet's
// level instead, falling back to the page's assistant if the pet is not found.
void ui_item_smeltry::RefreshTransText(int addPetId) {
    if (!ParentPage) return;
    const int level = ParentPage->GetNeedLevel(aid);
    // Indexed by SmeltryUpgradeType, so the order has to follow the enum.
    const char* names[] = {"", "골드 연금술", "경험치 물약", "마법석 연금술", "영혼석 연금술"};
    const int kind = int(UpgradeType);
    TextTitleTypeValue->SetText(OrvikTrans::Str("{0} lv. {1}", OrvikTrans::Str(names[kind]), level));
    const std::string type = Tables::GetAsString("lab_smeltry", aid, "type");
    // Since the page's level is one above the stored one, the current yield is looked up at level
    // - 1 and the next at level: a line shown as lv. 4 compares the yields for 3 and 4.
    const int cur = LabRules::UnitOf(type.c_str(), level - 1);
    int pet = ParentPage->GetPetLevel(aid);
    if (addPetId != 0)
        if (const Shared<Pet> added = PetData::Instance->Get(addPetId)) pet = added->lv;
    // Gold is quoted per minute and the other lines per hour. The pet's level is added to the
    // number as it stands in both cases.
    const bool perMinute = type == "gold";
    // Yields and prices read as plain integers.
    const auto n = [](int amount) { return ToText(amount); };
    if (level < LabRules::MaxSmeltryLevel) {
        const int next = LabRules::UnitOf(type.c_str(), level);
        if (pet < 1)
            TextUpgradeDesc->SetText(perMinute ? OrvikTrans::Str("{0} / 분 → {1} / 분", n(cur), n(next))
                                               : OrvikTrans::Str("{0} / 시간 → {1} / 시간", n(cur), n(next)));
        else
            TextUpgradeDesc->SetText(perMinute
                                         ? OrvikTrans::Str("{0}({1}+{2}) / 분 → {3}({4}+{5}) / 분", n(cur + pet),
                                                           n(cur), n(pet), n(next + pet), n(next), n(pet))
                                         : OrvikTrans::Str("{0}({1}+{2}) / 시간 → {3}({4}+{5}) / 시간", n(cur + pet),
                                                           n(cur), n(pet), n(next + pet), n(next), n(pet)));
        // The price grows with the level shown: a table value of 50 would cost 150 at level 3.
        // nessMps keeps it for the button and for the test before the request.
        const int cost = Tables::GetAsInt("lab_smeltry", aid, "mvalue") * level;
        nessMps = cost;
        TextStoneValue->SetText(n(cost));
        TextStoneValue->Color = JUser::Instance->MagicPowerStone < cost ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1};
        // The button greys out when the stones are short; the red price stays red inside it.
        TextStoneValue->KeepsColor = JUser::Instance->MagicPowerStone < cost;
        TextUpgradeButton->SetText(OrvikTrans::Str("강화"));
        ImageMPS->Object().SetActive(true);
        TextUpgradeButton->Object().SetActive(true);
        TextMaxButton->Object().SetActive(false);
    } else {
        if (pet < 1)
            TextUpgradeDesc->SetText(perMinute ? OrvikTrans::Str("{0} / 분", n(cur))
                                               : OrvikTrans::Str("{0} / 시간", n(cur)));
        else
            TextUpgradeDesc->SetText(perMinute ? OrvikTrans::Str("{0}({1}+{2}) / 분", n(cur + pet), n(cur), n(pet))
                                               : OrvikTrans::Str("{0}({1}+{2}) / 시간", n(cur + pet), n(cur), n(pet)));
        // No price is left to show. nessMps is not updated here, which does no harm because
        // CheckEnableButton tests the level first.
        ImageMPS->Object().SetActive(false);
        TextStoneValue->Object().SetActive(false);
        TextUpgradeButton->Object().SetActive(false);
        TextMaxButton->Object().SetActive(true);
        TextMaxButton->SetText(OrvikTrans::Str("강화 완료"));
    }
}

bool ui_item_smeltry::CheckEnableButton(int level) const {
    return level < LabRules::MaxSmeltryLevel && JUser::Instance->MagicPowerStone >= nessMps;
}

void ui_item_smeltry::PressUpgrade() {
    Ui::ClickSound();
    const int level = ParentPage->GetNeedLevel(aid);
    if (level >= LabRules::MaxSmeltryLevel) {
        ButtonUpgrade->Interactable = CheckEnableButton(level);
        return;
    }
    if (!JPopupMgr::CheckLevelSmeltryPopup(level)) return;
    // Unsaved assistants go out before the upgrade, because the upgrade ends in RefreshData, which
    // puts saved assistants over the page's choices. If that save fails, the upgrade is not
    // started.
    if (ParentPage->CheckUpdateSupporter()) {
        ParentPage->SaveSupporters({this, [this] { UpgradePassiveSkill(); }});
        return;
    }
    UpgradePassiveSkill();
}

void ui_item_smeltry::UpgradePassiveSkill() {
    // Tested again because this may run after the reply to a save, by which time the balance can
    // differ from the one seen at the press.
    if (!UI_PageLab_Smeltry::CheckSmeltryUpgrade(nessMps)) return;
    // Stays off until the reply, so a second press cannot send the same upgrade twice. The failure
    // callback turns it on again.
    ButtonUpgrade->Interactable = false;
    const int drawnCost = nessMps;
    Common::JNet::LevelUpAutoReward(TryParseInt(aid).value_or(0),
                                    {this,
                                     [this, drawnCost](const Value& reply) {
                                         // The old balance is handed to the top bar before
                                         // ApplyCommon changes the user, so the forced animation
                                         // has a value to start from.
                                         const int before = JUser::Instance->MagicPowerStone;
                                         if (UI_TopBar::Instance) UI_TopBar::Instance->CurMagicPowerStone = before;
                                         Workshop::ApplyCommon(reply);
                                         UI_TopBar::UpdateWithAniForced(BuyType::MagicPowerStone);
                                         if (EnchantEffect) EnchantEffect->Play();
                                         const int* stored = JUser::Instance->SmeltryLvDic.TryGet(aid);
                                         // A redraw during the request may have changed nessMps,
                                         // so the price drawn at the press is put back before the
                                         // button is judged. RefreshData then sets the next
                                         // level's price, which the stone test at the next press
                                         // uses.
                                         nessMps = drawnCost;
                                         // The page's map still holds the old level here, so the
                                         // new one is worked out from the user's data with the
                                         // same shift of one.
                                         ButtonUpgrade->Interactable = CheckEnableButton((stored ? *stored : 0) + 1);
                                         if (ParentPage) ParentPage->RefreshData();
                                     }},
                                    {this, [this] { ButtonUpgrade->Interactable = true; }});
}

void ui_item_smeltry::EquipPet(const std::string& eid, bool isSetPetData) {
    // An icon already in the slot is reused, so changing the assistant does not pile up icons.
    Ref<UI_IconPet> icon = TransformSlot->FindInChildren<UI_IconPet>(Search::All);
    if (!icon) icon = Instantiate(ParentPage->IconRes, TransformSlot);
    if (!icon) return;
    if (ObjNoAssistant) ObjNoAssistant->SetActive(false);
    icon->_id = eid;
    icon->SkipSubImages = true;
    icon->SetActiveGauage(false);
    icon->Refresh();
    icon->SetCallback({this, [this](Ref<UI_IconPet>) {
                           Ui::ClickSound();
                           OpenAssistantSelect();
                       }});
    // Only the picker passes true. The choice goes no further than the page's map until
    // SaveSupporters runs.
    if (isSetPetData) ParentPage->SetPetList(aid, eid);
}

void ui_item_smeltry::OpenAssistantSelect() {
    if (!UI_Lab::Instance || !UI_Lab::Instance->ResAssistantSelect) return;
    const Ref<popup_Lab_Assistant_Select> picker =
        Instantiate(UI_Lab::Instance->ResAssistantSelect, UI_RootFront::Root);
    picker->InitData(int(UpgradeType), this);
}

void popup_Lab_Assistant_Select::OnCreate() {
    UI_BackKey::Attach(*this, "popup_lab_assistant_select", ButtonClose);
    TextTransTitle->SetText(OrvikTrans::Str("조수 선택"));
    ButtonClose->OnClick.Add({this, [this] {
                                  Ui::ClickSound();
                                  Destroy(&Object());
                              }});
}

void popup_Lab_Assistant_Select::InitData(int type, const Ref<ui_item_smeltry>& itemSmeltry) {
    const char* kinds[] = {"", "골드 연금술은 불속성 소환수를 선택할 수 있습니다.",
                           "경험치 물약은 얼음속성 소환수를 선택할 수 있습니다.",
                           "마법석 연금술은 바람속성 소환수를 선택할 수 있습니다.",
                           "영혼석 연금술은 번개속성 소환수를 선택할 수 있습니다."};
    const std::string second = type >= 1 && type <= 4 ? OrvikTrans::Str(kinds[type]) : "";
    TextTransDesc->SetText(OrvikTrans::Str(
        "{0}\n{1}", OrvikTrans::Str("높은 레벨의 소환수를 조수로 선택하여 연금술의 효과를 높이세요."), second));
    struct Candidate {
        int Puid, Level;
    };
    std::vector<Candidate> candidates;
    for (const TableRow& row : Tables::Get("pet")) {
        const std::string attr = row["attr"];
        // Has to agree with KindOf and the order of SmeltryUpgradeType, as `type` is that enum
        // passed as a number.
        const int kind = attr == "fire" ? 1 : attr == "ice" ? 2 : attr == "wind" ? 3 : attr == "light" ? 4 : 0;
        if (kind != type) continue;
        const Shared<Pet> owned = PetData::Instance->Get(row.Id());
        // Pets the player does not own are listed too, counted as level 0.
        candidates.push_back({row.Id(), owned ? owned->lv : 0});
    }
    // Highest level first; the stable sort keeps table order among equals. Levels 3, 0, 7, 3
    // become 7, 3, 3, 0, with the two threes in their original order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.Level > b.Level; });
    for (const Candidate& candidate : candidates) {
        const Ref<UI_IconPet> icon = Instantiate(ResIconPet, Contents);
        icon->_id = std::to_string(candidate.Puid);
        icon->SetActiveGauage(false);
        icon->SetGauge(0, false);
        const int puid = candidate.Puid;
        icon->SetCallback({this, [this, itemSmeltry, puid](Ref<UI_IconPet>) {
                               // The picker can outlive the line it was opened for, so the
                               // reference is tested when the icon is pressed.
                               if (!itemSmeltry) return;
                               itemSmeltry->EquipPet(std::to_string(puid), true);
                               Ui::ClickSound();
                               // EquipPet comes first because it puts the choice in the page's
                               // map; the redraw then shows the yield with this pet's level.
                               itemSmeltry->RefreshTransText(puid);
                               Destroy(&Object());
                           }});
        icon->Refresh();
        const Shared<Pet> owned = PetData::Instance->Get(puid);
        // A pet must be owned and have a grade above 0 to be chosen. The others stay in the list
        // with a mark and a button that does not respond.
        const bool usable = owned && owned->grade > 0;
        if (icon->ImageSelectedDisassemble) icon->ImageSelectedDisassemble->SetActive(!usable);
        if (icon->ButtonClick) icon->ButtonClick->Interactable = usable;
        if (!owned && icon->TextMeshLv) icon->TextMeshLv->Object().SetActive(false);
    }
}
