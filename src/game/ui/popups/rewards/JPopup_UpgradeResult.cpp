/*
 * Fills one popup for several occasions. Each public Init function first goes through BeginResult,
 * which starts the timed effect, or BeginQuestion, which turns the effect and the OK button off,
 * and then writes the main, sub and mythic lines through the shared Show functions. Empty texts
 * hide their labels, so a caller passes an empty line for what it doesn't want shown. Where a
 * mythic option can be chosen, OfferMythicOptions builds the toggles, holds the Yes button back
 * until one is picked, and turns on the width fitting that OnUpdate then repeats.
 */
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"

#include "base/data/Lists.h"
#include "base/text/Parse.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayout.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/IAReview.h"
#include "game/ui/JApp.h"
#include "game/ui/UI_Root.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(JPopup_UpgradeResult, JPopup, ObjMainOption, ObjMythicOption, ObjSubOptions, TextMainOption,
          TextMainOptionValue, TextMythicOption, TextMythicOptionValue, TextSubOptions, TextSubOptionValues,
          TextTransTitle, TextTransContents, TextTransName, LayoutPopup, EffectUpgrade, ResOptionChange,
          ObjMythicOptionChange, ObjSelectMythicOption, TransMythicOptionScroll, ResMythicOption,
          TextSelectMythicOptionTitle, TextSelectMythicOptionContents, IsRefreshPopup)

namespace {

namespace Info = Common::EquipmentInfo;

// Indexes for Slot() and ShowSlot(). They start at 1 because slot 0 holds the icon, and their
// order has to match the popup's list of slots.
enum ResultSlot {
    SparklesSlot = 1,
    OptionsSlot,
    ChangeListSlot,
    ChangeMarkSlot,
    StoneCostSlot,
    EssenceCostSlot,
    EssenceIconSlot,
    CostsSlot,
};

// Grades from this one up count as mythic, so an upgrade from grade 6 is the one that offers a
// mythic option.
constexpr int MythicGrade = 7;
constexpr int FullRoll = 100;
constexpr int KindsOfEssence = 5;
constexpr float EffectTime = 1.5f;
constexpr float SideMargins = 100, RoomForChangeMark = 40;

// An empty text hides the label.
void Write(Text& label, const std::string& text) {
    label.SetText(text);
    // A label that an earlier call hid comes back as soon as it gets a text.
    label.Object().SetActive(!text.empty());
}

// An increase of 12 becomes (+12). No increase stays empty rather than turning into empty
// brackets, so that Write hides the label.
std::string Bracketed(const std::string& increase) {
    return increase.empty() ? "" : Format("(+{0})", increase);
}

// The main option belongs to the kind of equipment, so its id comes from the table and not from
// the item.
int MainOptionOf(const EquipData& item) {
    return Tables::GetAsInt("equipment", item.eid, "main_op");
}

// Serves the sub rows and the mythic row alike. The last column is a grade worked out from the
// item's rarity, the roll and the option's fixed value, not the roll itself.
void FillChangeRow(SceneObject& row, const std::string& label, const std::string& description, const EquipData& item,
                   int oid, int roll) {
    const int fixedValue = Tables::GetAsInt("option", oid, "fixed_value");
    row.SetActive(true);
    row.Child(0).GetComponent<Text>()->SetText(label);
    row.Child(2).GetComponent<Text>()->SetText(description);
    row.Child(4).GetComponent<Text>()->SetText(Info::GetOpsValueGrade(item.Rare(), roll, fixedValue));
}

// Red marks a cost that the player can't pay. This is display only and blocks nothing.
void ShowCost(Text& label, std::string_view currency, int cost) {
    label.SetText(ToText(cost, "N0"));
    label.Color = JUser::Instance->IsEnoughCurrency(currency, cost) ? Color::White : Color::Red;
}

// The number shown is taken from the column value_N, where N is the equipment grade that the
// costume level maps to. An id without a row in the option table leaves just the level heading.
std::string DescribePassive(const std::string& oid, int level) {
    const TableRow option = Tables::Get("option", oid);
    const std::string heading = Format("{0}{1} ", OrvikTrans::Str("Lv."), level);
    if (!option) return heading;
    const float value = option.Float(Format("value_{0}", CostumeData::GetTargetEquipGrade(level, true)));
    return heading + OrvikTrans::Str(option["t_desc"], value, option["static_value"]);
}

} // namespace

// Without an icon the sparkles stay where they are. With one they become its first child, ahead of
// the children it already has.
void JPopup_UpgradeResult::Celebrate(const Ref<Component>& icon) {
    if (!icon) return;
    Slot(SparklesSlot)->SetParent(icon->Object(), Keep::LocalPlacement);
    icon->Object().SetAsFirstSibling();
}

