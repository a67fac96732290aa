/*
 * Lists the materials the player holds under three tabs that share one content list. OnStart
 * connects the buttons once, selects the enhancement tab and fills the list; after that a tab
 * change, a new showing or the auto-combining panel fills it again through ToggleResources.
 * Enhancement materials come from fields of JUser, the other two tabs from the costume_materials
 * table with counts from CostumeData. Closing hides the object, and OnHide then refreshes the top
 * bar and the lobby.
 */
#include "game/lobby/UI_Warehouse.h"

#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/costumes/UI_CostumeAutoUpgrade.h"
#include "game/growth/costumes/UI_CostumeMaterialUpgrade.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconWarehouse.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CurrencyKeys.h"

#include <algorithm>
#include <limits>

COMPONENT(UI_Warehouse, Component, Contents, TextTransTitle, TextTransToggleEnchant, TextTransToggleCostume,
          TextTransToggleBoss, TextTransCostumeUpgrade, TextTransCostumeAutoUpgrade, ButtonClose, ButtonAutoUpgrade,
          ButtonUpgradeSingle, ToggleEnchant, ToggleCostume, ToggleBoss, ResIcon, ResCostumeAutoUpgrade,
          ResCostumeSingleUpgrade, ObjUpgradeButtonGroup, TextTransEmpty)

namespace {

using namespace CurrencyKeys;

// The enhancement materials in the order of the listing.
// clang-format off: a table, two to a row
constexpr std::pair<const char*, int JUser::*> Enchants[] = {
    {ShownHeadStone, &JUser::MagicStone_Head},     {ShownArmorStone, &JUser::MagicStone_Armor},
    {ShownWeaponStone, &JUser::MagicStone_Weapon}, {ShownWingStone, &JUser::MagicStone_Wing},
    {ShownRingStone, &JUser::MagicStone_Ring},     {"sstone", &JUser::SkillStone},
    {"mps", &JUser::MagicPowerStone},              {"el", &JUser::Elixir},
    {HeadEssence, &JUser::Essence_Head},           {ArmorEssence, &JUser::Essence_Armor},
    {WeaponEssence, &JUser::Essence_Weapon},       {WingEssence, &JUser::Essence_Wing},
    {RingEssence, &JUser::Essence_Ring},           {"mts", &JUser::MythicStone},
};
// clang-format on

bool IsHeld(float amount) {
    // For float, min() is the smallest positive normal number, not the most negative one: 1
    // passes, while 0 and anything below it do not.
    return amount > std::numeric_limits<float>::min();
}

} // namespace

// The order matters: OpenWarehouse returns early unless IsToggleInit is set, which happens
// together with connecting the buttons.
void UI_Warehouse::OnStart() {
    if (JUser::Instance) JUser::Instance->SetMenuNotification(MenuNotificationType::WAREHOUSE);
    if (!std::exchange(IsToggleInit, true)) InitButtonCallback();
    InitTransText();
    OpenWarehouse();
    OpenToggle();
}

void UI_Warehouse::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_warehouse", ButtonClose);
}

// Until OnStart has set IsToggleInit, the listing here is skipped and left to OpenWarehouse.
void UI_Warehouse::OnShow() {
    if (const Ref<HelpMgr> help = HelpMgr::Instance) help->RemoveFingerAll();
    if (const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance) {
        lobby->SetTutorial();
        lobby->InitButtonCallbackDungeon();
    }
    // Shown again, it lists what the player holds now.
    if (IsToggleInit) ToggleResources();
}

void UI_Warehouse::OnHide() {
    UI_TopBar::UpdateValues();
    if (UI_TopBar::Instance) UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
    // The lobby may be gone by the time this is hidden, so it is looked up again and not assumed.
    if (const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance) {
        Lobby_EventViewHandler::RefreshInLobby();
        lobby->SetTutorial();
        lobby->SetUIButtonEnable();
    }
}

// Handlers are added, not replaced, so a second call would make each click act twice. IsToggleInit
// guards against that in OnStart.
void UI_Warehouse::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] {
                                  Ui::ClickSound();
                                  Object().SetActive(false);
                                  if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
                              }});
    for (const Ref<Toggle>& tab : {ToggleEnchant, ToggleCostume, ToggleBoss}) {
        tab->OnValueChanged.Add({this, [this](bool on) {
                                     // A tab that goes off reports a change as well. Ignoring it
                                     // means that switching tabs clicks and lists once.
                                     if (!on) return;
                                     Ui::ClickSound();
                                     ToggleResources();
                                 }});
    }
    ButtonAutoUpgrade->OnClick.Add({this, [this] {
                                        Ui::ClickSound();
                                        const Ref<UI_CostumeAutoUpgrade> panel =
                                            Instantiate(ResCostumeAutoUpgrade, UI_Root::Root);
                                        panel->Init();
                                        // Combining uses up and creates materials, so the panel is
                                        // given a way to have the list behind it filled again.
                                        panel->AddRefreshAction({this, [this] { ToggleResources(); }});
                                    }});
    ButtonUpgradeSingle->OnClick.Add({this, [this] {
                                          Ui::ClickSound();
                                          Instantiate(ResCostumeSingleUpgrade, UI_Root::Root)->Init();
                                      }});
}

