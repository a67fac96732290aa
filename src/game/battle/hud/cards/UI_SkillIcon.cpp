/*
 * Fills a skill's icon or card from the "skill" table and keeps it usable afterwards. Init reads
 * the row into the type flags and the description, then hands over to FillCard for the large
 * layout or to FillIcon for the small one. A large card starts on its front through ShowSide,
 * which runs again at each tap on the two side buttons; turning to the details also fills the two
 * holders through ApplyCustom. These later calls read Sid, the flags and the description, so Init
 * has to run before a card is turned or its level redrawn.
 */
#include "game/battle/hud/cards/UI_SkillIcon.h"

#include "base/math/Numeric.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/skills/Skills.h"
#include "game/battle/skills/SpecialSkillTraits.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/widgets/UI_Infomation.h"

COMPONENT(UI_SkillIcon, Component, IsBigUI, IsCard, DurationDisAppear, ButtonSkill, OPTIONAL(ButtonDetail),
          OPTIONAL(ButtonSummary), ImageSkill, OPTIONAL(ImageCheck), OPTIONAL(ImageSkillLevel), OPTIONAL(ImageCard),
          TextSkill, OPTIONAL(TextLevelTitle), TextLevel, OPTIONAL(TextContents), OPTIONAL(TextContentsValue),
          OPTIONAL(TextDetail), OPTIONAL(TextTime), OPTIONAL(ObjectTextLevel), OPTIONAL(ObjLock), OPTIONAL(ObjLv),
          OPTIONAL(Infomation), ImageAttribute, ObjLevelBacks, SpriteSkillLevelBoxs, SpriteBackLock, SpriteBackNormal,
          SpriteBackSpecial, SpriteBackExtra, SpriteBackComSub, OPTIONAL(ObjCustom_1), OPTIONAL(ObjCustom_2),
          OPTIONAL(ImageCustom_1), OPTIONAL(ImageCustom_2), OPTIONAL(ButtonCustom_1), OPTIONAL(ButtonCustom_2),
          OPTIONAL(Mover))

using Hud::Show;

namespace {

constexpr std::string_view PotionReinforceSid = "7732";
constexpr int MostPotionReinforcements = 10;
constexpr Color LockedTint{0.45f, 0.45f, 0.45f, 0.75f};

std::string Cell(const std::string& sid, std::string_view column) {
    return Tables::GetAsString("skill", sid, column);
}

std::string TextOf(const std::string& sid, std::string_view column) {
    return OrvikTrans::ConvertStr(Cell(sid, column));
}

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The infinite dungeon cuts the vampire's healing to a tenth, except on its arcade board.
bool IsCutToTenths(const std::string& sid) {
    // InfiniteData is asked only once a battle is known to be of the infinite type.
    return BattleDataMgr::Instance && CurrentBattleType() == BattleType::infinite &&
           !InfiniteData::Instance->IsArcadeMode && Cell(sid, "action") == "vampire";
}

// A value in tenths. The card's own description writes the first value with two decimals; a level redrawn later writes
// each with one.
std::string Tenths(const std::string& sid, const std::string& field, int level, bool first, bool redrawn) {
    // The table holds whole units here, so a stored 25 reads 2.50 as the first value of a fresh
    // description, and 2.5 in the other places or after a redraw.
    return ToText(Tables::GetAsFloatSkill(sid, field, level) * 0.1f, first && !redrawn ? "N2" : "N1");
}

// Puts value_1 to value_4 into the translated description, in that order. Below level 1 there is
// no level to read, so the values are "0"; the cut healing shows its level 1 figures instead.
std::string Described(const std::string& sid, int level, bool redrawn = false) {
    std::vector<std::string> values;
    for (int i = 1; i <= 4; ++i) {
        const std::string field = Format("value_{0}", i);
        if (IsCutToTenths(sid))
            values.push_back(Tenths(sid, field, Max(level, 1), i == 1, redrawn));
        else
            values.push_back(level < 1 ? "0" : Tables::GetAsStringSkill(sid, field, level));
    }
    return FormatList(TextOf(sid, "t_desc"), values);
}

// One of the two small slots on a card's detail side: its object, its picture and the button that
// explains it. It only refers to parts that the card owns, so ApplyCustom can build it anew on
// each call.
struct Holder {
    Ref<SceneObject> Object;
    Ref<Image> Picture;
    Ref<Button> Tap;

    void Fill(Sprite sprite, const std::string& title, const std::string& help) const {
        Object->SetActive(true);
        Picture->SetSprite(sprite);
        // The texts are copied into the handler, because the tap comes long after this call has
        // returned.
        const auto explain = [place = Object, title, help] {
            UI_PopupHelp::Instance->Show(true, place->Position() - Vec3(0, 1), title, help);
        };
        // A slot is filled again each time the card is turned, and without this the handlers would
        // pile up and open the popup several times.
        Tap->OnClick.RemoveAll();
        Tap->OnClick.Add({Object, explain});
    }

    // A source is described at level 1, whatever level the player has it at.
    void ShowSource(const std::string& sid) const {
        Fill(Sprite::Load(Cell(sid, "icon_res")), TextOf(sid, "t_name"), Described(sid, 1));
    }