// Compares the item before and after. An option that both have gets its increase in brackets,
// while one that only the new item has is listed without any.
void JPopup_UpgradeResult::Init(const Shared<EquipData>& oldData, const Shared<EquipData>& newData) {
    const EquipData &before = *oldData, &item = *newData;
    BeginResult(OrvikTrans::Str("승급 결과"));
    const std::string mainIncrease = Info::GetDeltaValueString(before, item, MainOptionOf(item), true);
    // A main option that didn't grow is left out altogether: the empty line hides both of its
    // labels.
    ShowMainLine(mainIncrease.empty() ? Line() : Line{Info::GetMainOptionDesc(item), mainIncrease});

    std::vector<Line> lines;
    std::optional<int> gained;
    for (int oid : item.ops.Keys()) {
        if (before.ops.contains(oid))
            lines.push_back({Info::GetSubOptionDesc(item, oid), Info::GetDeltaValueString(before, item, oid, false)});
        else
            gained = oid;
    }
    // Added after the loop, so the new option stands below the old ones wherever its key falls.
    // With options 11 and 15 before and 11, 12 and 15 after, the rows read 11, 15, 12.
    if (gained) lines.push_back({Info::GetSubOptionDesc(item, *gained)});
    ShowSubLines(lines);
    ShowMythicLine(item);
}

// Shows one item as it is, without increases. The flag changes the order of the sub options, not
// which data they are described from.
void JPopup_UpgradeResult::Init(const Shared<EquipData>& data, const std::string& title, bool orderSubOption) {
    BeginResult(title);
    ShowMainLine({Info::GetMainOptionDesc(*data)});
    ShowSubLines(*data, orderSubOption ? JEquipmentData::GetOptionIDByOpsOrder(*data) : data->ops.Keys());
    ShowMythicLine(*data);
}

void JPopup_UpgradeResult::InitGetCostume(const Shared<CostumeEquipData>& data, const std::string& title,
                                          int forcedLevel) {
    BeginResult(title);
    const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("costume", data->cid, "t_name"));
    Write(*TextTransName,
          Format("{0} [{1} {2}{3}]", OrvikTrans::Str("코스튬"), name, OrvikTrans::Str("Lv."), data->lv));
    // The forced level limits the passives listed, while the name above still carries the
    // costume's own level. Levels without a passive are skipped here, unlike in the two crafting
    // views.
    ShowPassives(data->cid, forcedLevel < 1 ? data->lv : forcedLevel, true);
}

void JPopup_UpgradeResult::InitCostume(const Shared<CostumeEquipData>& oldData,
                                       const Shared<CostumeEquipData>& newData) {
    BeginResult(OrvikTrans::Str("제조 결과"));
    ShowPassives(newData->cid, newData->lv, false);
}

void JPopup_UpgradeResult::Init_UpgradeInfo(const Shared<EquipData>& data) {
    AskAboutItem(*data, "{0}을(를) 승급하시겠습니까?");
    ObjMythicOption->SetActive(false);
    // The chooser appears just for the step into the mythic grade, and describes the options at
    // the grade the item is about to reach. Sub options it already has can't be picked.
    OfferMythicOptions(*data, data->grade == MythicGrade - 1, data->grade + 1, data->ops.Keys());
}

void JPopup_UpgradeResult::Init_AwakenInfo(const Shared<EquipData>& data) {
    AskAboutItem(*data, "{0}을(를) 각성하시겠습니까?");
    ShowMythicLine(*data);
}

// Swaps the usual option lines for a list with one row per option, which also grades the rolls.
// The empty title and question hide the banner and the text.
void JPopup_UpgradeResult::InitOptionChange(const Shared<EquipData>& data) {
    const EquipData& item = *data;
    BeginQuestion("", "");
    ShowSlot(OptionsSlot, false);
    ShowSlot(ChangeListSlot);
    ShowSlot(ChangeMarkSlot);

    int number = 0;
    for (int oid : JEquipmentData::GetOptionIDByOpsOrder(item))
        FillChangeRow(*Instantiate(ResOptionChange, Slot(ChangeListSlot)),
                      Format("{0} {1}", OrvikTrans::Str("서브"), ++number), Info::GetSubOptionDesc(item, oid), item,
                      oid, item.ops.at(oid));

    const bool isMythic = item.grade >= MythicGrade;
    if (isMythic) {
        // Has to follow the loop that adds the sub rows, so that the mythic row ends up last among
        // its siblings.
        ObjMythicOptionChange->SetAsLastSibling();
        for (const auto& [oid, roll] : item.ops_m)
            FillChangeRow(*ObjMythicOptionChange, OrvikTrans::Str("신화 옵션"), Info::GetMythicOptionDesc(item, oid),
                          item, oid, roll);
    }

    // Neither a sub option nor a mythic option that the item has now may be picked again.
    std::vector<int> owned = item.ops.Keys();
    Append(owned, item.ops_m.Keys());
    // The costs go with the chooser: an item below the mythic grade, or one whose table row lists
    // no mythic options, shows neither.
    if (OfferMythicOptions(item, isMythic, item.grade, owned)) ShowChangeCosts(item);
}

