/*
 * Draws an icon according to the kind flag that is set on it. The Create functions copy a
 * template, set a flag and the numbers, and return; the drawing waits for Refresh, which OnStart
 * calls in the first frame. Refresh resets the shared parts, then DrawListedKind finds the flag in
 * Kinds and takes frame, picture, mark and tooltip from that row, while costume materials and
 * bingo numbers have functions of their own. A new kind needs its flag and sprites, a row in
 * Kinds, and a row in RewardKeys if rewards name it.
 */
#include "game/ui/icons/UI_IconItem.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/ui/icons/IconParts.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(UI_IconItem, Component, ImageIconGold, ImageIconDia, ImageIconWing, ImageIconStone_1, ImageIconStone_2,
          ImageIconStone_3, ImageIconStone_4, ImageIconStone_5, ImageIconStoneRandom, ImageIconStoneAll,
          ImageIconEssence_1, ImageIconEssence_2, ImageIconEssence_3, ImageIconEssence_4, ImageIconEssence_5,
          ImageIconSkillStone, ImageIconMythicStone, ImageIconMagicPowerStone, ImageIconEventBall, ImageIconElixir,
          ImageIconBossPoint, ImageIconEventPetPaper, ImageIconExp, ImageIconLumenPassExp, ImageIconXmasBall,
          ImageIconXmasSock, ImageIconXmasStar, ImageIconJewelSapphire, ImageIconJewelEmerald, ImageIconJewelRuby,
          ImageIconMiracleBlood, ImageIconMiracleTeeth, ImageIconMiracleChain, ImageIconMiracleStone,
          ImageIconMiracleDoll, ImageIconBingoCoin, ImageIconAnotherPiece, ImageIconChoiceEquip_H,
          ImageIconChoiceEquip_L, ImageBackDia, ImageBackGold, ImageBackStone, ImageBackWing, ImageBackSkillStone,
          ImageBackMythicStone, ImageBackMagicPowerStone, ImageBackEventBall, ImageBackElixir, ImageBackBossPoint,
          ImageBackEventPetPaper, ImageBackExp, ImageBackAnotherPiece, ImageBackCostume_Normal,
          ImageBackCostume_Special, ImageBackChoiceEquip, ImageBackBingoNum, OPTIONAL(ImageBackLumenPassExp),
          OPTIONAL(ImageBackXmasOrnament), OPTIONAL(ImageBackJewelOrnament), ButtonClick, ImageBack, ImageIcon,
          TextTitle, TextBonus, OPTIONAL(TextEvent), OPTIONAL(TextBingoNum), ObjGetEffect, OPTIONAL(ObjGetReward),
          OPTIONAL(GaugeExp), OPTIONAL(TextLv), IsDia, IsGold, IsWing, IsStone, IsMythicStone, IsEssence, IsSkillStone,
          IsMagicPowerStone, IsEventBall, IsAnotherPiece, IsElixir, IsBossPoint, IsEventPetPaper, IsExp, IsLumenPassExp,
          IsCosMaterial, IsXmasOrnament, IsJewelOrnament, IsMiracle, IsChoiceEquip, IsBingoNum, IsBingoCoin, Value_1,
          StoneIdx)