    void ShowTrait(const std::string& sid, int trait) const {
        // Trait 0 means that none was chosen, and its slot is hidden rather than left with an
        // older picture.
        if (trait < 1) return Object->SetActive(false);
        Fill(SpecialSkillTraits::GetSpecialSkillCustomSprite(sid, trait),
             SpecialSkillTraits::GetSpecialSkillCustomTitle(sid, trait),
             SpecialSkillTraits::GetSpecialSkillCustomDesc(sid, trait));
    }
};

} // namespace

void UI_SkillIcon::Init(const std::string& sid, int lv, bool showNextLevel, bool isSupporter, bool) {
    // The member CanvasGroup hides the class of that name in here, hence `class`. The component is
    // looked up before one is added, so a second Init reuses it.
    CanvasGroup = GetComponent<class CanvasGroup>();
    if (!CanvasGroup) CanvasGroup = Object().AddComponent<class CanvasGroup>();
    // `level` is the level on offer and may lie one above the highest; Lv keeps the current one,
    // capped. With a highest level of 5, lv 5 and showNextLevel give level 6 and Lv 5.
    const int maxLevel = Skills::GetMaxLevel(sid), level = lv + (showNextLevel ? 1 : 0);
    const std::string type = Cell(sid, "type");
    Sid = sid;
    Lv = Min(lv, maxLevel);
    IsSpecial = type == "special";
    IsExtra = type == "extra";
    IsSub = type == "sub";
    IsComSub = type == "com_sub";
    IsVolatile = Tables::GetAsInt("skill", sid, "once_in_stage") != 0;
    // Special and extra skills are never locked this way, which CardPicture relies on when it
    // tests them before the lock.
    isLockedCard = isSupporter && level > maxLevel && !IsSpecial && !IsExtra;
    description = Described(sid, level);

    Show(ObjCustom_1, false);
    Show(ObjCustom_2, false);
    Show(ImageCheck, false);
    Show(ObjLv, !Skills::IsSubNoLevelSkill(sid));
    Show(ObjectTextLevel, !IsExtra);
    JPreloader& pictures = *JPreloader::Instance;
    ImageSkill->SetSprite(IsCard ? pictures.GetSkillIconNew(Cell(sid, "icon_res_new"))
                                 : pictures.GetSkillIcon(Cell(sid, "icon_res")));
    TextSkill->SetText(TextOf(sid, "t_name"));
    // Both ways of filling read Sid, the flags and the description, so they come after those are
    // set.
    if (IsBigUI)
        FillCard(Min(level, maxLevel), maxLevel);
    else
        FillIcon(level, maxLevel, showNextLevel);
    ShowAttributeAndTimer(IsSpecial, level, sid);
    if (Infomation) Infomation->Init(TextOf(sid, "t_name"), description);
}

// Takes a level already capped by Init, so the highest level is recognised by equality.
void UI_SkillIcon::FillCard(int level, int maxLevel) {
    ShowSide(false);
    // ShowSide has just made this label visible with the rest of the front, so it has to be
    // emptied and hidden afterwards.
    SetContentsValue(level, false);
    if (isLockedCard) SetDisable();
    for (const bool isDetail : {false, true}) {
        const Ref<Button>& button = isDetail ? ButtonDetail : ButtonSummary;
        if (!button) continue;
        // Init may run again on the same card, and a tap must not turn it once per Init.
        button->OnClick.RemoveAll();
        button->OnClick.Add({this, [this, isDetail] { ShowSide(isDetail); }});
    }

    Write(TextLevelTitle, OrvikTrans::Str("레벨"));
    // The highest level is written as a word, in a smaller font than the number.
    TextLevel->SetFontSize(level == maxLevel ? 20 : 26);
    TextLevel->SetText(IsExtra ? "" : level == maxLevel ? OrvikTrans::Str("최대") : ToText(level));
    // Level 3 lights the back at index 2. Level 0 and extra skills light none.
    for (int i = 0; i < Count(ObjLevelBacks); ++i)
        Show(ObjLevelBacks[i], !IsExtra && level == i + 1);
}

void UI_SkillIcon::FillIcon(int level, int maxLevel, bool showNextLevel) {
    TextLevel->SetText(IsExtra         ? ""
                       : showNextLevel ? Format("{0}{1}->{2}", OrvikTrans::Str("Lv."), level, level + 1)
                                       : ToText(level));
    // The comparison serves as the index: 0 below the highest level, 1 at it.
    if (ImageSkillLevel && !showNextLevel) ImageSkillLevel->SetSprite(At(SpriteSkillLevelBoxs, level == maxLevel));
    if (IsExtra) Show(ObjLv, false);

    if (Sid != PotionReinforceSid || !TextContentsValue) return;
    // In a battle the count comes from GameMgr, and outside one from the dungeon data. The label
    // stops at the cap, so 13 shows as "+10".
    const int count = GameMgr::Instance ? GameMgr::Instance->Potionreinforce : JDungeonData::Instance->PR;
    Show(TextContentsValue);
    TextContentsValue->SetText(Format("+{0}", Min(count, MostPotionReinforcements)));
}