void JPopup_UpgradeResult::Init_CostumeUpgradeInfo(int eid, const std::string& equip_id) {
    const CostumeData& costumes = *CostumeData::Instance;
    const std::string warning = OrvikTrans::Str("재료로 사용된 {0}은(는) 소멸됩니다.",
                                                JEquipmentData::Instance->GetName(equip_id, false, true));
    const std::string question =
        OrvikTrans::Str("{0}을(를) 제조하시겠습니까?", costumes.GetName(eid, true, true, true));
    BeginQuestion(OrvikTrans::Str("제조 목표 확인"), Format("<color=red>{0}</color>\n{1}", warning, question));
    const Shared<CostumeEquipData> owned = costumes.Find(eid);
    // Previews the level that crafting leads to: 1 for a costume not owned yet, 4 for one owned at
    // level 3. ShowPassives caps it at the highest level.
    ShowPassives(eid, owned ? owned->lv + 1 : 1, false);
}

// The chooser gets its own width but at most half the room. With a real width of 1100 the room is
// 1000: a chooser 300 wide leaves 700 for the item, and one 600 wide counts as 500 and leaves 500.
void JPopup_UpgradeResult::RefreshPopupWidth() {
    const float room = Common::JApp::GetRealWidth() - SideMargins;
    const float chooser = Min(ObjSelectMythicOption->Rect().Width(), room / 2);
    // OnUpdate calls this repeatedly, so the width is written only when it differs.
    if (LayoutPopup->Preferred().X != room - chooser) LayoutPopup->SetPreferredWidth(room - chooser);
}

void JPopup_UpgradeResult::OnPopupStart() {
    // The flag is read when OK is pressed, so a review that becomes due while the popup is open
    // still counts.
    AddListenerOkButton([] {
        if (OrvikUtils::IAReview::NeedToOpenReviewPopup) OrvikUtils::IAReview::StartReview(UI_Root::Instance);
    });
}

void JPopup_UpgradeResult::OnUpdate() {
    JPopup::OnUpdate();
    // Stays off until OfferMythicOptions has shown the chooser, as there is no width to share
    // before that.
    if (IsRefreshPopup) RefreshPopupWidth();
}

void JPopup_UpgradeResult::BeginResult(const std::string& title) {
    TextTransTitle->SetText(title);
    Write(*TextTransContents, "");
    StartRoutine(EffectOff());
}

// An empty title hides the whole banner by way of the title's parent, and an empty question hides
// its label.
void JPopup_UpgradeResult::BeginQuestion(const std::string& title, const std::string& question) {
    TextTransTitle->SetText(title);
    TextTransTitle->Object().Parent()->SetActive(!title.empty());
    Write(*TextTransContents, question);
    EffectUpgrade->Object().SetActive(false);
    SetUseOkButton(false);
}

// The name of the item goes into the question's {0}. An item with a level above or below zero also
// gets the level's bonus appended to its main option.
void JPopup_UpgradeResult::AskAboutItem(const EquipData& item, std::string_view question) {
    BeginQuestion(OrvikTrans::Str("주 재료 확인"),
                  OrvikTrans::Str(question, JEquipmentData::Instance->GetName(item._id, true, true)));
    std::string main = Info::GetMainOptionDesc(item);
    if (item.lv != 0) main += " " + Info::GetAdderOptionDesc(MainOptionOf(item), item.grade, item.mv, item.lv);
    ShowMainLine({main});
    ShowSubLines(item, item.ops.Keys());
}

void JPopup_UpgradeResult::ShowMainLine(const Line& line) {
    Write(*TextMainOption, line.Description);
    Write(*TextMainOptionValue, Bracketed(line.Increase));
}

// Rewrites all rows, so nothing is left over from an earlier call. With four rows and two lines,
// rows 0 and 1 are filled and 2 and 3 hidden; lines beyond the last row aren't shown. Both text
// lists need an entry for each row.
void JPopup_UpgradeResult::ShowSubLines(const std::vector<Line>& lines) {
    for (int row = 0; row < Count(ObjSubOptions); ++row) {
        ObjSubOptions[row]->SetActive(row < Count(lines));
        if (row >= Count(lines)) continue;
        TextSubOptions[row]->SetText(lines[row].Description);
        Write(*TextSubOptionValues[row], Bracketed(lines[row].Increase));
    }
}

void JPopup_UpgradeResult::ShowSubLines(const EquipData& item, const std::vector<int>& options) {
    std::vector<Line> lines;
    for (int oid : options)
        lines.push_back({Info::GetSubOptionDesc(item, oid)});
    ShowSubLines(lines);
}