namespace {

using namespace CurrencyKeys;

using Self = UI_IconItem;

// As a Face index this matches whatever StoneIdx holds, for kinds that have a single picture.
constexpr int Any = -1;
// Ids 500000 to 509999 count as normal materials. The span is also the factor that packs id and
// amount into one "cres" reward value, so changing it changes both.
constexpr int FirstNormalMaterial = 500000, MaterialIdSpan = 10000;

// The picture and the row of "item_desc" for one StoneIdx.
struct Face {
    int Index;
    Sprite Self::* Picture;
    // Empty for a face that sets no tooltip, as with the choice tickets and the bingo coin.
    std::string_view Row;
};

// Event fills TextEvent. TooltipBehind keeps the tooltip off the front canvas even when IsGacha is
// set, and the other two leave that choice to IsGacha.
enum class Mark { None, Event, TooltipBehind };

// Flags and sprites are held as pointers to members, so one constant table serves every icon: the
// row says which member, and this->* reads it from the icon being drawn.
struct Kind {
    bool Self::* Flag;
    Sprite Self::* Frame = nullptr; // none for the two kinds that draw themselves
    std::vector<Face> Faces;
    ::Mark Mark = Mark::None;
};

// The first whose flag is set is drawn.
const Kind Kinds[] = {
    {&Self::IsDia, &Self::ImageBackDia, {{Any, &Self::ImageIconDia, "cash"}}},
    {&Self::IsGold, &Self::ImageBackGold, {{Any, &Self::ImageIconGold, "gold"}}},
    {&Self::IsWing, &Self::ImageBackWing, {{Any, &Self::ImageIconWing, "wing"}}},
    {&Self::IsSkillStone, &Self::ImageBackSkillStone, {{Any, &Self::ImageIconSkillStone, "sstone"}}},
    {&Self::IsStone,
     &Self::ImageBackStone,
     {{0, &Self::ImageIconStone_1, ShownHeadStone},
      {1, &Self::ImageIconStone_2, ShownArmorStone},
      {2, &Self::ImageIconStone_3, ShownWeaponStone},
      {3, &Self::ImageIconStone_4, ShownWingStone},
      {4, &Self::ImageIconStone_5, ShownRingStone},
      {Self::RandomStone, &Self::ImageIconStoneRandom, CurrencyKeys::RandomStone},
      {Self::AllStones, &Self::ImageIconStoneAll, CurrencyKeys::AllStones}}},
    {&Self::IsEssence,
     &Self::ImageBackStone,
     {{0, &Self::ImageIconEssence_1, HeadEssence},
      {1, &Self::ImageIconEssence_2, ArmorEssence},
      {2, &Self::ImageIconEssence_3, WeaponEssence},
      {3, &Self::ImageIconEssence_4, WingEssence},
      {4, &Self::ImageIconEssence_5, RingEssence}}},
    {&Self::IsMythicStone, &Self::ImageBackMythicStone, {{Any, &Self::ImageIconMythicStone, "mts"}}},
    {&Self::IsMagicPowerStone, &Self::ImageBackMagicPowerStone, {{Any, &Self::ImageIconMagicPowerStone, "mps"}}},
    {&Self::IsEventBall, &Self::ImageBackEventBall, {{Any, &Self::ImageIconEventBall, "event_ball"}}, Mark::Event},
    {&Self::IsElixir, &Self::ImageBackElixir, {{Any, &Self::ImageIconElixir, "el"}}},
    {&Self::IsBossPoint, &Self::ImageBackBossPoint, {{Any, &Self::ImageIconBossPoint, "point_b"}}},
    {&Self::IsEventPetPaper,
     &Self::ImageBackEventPetPaper,
     {{Any, &Self::ImageIconEventPetPaper, "event_petpaper"}},
     Mark::Event},
    {&Self::IsXmasOrnament,
     &Self::ImageBackEventBall,
     {{0, &Self::ImageIconXmasBall, "event_marble"},
      {1, &Self::ImageIconXmasSock, "event_socks"},
      {2, &Self::ImageIconXmasStar, "event_star"}},
     Mark::Event},
    {&Self::IsJewelOrnament,
     &Self::ImageBackEventBall,
     {{0, &Self::ImageIconJewelSapphire, "jewel_sapphire"},
      {1, &Self::ImageIconJewelEmerald, "jewel_emerald"},
      {2, &Self::ImageIconJewelRuby, "jewel_ruby"}},
     Mark::Event},
    {&Self::IsMiracle,
     &Self::ImageBackEventBall,
     {{0, &Self::ImageIconMiracleBlood, "cerberus_1"},
      {1, &Self::ImageIconMiracleTeeth, "cerberus_2"},
      {2, &Self::ImageIconMiracleChain, "cerberus_3"},
      {3, &Self::ImageIconMiracleStone, "miracle_stone"},
      {4, &Self::ImageIconMiracleDoll, "doran_stone"}},
     Mark::Event},
    {&Self::IsExp, &Self::ImageBackExp, {{Any, &Self::ImageIconExp, "uexp"}}, Mark::TooltipBehind},
    {&Self::IsLumenPassExp, &Self::ImageBackExp, {{Any, &Self::ImageIconLumenPassExp, "pexp"}}, Mark::TooltipBehind},
    {&Self::IsAnotherPiece,
     &Self::ImageBackAnotherPiece,
     {{Any, &Self::ImageIconAnotherPiece, "wbs"}},
     Mark::TooltipBehind},
    {&Self::IsCosMaterial},
    {&Self::IsChoiceEquip,
     &Self::ImageBackChoiceEquip,
     {{4, &Self::ImageIconChoiceEquip_L, ""}, {3, &Self::ImageIconChoiceEquip_H, ""}}},
    {&Self::IsBingoNum},
    {&Self::IsBingoCoin, &Self::ImageBackStone, {{Any, &Self::ImageIconBingoCoin, ""}}},
};

// Several keys may lead to one flag: "cash", "fcash" and "dia" all give IsDia. Index becomes the
// icon's StoneIdx and so picks the face within the kind.
struct RewardKey {
    std::string_view Key;
    bool Self::* Flag;
    int Index = 0;
};

// clang-format off: a table, two to a row
constexpr RewardKey RewardKeys[] = {
    {"cash", &Self::IsDia},                         {"fcash", &Self::IsDia},
    {"gold", &Self::IsGold},                        {"st", &Self::IsWing},
    {"wing", &Self::IsWing},                        {"dia", &Self::IsDia},
    {"ss", &Self::IsSkillStone},                    {"sstone", &Self::IsSkillStone},
    {CurrencyKeys::AllStones, &Self::IsStone, Self::AllStones}, {ShownHeadStone, &Self::IsStone},
    {ShownArmorStone, &Self::IsStone, 1},           {ShownWeaponStone, &Self::IsStone, 2},
    {ShownWingStone, &Self::IsStone, 3},            {ShownRingStone, &Self::IsStone, 4},
    {HeadEssence, &Self::IsEssence},                {ArmorEssence, &Self::IsEssence, 1},
    {WeaponEssence, &Self::IsEssence, 2},           {WingEssence, &Self::IsEssence, 3},
    {RingEssence, &Self::IsEssence, 4},             {"mts", &Self::IsMythicStone},
    {"mps", &Self::IsMagicPowerStone},              {"el", &Self::IsElixir},
    {"point_b", &Self::IsBossPoint},                {"wbs", &Self::IsAnotherPiece},
    {"exp", &Self::IsExp},                          {"pexp", &Self::IsLumenPassExp},
    {"ed14", &Self::IsMiracle, 3},                  {"ee14", &Self::IsMiracle, 4},
};
// clang-format on

} // namespace

