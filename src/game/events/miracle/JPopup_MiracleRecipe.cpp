/*
 * Lays out one popup with two views: the recipes of a transmutation event, or just the materials
 * the player owns. Init runs the whole setup: it fixes the event, pairs material slots with the
 * player's values, adds a line per matching row of event_recipe, and ends in Refresh, which sizes
 * the popup and shows the parts of the chosen view. Bonus recipes have an area of their own, which
 * appears only if AddContentRecipe has met one.
 */
#include "game/events/miracle/JPopup_MiracleRecipe.h"

#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/miracle/UI_IconEventMiracleItem.h"
#include "game/events/miracle/UI_Recipe.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"

COMPONENT(JPopup_MiracleRecipe, JPopup, ResOneRecipe, ContentRecipe, ContentBonusRecipe, ObjRecipes,
          OPTIONAL(ObjBonuesRecipes), OPTIONAL(TextTransRecipe), OPTIONAL(TextTransSubTitle),
          OPTIONAL(TextTransBonusRecipe), OPTIONAL(TextTransBonusDesc), EventType, ListMaterial, RecipeViewSize,
          MaterialViewSize)

namespace {

constexpr int TransmutationsRecord = 3;

struct Material {
    const char* Key;
    // A place in the event's ValueKeys list, not an amount: miracle_stone is counted under the key
    // at place 5.
    int ValueKey;
};
constexpr Material MiracleMaterials[] = {
    {"cerberus_1", 0}, {"cerberus_2", 1}, {"cerberus_3", 2}, {"miracle_stone", 5}, {"doran_stone", 6}};

// Both overloads pass over a null reference, so optional template parts need no check at each
// call.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(const Ref<Text>& text, bool shown) {
    if (text) text->Object().SetActive(shown);
}

} // namespace

// The back key is this popup's own layer's, which closes it in either view: the base popup's layer would press the
// close button only while it shows, and the material view hides it.
void JPopup_MiracleRecipe::OnCreate() {
    JPopup::OnCreate();
    HoldOwnBackKey("mircle_popup", {this, [this] {
                                        if (ButtonClose) ButtonClose->OnClick();
                                    }});
}

void JPopup_MiracleRecipe::Init(LimitedEvent eventType, bool isViewRecipe) {
    // Set first because the material and recipe steps read it. The material lists must stand
    // before their icons are filled, and the recipes before Refresh, which asks whether a bonus
    // one exists. Lines and handlers are added without removing earlier ones, so one call per
    // popup is expected.
    EventType = eventType;
    InitTextTrans();
    InitButtonCallback();
    SetListMaterials();
    AddContentMaterial();
    AddContentRecipe();
    Refresh(isViewRecipe);
}

void JPopup_MiracleRecipe::InitTextTrans() {
    if (TextTitle) TextTitle->SetText(OrvikTrans::Str("연성 정보"));
    if (TextTransSubTitle) TextTransSubTitle->SetText(OrvikTrans::Str("보유 재료"));
    if (TextContents)
        TextContents->SetText(OrvikTrans::Str("연성을 시도하면 낮은 확률로 기적의 돌과 도란 인형을 얻을 수 있습니다"));
    if (TextTransRecipe) TextTransRecipe->SetText(OrvikTrans::Str("조합 정보"));
    if (TextTransBonusRecipe) TextTransBonusRecipe->SetText(OrvikTrans::Str("보너스 조합 정보"));
    if (TextTransBonusDesc)
        TextTransBonusDesc->SetText(
            OrvikTrans::Str("마법석과 영혼석을 모두 연성한 후에, 기적의 돌 또는 도란 인형을 연성할 수 있습니다."));
}

void JPopup_MiracleRecipe::InitButtonCallback() {
    // Closing only hides the popup, so its lines and lists remain.
    if (ButtonClose) ButtonClose->OnClick.Add({this, [this] { Object().SetActive(false); }});
}

void JPopup_MiracleRecipe::SetListMaterials() {
    ListMaterialIds.clear();
    ListMaterialIndexInDatas.clear();
    // For any other event both lists stay empty, and AddContentMaterial then hides every slot.
    if (EventType != LimitedEvent::miracle_drop) return;
    for (const Material& material : MiracleMaterials) {
        // The two lists grow together, so entry i of one belongs to entry i of the other.
        ListMaterialIds.push_back(material.Key);
        ListMaterialIndexInDatas.push_back(material.ValueKey);
    }
}