void UI_Warehouse::InitTransText() {
    TextTransTitle->SetText(OrvikTrans::Str("재료 창고"));
    TextTransToggleEnchant->SetText(OrvikTrans::Str("강화 재료"));
    TextTransToggleCostume->SetText(OrvikTrans::Str("코스튬 재료"));
    TextTransToggleBoss->SetText(OrvikTrans::Str("보스 메달"));
    TextTransCostumeUpgrade->SetText(OrvikTrans::Str("주문서 합성"));
    TextTransCostumeAutoUpgrade->SetText(OrvikTrans::Str("자동 합성"));
}

// The tab is set silently, which avoids the click sound and a second listing from its handler; the
// list is therefore filled by hand.
void UI_Warehouse::OpenWarehouse() {
    if (!IsToggleInit) return;
    ToggleEnchant->SetIsOnSilently(true);
    ToggleResources();
}

// This only ever enables the two tabs. Without a run, or without the elite unlock, they keep the
// state they had.
void UI_Warehouse::OpenToggle() {
    const Ref<JDungeonData> run = JDungeonData::Instance;
    if (!run || !run->IsBossBattleEliteOpen) return;
    ToggleCostume->Interactable = true;
    ToggleBoss->Interactable = true;
}

// A slot may already be gone, hence the check. Emptying the list matters too, since
// ToggleResources judges by it whether to show the empty message.
void UI_Warehouse::ClearContents() {
    for (const Ref<UI_IconWarehouse>& slot : listContent)
        if (slot) Destroy(slot->Object());
    listContent.clear();
}

void UI_Warehouse::AddSlot(const std::string& iid, int amount, bool isEnchant) {
    const Ref<UI_IconWarehouse> slot = Instantiate(ResIcon, Contents);
    listContent.push_back(slot);
    slot->Init(iid, amount, isEnchant, true);
}

// The message is chosen by the tab that is on, with the boss medals as the remaining case. It
// shows whenever no slot was added, which includes the player's data being absent.
void UI_Warehouse::ToggleResources() {
    FillResources();
    const char* empty = ToggleEnchant->IsOn()   ? "강화 재료가 없습니다. 챕터 전투에서 얻을 수 있습니다."
                        : ToggleCostume->IsOn() ? "코스튬 재료가 없습니다. 보스전에서 얻을 수 있습니다."
                                                : "보스 메달이 없습니다. 보스전에서 얻을 수 있습니다.";
    TextTransEmpty->SetText(OrvikTrans::Str(empty));
    TextTransEmpty->Object().SetActive(listContent.empty());
}

void UI_Warehouse::FillResources() {
    // Hidden first, so that leaving the costume tab takes the combining buttons away; the table
    // loop turns them on again.
    ObjUpgradeButtonGroup->SetActive(false);
    ClearContents();
    // The three tabs share one list, which each opens at its top.
    if (const Ref<SceneObject> view = Contents->Parent())
        if (const Ref<ScrollView> scroll = view->GetComponent<ScrollView>()) {
            // Stopped before the jump, or a list still gliding from a flick would drift away from
            // the top.
            scroll->StopMovement();
            scroll->SetNormalizedY(1);
        }
    if (ToggleEnchant->IsOn()) {
        const Ref<JUser> user = JUser::Instance;
        if (!user) return;
        // Each entry pairs a listing key with a pointer to the JUser field that holds its count,
        // so a new material needs just a row in the table above.
        for (const auto& [iid, field] : Enchants)
            if (IsHeld(float((*user).*field))) AddSlot(iid, (*user).*field, true);
        return;
    }
    const bool costume = ToggleCostume->IsOn();
    std::vector<TableRow> rows;
    for (const TableRow& row : Tables::Get("costume_materials")) {
        const bool medal = Tables::GetAsString("costume_materials", row.Key(), "type") == "medal";
        // Equal flags mean the row belongs to the other tab: a medal on the costume tab, or a
        // costume material on the boss tab.
        if (costume == medal) continue;
        rows.push_back(row);
        // Depends on the table having a costume row, not on the player holding one, so the buttons
        // are there even over an empty list.
        if (costume) ObjUpgradeButtonGroup->SetActive(true);
    }
    const auto mid = [](const TableRow& row) { return Tables::GetAsInt("costume_materials", row.Key(), "mid"); };
    // Sorted by mid, so 30, 10, 20 is listed as 10, 20, 30. Rows with the same mid keep their
    // order from the table.
    std::stable_sort(rows.begin(), rows.end(), [&](const TableRow& a, const TableRow& b) { return mid(a) < mid(b); });
    const Ref<CostumeData> costumes = CostumeData::Instance;
    if (!costumes) return;
    for (const TableRow& row : rows) {
        const int id = mid(row);
        const int* count = costumes->CostumeResources.TryGet(id);
        // No entry and a count of 0 are treated alike: the material gets no slot.
        if (count && *count > 0) AddSlot(ToText(id), *count, false);
    }
}