// Sets every part that differs between the sides, so it can be called for either side in any
// order.
void UI_SkillIcon::ShowSide(bool isDetail) {
    ImageCard->SetSprite(CardPicture(isDetail));
    Write(TextContents, isDetail ? "" : TextOf(Sid, "t_summary"));
    Write(TextDetail, isDetail ? description : "");
    Show(ButtonDetail, !isDetail);
    Show(ButtonSummary, isDetail);
    Show(TextTime, isDetail && IsSpecial);
    for (const Ref<Text>& label : {TextLevel, TextLevelTitle, TextContentsValue})
        Show(label, !isDetail);
    // Both slots are cleared first, because ApplyCustom touches them only for combined and special
    // skills.
    Show(ObjCustom_1, false);
    Show(ObjCustom_2, false);
    // Without account data the level counts as 0, which leaves a special skill's slots hidden.
    if (isDetail) ApplyCustom(JSkillData::Instance ? JSkillData::Instance->GetLevel(Sid, true) : 0);
}

// The detail side takes a preloaded frame by name, and the front one of the template's own
// sprites. The lock shows on the front alone.
Sprite UI_SkillIcon::CardPicture(bool isDetail) const {
    if (isDetail)
        return JPreloader::Instance->GetSkillIcon(IsSpecial  ? "skill_frame_special_back"
                                                  : IsExtra  ? "skill_frame_extra_back"
                                                  : IsComSub ? "skill_frame_combine_back"
                                                             : "skill_frame_normal_back");
    if (IsSpecial) return SpriteBackSpecial;
    if (IsExtra) return SpriteBackExtra;
    if (isLockedCard) return SpriteBackLock;
    return IsComSub ? SpriteBackComSub : SpriteBackNormal;
}

// Redraws from Lv as it stands, so a caller changes Lv first. On a large card the full description
// replaces the summary that ShowSide wrote.
void UI_SkillIcon::RefreshLv() {
    TextLevel->SetText(OrvikTrans::Str("Lv.") + ToText(Lv));
    if (IsBigUI) Write(TextContents, Lv < 1 ? "" : Described(Sid, Min(Lv, Skills::GetMaxLevel(Sid)), true));
}

// A template without a lock object ignores the call altogether: neither the level nor the tint
// changes.
void UI_SkillIcon::SetLock(bool locked) {
    if (!ObjLock) return;
    Show(ObjLock, locked);
    Show(TextLevel, !locked);
    ImageSkill->Color = locked ? LockedTint : Color::White;
}

void UI_SkillIcon::SetDisable() {
    ButtonSkill->Interactable = false;
}

void UI_SkillIcon::SetContentsValue(int, bool) {
    Show(TextContentsValue, false);
    Write(TextContentsValue, "");
}

void UI_SkillIcon::ShowAttributeAndTimer(bool isShow, int lv, const std::string& sid) {
    constexpr std::string_view Elements[] = {"fire", "ice", "light", "wind"};
    int element = 0;
    // The search ends at the matching element or one past the last: "light" gives 2, and an
    // unlisted attribute gives 4, the fifth picture. With isShow false it never starts, and the
    // loop below hides them all.
    while (isShow && element < Count(Elements) && Elements[element] != Cell(sid, "attr"))
        ++element;
    // The entry after the four elements stands for any other.
    for (int i = 0; i < Count(ImageAttribute); ++i)
        Show(ImageAttribute[i], isShow && i == element);

    // The time is written here but stays hidden; ShowSide reveals it on the detail side of a
    // special skill.
    Show(TextTime, false);
    if (isShow && TextTime)
        TextTime->SetText(
            OrvikTrans::Str("{0}초", Tables::GetAsFloatSkillAction(Cell(sid, "action"), "value_2", Max(lv, 1))));
}

void UI_SkillIcon::ApplyCustom(int lv) {
    if (!ObjCustom_1 || !ObjCustom_2) return;
    const Holder first{ObjCustom_1, ImageCustom_1, ButtonCustom_1}, second{ObjCustom_2, ImageCustom_2, ButtonCustom_2};
    if (IsComSub) {
        first.ShowSource(Cell(Sid, "condition_1"));
        second.ShowSource(Cell(Sid, "condition_2"));
    } else if (IsSpecial) {
        // The traits are decimal digits of the stored level: the hundreds for the first slot, the
        // thousands for the second. 2304 gives 304 / 100 = 3 and 2304 / 1000 = 2.
        first.ShowTrait(Sid, lv % 1000 / 100);
        second.ShowTrait(Sid, lv % 10000 / 1000);
    }
}

void UI_SkillIcon::TryDestroy() {
    StartRoutine(Hud::FadeAndDestroy(Object(), DurationDisAppear));
}

void UI_SkillIcon::OnUpdate() {
    if (!ParentPopup || !ParentPopup->ValueBForChilds || !Input::WasButtonPressed(JoystickKeyName)) return;
    // Cleared before the click, so that a name assigned by a click handler survives.
    JoystickKeyName.clear();
    ButtonSkill->OnClick();
}