// Nothing is drawn here. Fields that a caller sets on the returned icon before its first frame
// still count, which the functions below rely on; a later change needs a call of Refresh.
Self::Icon UI_IconItem::Create(const Icon& res, Parent parent, bool Self::* kind, int value, int index) {
    const Icon icon = Instantiate(res, parent);
    (*icon).*kind = true;
    icon->Value_1 = value;
    icon->StoneIdx = index;
    return icon;
}

Self::Icon UI_IconItem::CreateExp(const Icon& res, Parent parent, int oldLv, int newLv, int oldExp, int newExp) {
    // The old level goes into Value_1, the number that ShowAmount prints. The drawing here reads
    // none of the other three.
    const Icon icon = Create(res, parent, &Self::IsExp, oldLv);
    icon->Value_2 = newLv;
    icon->Value_3 = oldExp;
    icon->Value_4 = newExp;
    return icon;
}

Self::Icon UI_IconItem::CreateCosMaterials(const Icon& res, Parent parent, int mid, int value) {
    const Icon icon = Create(res, parent, &Self::IsCosMaterial, value);
    // The material's id has a field of its own, because the drawing looks the picture up by this
    // id and not through a Face.
    icon->CosMaterialIdx = mid;
    return icon;
}

Self::Icon UI_IconItem::CreateRewards(const Icon& res, Parent parent, const std::string& rtype, int rvalue) {
    // Id and amount come in one number: 120005 splits into material 12 and an amount of 5, so an
    // amount has to stay below 10000.
    if (rtype == "cres") return CreateCosMaterials(res, parent, rvalue / MaterialIdSpan, rvalue % MaterialIdSpan);
    for (const RewardKey& reward : RewardKeys)
        if (reward.Key == rtype) return Create(res, parent, reward.Flag, rvalue, reward.Index);
    // The empty Ref is the only sign of an unknown key, so test it before use.
    return {};
}

void UI_IconItem::Refresh() {
    Icons::Show(TextBingoNum, false);
    Icons::Show(ImageBack, true);
    // The first frame's Refresh would hide a bonus mark set right after creation, so a screen that
    // calls SetValueByMulti that early must also set IsBonus.
    if (!IsBonus) Icons::Show(TextBonus, false);
    if (TextEvent) TextEvent->SetText("");
    // False means that no flag is set or that the kind draws itself. With no flag at all only the
    // resets above take effect.
    if (DrawListedKind()) return;
    if (IsCosMaterial)
        DrawCostumeMaterial();
    else if (IsBingoNum)
        DrawBingoNumber();
}

