// Commands that open the common popups with sample contents, in any scene built on UI/Base/stage.

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "drive/Command.h"
#include "drive/LayoutCheck.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JSecurity.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/icons/equipment/UI_PopupEquipOption.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/JPopupNickname.h"
#include "game/ui/popups/JPopup_Exchange.h"
#include "game/ui/popups/UI_BlockedCs.h"
#include "game/ui/popups/UI_PopupVoteEncourage.h"
#include "game/ui/popups/help/JPopup_Help.h"
#include "game/ui/popups/help/JPopup_HelpWithImage.h"
#include "game/ui/popups/help/JPopup_HelpWothTime.h"
#include "game/ui/popups/help/UI_PopupEventInfo.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/popups/rewards/UI_PopupChoiceItem.h"
#include "game/ui/popups/rewards/UI_PopupLevelup.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/widgets/UI_ResourcesEffect.h"

namespace {

// Opens a sample popup by its family name, or walks through the families and takes a picture of
// each. The Families table ties a name to an opener, and both commands go through Open, which
// readies the tables and managers, calls the opener and then runs time for the popup to settle.
// The openers share the game's singletons: sample equipment, costumes and pass values are written
// into them, since several cards and icons receive an id and not the object. Nothing here undoes
// those writes, so the order of the families matters.
constexpr float SettlingTime = 0.6f, PresentationTime = 3.5f;
constexpr int Hood = 40101, HoodCostume = 80101, WelcomePackage = 2001, CostumePackage = 2311, BundlePackage = 2002,
              GemPouch = 2003;
// Each id is a costume number times 100 plus a level: 8010103 is HoodCostume, 80101, at level 3,
// the same form that "got_costume" builds with cid * 100 + 3.
const std::vector<int> CostumeSet = {8010103, 8010203, 8010303, 8010403};

JPopupMgr& Manager() {
    return *JPopupMgr::Instance;
}

std::string Heading() {
    return OrvikTrans::Str("속성 안내");
}

std::string Sentence() {
    return OrvikTrans::Str("보너스는 1회성으로 챕터를 클리어하거나 포기하면 해당 챕터의 보너스 효과는 사라집니다.");
}

// Puts the popup straight under the UI root without JPopupMgr, so the current scene must already
// have a UI_Root.
template <class T>
Ref<T> Spawn(std::string_view path) {
    return Instantiate(Templates::Load<T>(path), UI_Root::Root);
}

// The id is the same on every call, so a second sample takes the place of the first under "sample"
// and does not stand beside it. Callers that need two different items at once must clone or create
// the other one.
Shared<EquipData> OwnedItem(int grade) {
    const Shared<EquipData> item = EquipData::Create(Hood, grade);
    item->_id = "sample";
    item->lv = 12;
    JEquipmentData& inventory = *JEquipmentData::Instance;
    inventory.OverwriteData(item);
    // Done after the item is stored, so that a mark made while storing it goes too and the sample
    // does not count as newly won.
    std::erase(inventory.NewEquipments, item->_id);
    return item;
}

// Takes a level where OwnedItem takes a grade, and always uses HoodCostume, so only the level
// differs between samples.
Shared<CostumeEquipData> OwnedCostume(int level) {
    const Shared<CostumeEquipData> costume = CostumeEquipData::Create(HoodCostume, level);
    CostumeData::Instance->OverwriteData(costume);
    return costume;
}

// The icon is made from the item's id alone, so the item has to be in the inventory first; callers
// pass what OwnedItem returns. The card comes back without its texts, and the caller picks the
// Init that suits the case.
Ref<JPopup_UpgradeResult> ItemCard(const Shared<EquipData>& item) {
    const auto card = Spawn<JPopup_UpgradeResult>("UI/Popup/popup_flexible_upgrade_item");
    card->Celebrate(UI_IconEquipment::Create(card->ResEquip, item->_id, card->IconSlot()));
    return card;
}

// Unlike ItemCard, this hands the costume and level to the icon directly, so the card can show a
// level that the player does not own.
Ref<JPopup_UpgradeResult> CostumeCard(int level) {
    const auto card = Spawn<JPopup_UpgradeResult>("UI/Popup/popup_flexible_upgrade_item");
    card->Celebrate(UI_IconCostume::Create(card->ResCostume, HoodCostume, level, card->IconSlot()));
    return card;
}

// The amounts run from one digit to seven, so the list shows both short and long numbers.
void OpenResults() {
    const Ref<JPopup> popup = Manager().MakePopup("sample", true, OrvikTrans::Str("수령 완료"), false);
    popup->AddResult_Cash(300);
    popup->AddResult_Gold(1234567);
    popup->AddResult_SkillStone(40);
    popup->AddResult_MagicStone_1(12);
    popup->AddResult_MagicStone_3(7);
}

void OpenHelp(bool useScroll) {
    const Ref<JPopup_Help> help = Manager().MakeHelpPopup("sample", useScroll);
    help->SetContent_1(Heading());
    help->SetContent_2(Sentence());
    help->SetContent_3(Heading());
    // The round brackets of the vector matter: they mean a count and a value, so this joins 20
    // copies of the sentence for the scrolling popup, or 3 for the plain one, one to a line.
    help->SetContent_4(Join("\n", std::vector(useScroll ? 20 : 3, Sentence())));
}

void OpenTimedNotice() {
    const auto notice =
        Manager().MakeCustomPopup("UI/Popup/popup_flexible_timenotify", "sample", false, {}).As<JPopup_HelpWothTime>();
    // The tour takes its picture about 4.1 seconds after opening, 0.6 to settle and 3.5 to
    // present, which is less than this wait. A longer presentation needs a longer wait here as
    // well.
    notice->WaitTime = 5;
    notice->ButtonYes->Object().SetActive(false);
    notice->SetContent_1(Heading());
    notice->SetContent_2(Sentence());
    notice->TextSpValue->SetText("12");
    notice->TextGoldValue->SetText("198,000");
}

void OpenEventInfo() {
    const Ref<UI_PopupEventInfo> info = Manager().MakeEventInfoPopup("sample");
    info->SetContent_1(Sentence());
    info->SetImage_1(Sprite::Load("UI/Image/pet/titania"));
}

void OpenBlocked() {
    const Ref<JPopup> popup = Spawn<JPopup>("UI/Popup/popup_flexible_cs");
    popup->SetContents(Sentence());
    popup->GetComponent<UI_BlockedCs>()->TextAdid->SetText("0f8fad5b-d9cb-469f-a165-70867728950e");
}

void OpenSkipWave() {
    const Ref<JPopup> popup = Manager().MakeSkipWavePopup("sample", Sentence(), true);
    // Only these slots get a text, each its number times ten plus one: slot 1 reads 11층 and slot 9
    // reads 91층.
    for (int slot : {1, 2, 7, 9})
        popup->SetSlotText(slot, OrvikTrans::Str("{0}층", slot * 10 + 1));
}

// The rewards decide which form of the popup is sampled: "pass_costume" passes the four costumes
// of CostumeSet, "pass_ticket" the single value 1.
void OpenPass(const std::vector<int>& rewards) {
    // MakeBuyLumenPassPopup gets no season or reward list as an argument, so the shared pass data
    // is filled before the call. The season starts at the current server time.
    LumenPassData& pass = *LumenPassData::Instance;
    pass.Season = 18;
    pass.StartAt = JServerTime::Instance->Now();
    pass.WeekUnit = 3;
    pass.LumenPassCashRewardsValues = rewards;
    // As the pass's page does, the ticket opens the lobby's costume choice.
    const Action<> chooseCostume{nullptr, [] {
                                     // The popup can be opened in scenes without a lobby, where
                                     // the choice then does nothing.
                                     if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->OpenCostumeSelect(false, 0);
                                 }};
    Manager().MakeBuyLumenPassPopup("sample", "₩12,000", BuyType::Cash, 0, chooseCostume);
}

// The upgrade is made on a clone, so the grade 4 item stays as it was and the card has a before
// and an after to compare.
void OpenPromotionResult() {
    const Shared<EquipData> before = OwnedItem(4);
    ItemCard(before)->Init(before, before->Clone()->Upgrade());
}

// ItemCard runs before the argument is worked out, so the icon is made first and the option
// changes afterwards.
void OpenOptionChange() {
    const Shared<EquipData> item = OwnedItem(7);
    ItemCard(item)->InitOptionChange(item->ChangeMythicOption("53001"));
}

void OpenBuyItem() {
    const auto icon =
        UI_IconItem::CreateRewards(Templates::Load<UI_IconItem>("UI/Icon/icon_item"), UI_Root::Root, "stone_3", 30);
    Manager().MakeBuyPopup("sample", "25,000", BuyType::Gold, icon->Object());
}

// As the shop's free wings ask, with the wings that an ad pays.
void OpenBuyAd() {
    const auto icon =
        UI_IconItem::CreateRewards(Templates::Load<UI_IconItem>("UI/Icon/icon_item"), UI_Root::Root, "st", 20);
    Manager().MakeBuyPopup("sample", "0", BuyType::Ad, icon->Object())->SetTextOkButton(OrvikTrans::Str("무료 충전"));
}

// The popup is not made here: an equipment icon is placed on the screen and clicked, and its own
// click handler opens the options.
void OpenEquipOption() {
    const Shared<EquipData> item = OwnedItem(5);
    const auto icon =
        UI_IconEquipment::Create(Templates::Load<UI_IconEquipment>("UI/Icon/icon_equip"), item->_id, UI_Root::Root);
    icon->SetDesc(false);
    icon->Object().SetLocalPosition({-400, 120});
    // Brings the layout up to date before the click, so that whatever the handler measures is
    // already in its final place.
    LayoutElement::UpdateAll();
    icon->ButtonClick->OnClick();
}

// Caught in flight, with time to fly on.
void OpenBurst() {
    const auto burst = Spawn<UI_ResourcesEffect>("UI/Icon/resources_effect");
    // Set before Init starts the effect. The family's presentation time is 0, so the tour's
    // picture falls after the 0.6 seconds of settling, well within these 10.
    burst->AliveTime = 10;
    burst->Init(12000);
}

// Only the grade 4 item goes into the inventory; the grade 5 one is created for the comparison and
// never stored.
void OpenExchange() {
    Manager()
        .MakeCustomPopup("UI/Popup/popup_flexible_exchange", "sample", false, {})
        .As<JPopup_Exchange>()
        ->InitExchange(OwnedItem(4), EquipData::Create(Hood, 5));
}

// A battle's reward list with `count` rewards of the kinds an abyss clear brings: gems, gold, stones, experience, the
// equipment won and unopened boxes, filled in as an opener fills it before the first frame.
template <int count, bool isMini = false>
void OpenBattleRewards() {
    // Added only when no battle is running, so in a battle scene the existing JGamePlay stays in
    // charge.
    if (!JGamePlay::Instance) SceneObject::Create("manager")->AddComponent<JGamePlay>();
    const auto result = Spawn<UI_GameResult>(isMini ? "UI/InGame/result_mini" : "UI/InGame/result");
    DropItemData loot;
    // The order here decides which amounts a short list gets: gems first, then gold, with the
    // elixir last.
    int* const amounts[] = {&loot.Dia,     &loot.Gold,    &loot.SkillStone, &loot.Stone_1,         &loot.Stone_2,
                            &loot.Stone_3, &loot.Stone_4, &loot.Stone_5,    &loot.MagicPowerStone, &loot.Elixir};
    // Counts the rewards still to be placed; each step below takes its share until none are left.
    // For 15 that is 1 equipment, 10 amounts, 1 experience and 3 boxes.
    int left = count;
    std::vector<std::string> items;
    // Lists shorter than seven hold no equipment, so "rewards_6" has five amounts and experience,
    // while "rewards_7" has one item, five amounts and experience.
    if (left >= 7) {
        items.push_back(OwnedItem(5)->_id);
        --left;
    }
    // Stops at one left, which is kept for the experience. The amounts differ so that they can be
    // told apart: 1250 for the first, 2500 for the second, up to 12500 for the tenth.
    for (int i = 0; left > 1 && i < int(std::size(amounts)); ++i, --left)
        *amounts[i] = (i + 1) * 1250;
    result->Init(items, {}, loot, 30, 30, 0, left > 0 ? 4800 : 0);
    result->IsAbyssMode = result->IsClear = true;
    // The first step takes off the experience just given. Boxes appear only when the count exceeds
    // 12, the most that the other kinds can fill; for 15 the three left become gacha_l, gacha_n,
    // gacha_l.
    for (left -= left > 0; left > 0; --left)
        result->boxItems.push_back({.itemType = left % 2 ? "gacha_l" : "gacha_n"});
}

// An aggregate, so a table row may stop after the opener and take the defaults for the rest.
struct Family {
    std::string_view Name;
    // A plain function pointer: lambdas in the table may not capture anything, and a template
    // opener has to be named with its arguments.
    void (*Open)();
    // False leaves the family out of the tour only; the popup command still opens it by name.
    bool IsInTour = true;
    // How long the tour lets it play before the picture.
    float Presentation = PresentationTime;
};

// The tour follows this order. A name must be unique, because the lookup stops at the first match
// and the name also becomes part of the picture's file name.
constexpr Family Families[] = {
    {"question", [] { Manager().MakePopup("sample", false, Sentence()); }},
    {"results", OpenResults},
    {"three", [] { Manager().MakeThreeButtonPopup("sample", Heading(), Sentence(), "A", "B", "C", true, Heading()); }},
    {"skip_wave", OpenSkipWave},
    {"help", [] { OpenHelp(false); }},
    {"help_scroll", [] { OpenHelp(true); }},
    {"notify", [] { Manager().MakeNotifyPopup("notify")->SetContent_1(Sentence()); }},
    {"timed", OpenTimedNotice},
    {"elements", [] { Manager().MakeAttributeInfoPopup(); }},
    {"chapter_bonus", [] { Manager().MakeChapterBonusInfo(); }},
    {"event", OpenEventInfo},
    {"tooltip", [] { UI_PopupHelp::Instance->Show(true, {6, 3}, Heading(), Sentence()); }},
    {"no_gems", [] { JPopupMgr::CheckCashPopup(JUser::Instance->Cash() + 1); }},
    // The gems' prices are the store's, so this one needs an account; the shop boxes' tour shows it.
    {"gem_box", [] { JPopupMgr::MakeBuyDiaPopup(); }, false},
    {"gold_box", [] { JPopupMgr::MakeBuyGoldPopup(); }},
    {"wing_box", [] { JPopupMgr::MakeBuyEnergyPopup(); }},
    {"buy_item", OpenBuyItem},
    {"buy_ad", OpenBuyAd},
    {"buy_chest", [] { Manager().MakeBuyGachaPopup("sample", "300", Sentence(), BuyType::Diamond); }},
    {"buy_package", [] { Manager().MakeBuyPackagePopup("sample", WelcomePackage, -1, "₩5,900", BuyType::Cash); }},
    // The offer of a related product names its store price, so this one needs an account.
    {"buy_bundle", [] { Manager().MakeBuyPackagePopup("sample", BundlePackage, GemPouch, "₩25,000", BuyType::Cash); },
     false},
    {"buy_costume", [] { Manager().MakeBuyPackagePopup("sample", CostumePackage, -1, "₩19,000", BuyType::Cash); }},
    {"select_costume", [] { Manager().MakeBuyCostumePopup("sample", "", BuyType::Cash, CostumeSet, true); }},
    {"pass_costume", [] { OpenPass(CostumeSet); }},
    {"pass_ticket", [] { OpenPass({1}); }},
    {"rewards", [] { Manager().MakeGetRewardPoopup(Value::Parse(R"([{"gold": 3200, "cash": 50, "stone": 5}])")); }},
    {"costume_set", [] { Manager().MakeGetRewardPoopup("costume_select", ToText(HoodCostume * 100 + 2)); }},
    {"pet_pieces", [] { Manager().MakeGetRewardPoopup("pet", "6200103"); }},
    {"level_up", [] { Manager().MakeLevelUpPopup(0, 170, 172); }},
    {"new_skills", [] { Manager().MakeLevelUpPopup(0, 1, 5); }},
    {"materials", [] { Manager().MakeAutoCostumeMaterialUpgrade({{51011, 2}, {51014, 1}}); }},
    {"promoted", OpenPromotionResult},
    {"promote", [] { ItemCard(OwnedItem(6))->Init_UpgradeInfo(OwnedItem(6)); }},
    {"option_change", OpenOptionChange},
    {"got_costume", [] { Manager().MakeGetRewardPoopup("costume", ToText(OwnedCostume(3)->cid * 100 + 3)); }},
    // The level asked about, one above the level owned, is the level that the card shows.
    {"make_costume",
     [] {
         // With level 1 owned this is 2. Only the icon made by CostumeCard receives it; the Init
         // below gets the costume's number without a level.
         const int next = OwnedCostume(1)->lv + 1;
         CostumeCard(next)->Init_CostumeUpgradeInfo(HoodCostume, OwnedItem(4)->_id);
     }},
    {"made_costume", [] { CostumeCard(2)->InitCostume(OwnedCostume(1), OwnedCostume(1)->Upgrade()); }},
    {"awaken", [] { ItemCard(OwnedItem(7))->Init_AwakenInfo(OwnedItem(7)); }},
    {"item_view", [] { Manager().MakeGetRewardPoopup("equipment", OwnedItem(5)->_id); }},
    {"equip_option", OpenEquipOption},
    {"choice", [] { Spawn<UI_PopupChoiceItem>("UI/Popup/popup_choice_item")->InitChoiceEquipment(5, -1, {}); }},
    {"exchange", OpenExchange},
    {"nickname", [] { Manager().MakeNickNamePopup("sample", {})->SetActiveInvalidWarning(true); }},
    {"preset_name", [] { Manager().MakePresetNamePopup("sample", {}); }},
    {"login", [] { Manager().MakeCustomPopup("UI/Popup/popup_login", "sample", true, Sentence()); }},
    {"login_method", [] { Manager().MakeIOSLoginSelectPopup(); }},
    {"blocked", OpenBlocked},
    {"terms", [] { Instantiate(Templates::Load("UI/Popup/popup_terms"), UI_Root::Root); }},
    {"survey", [] { Spawn<UI_PopupVoteEncourage>("UI/Event/google_event_banner")->Init(true); }},
    {"burst", OpenBurst, true, 0},
    {"waiting", [] { UI_Root::Instance->ShowNetBackImage(true); }},
    {"transmuting", [] { UI_Root::Instance->ShowNetBackImage(true, BackImageType::SmeltryImage); }},
    // Last, so that the items that they draw leave the samples above as they were.
    {"rewards_1", OpenBattleRewards<1>},
    {"rewards_2", OpenBattleRewards<2>},
    {"rewards_3", OpenBattleRewards<3>},
    {"rewards_4", OpenBattleRewards<4>},
    {"rewards_5", OpenBattleRewards<5>},
    {"rewards_6", OpenBattleRewards<6>},
    {"rewards_7", OpenBattleRewards<7>},
    {"rewards_8", OpenBattleRewards<8>},
    {"rewards_15", OpenBattleRewards<15>},
    {"rewards_box", OpenBattleRewards<3, true>},
};

// Goes through the managers from left to right and creates only those without an instance, each on
// an object of its own. Running it again is harmless to the ones that exist, so their data is
// kept.
template <class... Managers>
void AddMissing() {
    ((Managers::Instance || SceneObject::Create("manager")->AddComponent<Managers>()), ...);
}

void Open(Driver& driver, const Family& family) {
    // The order counts: JSecurity stands before the tables are read, and the tables are read
    // before the preloader and the managers that hold the player's data. The opener comes last, as
    // it uses those instances without checking them.
    AddMissing<Common::JSecurity>();
    Tables::InitTables(UI_Root::Instance);
    if (!JPreloader::Instance) Instantiate(Templates::Load("preloader"));
    AddMissing<JHardwareKeyListener, JServerTime, JUser, JOption, JPurchase, JEquipmentData, CostumeData,
               LumenPassData>();
    family.Open();
    driver.RunSeconds(SettlingTime);
}

void OpenPopup(Driver& driver, const ScriptLine& line) {
    for (const Family& family : Families)
        if (family.Name == line.Text(0)) return Open(driver, family);
    // Reached only when no name matched, before any table or manager has been touched.
    Fail("there is no popup family {0}", line.Text(0));
}

// Without a language, in the game's own, each picture is looked at as `look` does, and named as it names them.
void TourPopups(Driver& driver, const ScriptLine& line) {
    // The language is optional, and its absence also chooses how the pictures are taken.
    const bool looks = line.Count() == 0;
    if (!looks) OrvikTrans::Init(line.Text(0), true);
    for (const Family& family : Families) {
        if (!family.IsInTour) continue;
        // A fresh scene for each family keeps the previous popup out of the next picture; the
        // frames run after it let the scene start before Open uses its UI root.
        Scenes::Load("PopupGallery");
        driver.RunFrames();
        Open(driver, family);
        // Comes on top of the settling time that Open has already run.
        driver.RunSeconds(family.Presentation);
        if (looks)
            Tour::Look(driver, Format("popup_{0}", family.Name));
        else
            driver.Screenshot().SavePng(Format("popup_{0}_{1}.png", family.Name, line.Text(0)));
    }
}

} // namespace

DRIVER_COMMAND("popup", "FAMILY", 1, 1, OpenPopup);
DRIVER_COMMAND("tour-popups", "[LANGUAGE]", 0, 1, TourPopups);