void JPopup_UpgradeResult::ShowMythicLine(const EquipData& item) {
    // The check for an empty list also guards the back() below, which needs at least one key.
    const bool hasOne = item.grade >= MythicGrade && !item.ops_m.empty();
    ObjMythicOption->SetActive(hasOne);
    if (hasOne) TextMythicOption->SetText(Info::GetMythicOptionDesc(item, item.ops_m.Keys().back()));
    Write(*TextMythicOptionValue, "");
}

// Lists passives from level 1 up to the limit. With the ids 31, 0, 32 and x and a limit of 4,
// skipping zeros gives lines for levels 1 and 3; otherwise level 2 keeps its line too. A limit
// below 1 lists none.
void JPopup_UpgradeResult::ShowPassives(int cid, int levelLimit, bool skipsZero) {
    std::vector<Line> lines;
    for (int level = 1; level <= Min(levelLimit, CostumeData::MAX_LEVEL); ++level) {
        const std::string oid = Tables::GetAsString("costume", cid, Format("passive_op_{0}", level));
        // An empty id or an x ends the list, even if later levels have entries, whereas a 0 marks
        // just a single level.
        if (oid.empty() || oid == "x") break;
        if (!skipsZero || oid != "0") lines.push_back({DescribePassive(oid, level)});
    }
    ShowMainLine({});
    ShowSubLines(lines);
    ObjMythicOption->SetActive(false);
}

// Returns whether there is a choice to make.
bool JPopup_UpgradeResult::OfferMythicOptions(const EquipData& item, bool isOffered, int captionGrade,
                                              const std::vector<int>& owned) {
    // An option that isn't offered is treated like an empty list, so both end in the hidden
    // chooser.
    const std::string list = isOffered ? Tables::GetAsString("equipment", item.eid, "ops_mythic") : "";
    const bool hasChoice = !list.empty() && list != "0";
    ObjSelectMythicOption->SetActive(hasChoice);
    if (!hasChoice) return false;

    TextSelectMythicOptionTitle->SetText(OrvikTrans::Str("신화 옵션 선택"));
    TextSelectMythicOptionContents->SetText(OrvikTrans::Str("이 옵션은 옵션 변경 기능을 통해 변경되지 않습니다."));
    // Yes stays locked until PickMythicOption runs, so the question can't be confirmed without a
    // choice.
    ButtonYes->Interactable = false;
    for (int oid : ParseIntList(list, ';')) {
        const Ref<Toggle> toggle = Instantiate(ResMythicOption, TransMythicOptionScroll);
        SceneObject& object = toggle->Object();
        object.Name = ToText(oid);
        object.SetActive(true);
        // Described at the full roll, so the player compares the options by their best values.
        object.FindInChildren<Text>(Search::All)->SetText(Info::GetOptionDesc(oid, captionGrade, FullRoll, 0, item.mv));
        toggle->Interactable = !Contains(owned, oid);
        toggle->OnValueChanged.Add({this, [this, oid](bool isOn) {
                                        // Only switching on matters. Switching a toggle off keeps
                                        // the last picked id.
                                        if (isOn) PickMythicOption(ToText(oid));
                                    }});
    }
    // Fits the width at once instead of waiting for the next update. The assignment below then
    // keeps it fitted, and is also the result.
    RefreshPopupWidth();
    return IsRefreshPopup = true;
}

// Keeps the id as text for the popup's maker to read once Yes is pressed.
void JPopup_UpgradeResult::PickMythicOption(const std::string& id) {
    SelectedMythicOption = id;
    ButtonYes->Interactable = true;
}

void JPopup_UpgradeResult::ShowChangeCosts(const EquipData& item) {
    ButtonYes->Object().FindInChildren<RowLayout>(Search::All)->SetPadding({.Right = RoomForChangeMark});
    ShowSlot(CostsSlot);
    // Positions count from 0 and essences from 1, and positions past the last kind share it:
    // position 0 uses essence 1, position 4 uses 5, and so does position 6.
    const std::string essence = CurrencyKeys::Essence(Min(item.PosNum() + 1, KindsOfEssence));
    ShowCost(*SlotLabel(StoneCostSlot), "mts", Info::OptionChangeMythicStone());
    ShowCost(*SlotLabel(EssenceCostSlot), essence, Info::OptionChangeEssence());
    Slot(EssenceIconSlot)->GetComponent<Image>()->SetSprite(JPreloader::Instance->GetCurrencyImage(essence));
}

Routine JPopup_UpgradeResult::EffectOff() {
    co_await Seconds(EffectTime);
    // The popup may have lost the effect during the wait, so it is checked again.
    if (EffectUpgrade) EffectUpgrade->Object().SetActive(false);
}