bool UI_IconItem::DrawListedKind() {
    const Kind* kind = std::begin(Kinds);
    // The order of the table decides: an icon with both IsDia and IsGold is drawn as IsDia.
    while (kind != std::end(Kinds) && !(this->*kind->Flag))
        ++kind;
    // A row without a frame still ends the search, so IsCosMaterial wins over the kinds listed
    // after it, and Refresh goes on to the function that draws it.
    if (kind == std::end(Kinds) || !kind->Frame) return false;

    ImageBack->SetSprite(this->*kind->Frame);
    ShowAmount();
    if (kind->Mark == Mark::Event && TextEvent) TextEvent->SetText(OrvikTrans::Str("이벤트"));
    // JDungeonData may not exist where the icon is shown, hence the test. Only the mark's
    // visibility changes, not its text or the amount. Refresh has hidden the mark before this, so
    // a redraw after the hot time loses it unless IsBonus is set.
    if (kind->Flag == &Self::IsGold && ApplyGoldHotTime && JDungeonData::Instance &&
        JDungeonData::Instance->IsGoldHotTime())
        Icons::Show(TextBonus, true);
    // A stone with StoneIdx 2 gets ImageIconStone_3 and the row ShownWeaponStone. An index that no
    // face lists, such as 7, still gets frame and amount, but picture and tooltip stay as they
    // were.
    for (const Face& face : kind->Faces) {
        if (face.Index != Any && face.Index != StoneIdx) continue;
        ImageIcon->SetSprite(this->*face.Picture);
        // An empty optional is not the same as false: it puts the choice off until the tap, when
        // IsGacha is read.
        const auto onFront = kind->Mark == Mark::TooltipBehind ? std::optional(false) : std::nullopt;
        if (!face.Row.empty()) SetTooltip("item_desc", std::string(face.Row), "t_title", onFront);
    }
    return true;
}

void UI_IconItem::DrawCostumeMaterial() {
    // 509999 is still normal and 510000 is special, as is anything below 500000.
    const bool isNormal =
        CosMaterialIdx >= FirstNormalMaterial && CosMaterialIdx < FirstNormalMaterial + MaterialIdSpan;
    ImageBack->SetSprite(isNormal ? ImageBackCostume_Normal : ImageBackCostume_Special);
    ImageIcon->SetSprite(JPreloader::Instance->GetCostumeMaterialIcon(std::to_string(CosMaterialIdx)));
    // With an amount of zero or less the title keeps the text it had.
    if (Value_1 > 0) ShowAmount();
    // Materials open their tooltip on the front canvas whatever IsGacha says.
    SetTooltip("costume_materials", std::to_string(CosMaterialIdx), "t_name", true);
}

void UI_IconItem::DrawBingoNumber() {
    // Here Value_1 is the number on the ball and not an amount, so it goes into its own label
    // without plus sign or grouping, and picture and title are hidden. No tooltip is set.
    ImageBack->SetSprite(ImageBackBingoNum);
    Icons::Show(ImageIcon, false);
    Icons::Show(TextTitle, false);
    Icons::ShowText(TextBingoNum, std::to_string(Value_1));
}

void UI_IconItem::ShowAmount() {
    TextTitle->SetText(Icons::PlusAmount(Value_1));
}

// Without `onFront` the tooltip opens on the canvas that IsGacha names at the time of the tap.
void UI_IconItem::SetTooltip(std::string table, std::string row, std::string titleColumn, std::optional<bool> onFront) {
    // Refresh may run many times. Without taking the last action off first, one tap would open a
    // tooltip for each redraw. Other listeners on the button stay.
    ButtonClick->OnClick.Remove(tooltip);
    // The strings are copied into the action because the parameters are gone by the time of the
    // tap. The position is read at the tap, so the tooltip follows an icon that has moved.
    tooltip = {this, [=, this] {
                   Icons::Explain(Position() + Icons::TooltipAbove, table, row, titleColumn, onFront.value_or(IsGacha));
               }};
    ButtonClick->OnClick.Add(tooltip);
}

void UI_IconItem::SetValueByMulti(int multi, bool refreshValue) {
    if (refreshValue) {
        // The product is stored, so calls add up: 100 doubled twice becomes 400, while the mark
        // shows only the last factor. Without refreshValue only the mark changes and the amount
        // stays.
        Value_1 *= multi;
        ShowAmount();
    }
    SetValueText(Format("X{0}", multi));
}

void UI_IconItem::SetValueByMulti(float multi, bool refreshValue) {
    if (refreshValue) {
        // The result is rounded to a whole amount: 7 times 1.2 is 8.4 and becomes 8. A float holds
        // whole numbers exactly only up to 16,777,216, so larger amounts can shift by a few units;
        // whole factors take the int overload and avoid this.
        Value_1 = RoundToInt(float(Value_1) * multi);
        ShowAmount();
    }
    SetValueText(Format("X{0}", multi));
}

void UI_IconItem::SetValueText(const std::string& text) {
    // The mark shows at once, but the next Refresh hides it again unless IsBonus is set.
    Icons::ShowText(TextBonus, text);
}

void UI_IconItem::SetCallback(const Action<>& callback) {
    // This takes the tooltip off too, so a tap runs the callback alone. A later Refresh, the one
    // in the first frame included, puts the tooltip back beside the callback for kinds that have
    // one, so the order of the two calls matters.
    ButtonClick->OnClick.RemoveAll();
    ButtonClick->OnClick.Add(callback);
}