void JPopup_MiracleRecipe::AddContentMaterial() {
    const LimitedEventData& events = *LimitedEventData::Instance;
    const std::vector<std::string>* keys = events.ValueKeys.TryGet(EventType);
    for (int i = 0; i < Count(ListMaterial); ++i) {
        const Ref<UI_IconEventMiracleItem>& icon = ListMaterial[i];
        if (!icon) continue;
        // The template may have more slots than there are materials: with 5 materials, a sixth
        // slot is hidden.
        if (i >= Count(ListMaterialIds)) {
            icon->Object().SetActive(false);
            continue;
        }
        const int place = ListMaterialIndexInDatas[i];
        // A missing key list or a place past its end counts as none owned.
        const int owned = keys && place < Count(*keys) ? events.GetValueAsInt((*keys)[place]) : 0;
        icon->SetItemData(0, ListMaterialIds[i], owned, EventType);
        icon->RefreshItemNumber(0, true, 0, false);
    }
}

void JPopup_MiracleRecipe::AddContentRecipe() {
    const std::string kind = EnumName(EventType);
    for (const TableRow& row : Tables::Get("event_recipe")) {
        if (row["type"] != kind) continue;
        // An "x" in reward_2 marks an ordinary recipe; anything else there is a second reward and
        // makes the row a bonus recipe.
        const bool bonus = row["reward_2"] != "x";
        // Once set, the flag stays set, so an ordinary row after a bonus row does not clear it.
        IsExistBonusRecipe = IsExistBonusRecipe || bonus;
        const Ref<UI_Recipe> line = Instantiate(ResOneRecipe, bonus ? ContentBonusRecipe : ContentRecipe);
        // The columns count from 1, so slot 0 reads material_1 and value_1. A line with fewer than
        // two slots fills those it has.
        for (int m = 0; m < 2 && m < Count(line->ListIconMaterials); ++m) {
            const std::string column = ToText(m + 1);
            line->ListIconMaterials[m]->SetItemData(0, row["material_" + column], row.Int("value_" + column),
                                                    EventType);
        }
        line->IconReward1->IsMaterial = bonus;
        line->IconReward1->SetItemData(row.Int("reward_value_1"), row["reward_1"], row.Int("reward_value_1"),
                                       EventType);
        if (bonus) {
            Show(line->TextTransLeftNum, false);
            if (line->IconReward2) {
                line->IconReward2->IsMaterial = true;
                line->IconReward2->SetItemData(row.Int("reward_value_2"), row["reward_2"], row.Int("reward_value_2"),
                                               EventType);
                line->IconReward2->Object().SetActive(true);
            }
            // A bonus line shows no remaining count, so the lookup of the limit is skipped.
            continue;
        }
        if (line->IconReward2) line->IconReward2->Object().SetActive(false);
        if (!line->TextTransLeftNum) continue;
        const std::string rid = ToText(row.Int("reward_index"));
        // The limit is not taken from event_recipe but from the event's reward data, found by
        // reward_index. A missing entry or an unreadable limit counts as 0.
        const EventRows* recipes = LimitedEventData::Instance->EventGachaRewardDatas.TryGet(kind);
        const EventRow* recipe = recipes ? recipes->TryGet(rid) : nullptr;
        const int limit = recipe ? TryParseInt(recipe->GetOr("limit")).value_or(0) : 0;
        const int done = LimitedEventData::Instance->GetValueAsRewardGetCount(EventType, rid, TransmutationsRecord);
        Show(line->TextTransLeftNum, true);
        // With a limit of 10 and 3 done, the line shows 7.
        line->TextTransLeftNum->SetText(OrvikTrans::Str("남은 연성 횟수 : {0}", limit - done));
    }
    ShowBonusArea(IsExistBonusRecipe);
}

void JPopup_MiracleRecipe::ShowBonusArea(bool shown) {
    // ContentBonusRecipe is not among these parts, so Refresh switches it separately.
    Show(ObjBonuesRecipes, shown);
    Show(TextTransBonusRecipe, shown);
    Show(TextTransBonusDesc, shown);
}

void JPopup_MiracleRecipe::Refresh(bool isViewRecipe) {
    SetPopupSize(isViewRecipe ? RecipeViewSize : MaterialViewSize);
    Show(TextContents, isViewRecipe);
    Show(ObjRecipes, isViewRecipe);
    Show(ContentRecipe, isViewRecipe);
    if (ButtonClose) ButtonClose->Object().SetActive(isViewRecipe);
    // Needs both the recipe view and at least one bonus line; otherwise the headings would stand
    // over an empty area or show up in the material view.
    ShowBonusArea(isViewRecipe && IsExistBonusRecipe);
    Show(ContentBonusRecipe, isViewRecipe && IsExistBonusRecipe);
    for (const Ref<UI_IconEventMiracleItem>& icon : ListMaterial) {
        if (!icon) continue;
        // The material icons only display amounts here. Handlers they have gathered so far are
        // removed, so pressing an icon runs none of them.
        if (icon->ButtonItemDesc) icon->ButtonItemDesc->OnClick.RemoveAll();
        if (icon->ButtonGetReward) icon->ButtonGetReward->OnClick.RemoveAll();
    }
}
