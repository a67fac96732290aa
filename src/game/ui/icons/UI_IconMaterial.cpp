/*
 * Draws one material from a single index, MaterialIdx, which picks both a title and a picture. The
 * titles stand in a fixed table, while the pictures are joined from three sprite lists and three
 * single sprites. Both follow the same order, so the lists' lengths decide whether the two agree.
 * MaterialIdx, Value and ShowTitle have to be set before OnStart, which draws them once.
 */
#include "game/ui/icons/UI_IconMaterial.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/icons/IconParts.h"

COMPONENT(UI_IconMaterial, Component, ListSpriteStone, ListSpriteEssence, ListSpriteCostumeMaterials, SpriteSoulStone,
          SpriteMagicPowerStone, SpriteElixir, ButtonIcon, ImageStoneIcon, TextTransTitle, TextValue)

namespace {

constexpr std::string_view Titles[] = {
    "투구 마법석",
    "방어구 마법석",
    "무기 마법석",
    "날개 마법석",
    "액세서리 마법석",
    "투구 정수",
    "방어구 정수",
    "무기 정수",
    "날개 정수",
    "액세서리 정수",
    "견습생 주문서",
    "메두사 주문서",
    "용기사 주문서",
    "세라핌 주문서",
    "데몬헌터 주문서",
    "페어리 퀸 주문서",
    "리틀 프린세스 주문서",
    "전투 인형 주문서",
    "곤충왕 주문서",
    "메이드 주문서",
    "검은 매혹 주문서",
    "가혹한 징벌 주문서",
    "파멸천사 주문서",
    "요정왕 주문서",
    "타락한 절망 주문서",
    "천상 주문서",
    "탐험가 주문서",
    "화룡 주문서",
    "고대 용기사 주문서",
    "거룩한 수호자 주문서",
    "영혼석",
    "마력석",
    "엘릭서",
};
constexpr int FallbackTitle = 4;

} // namespace

void UI_IconMaterial::OnStart() {
    InitTrans();
    TextValue->SetText(ToText(Value));
    SetSprite();
}

void UI_IconMaterial::InitTrans() {
    // The table has 33 titles, so 0 to 32 are known; -1 or 33 gets the title at FallbackTitle.
    const bool isKnown = MaterialIdx >= 0 && MaterialIdx < std::ssize(Titles);
    TextTransTitle->SetText(OrvikTrans::Str(Titles[isKnown ? MaterialIdx : FallbackTitle]));
    Icons::Show(TextTransTitle, ShowTitle);
}

void UI_IconMaterial::SetSprite() {
    // This is a copy, so the appends leave the component's own list alone. With lists of 5, 5 and
    // 20 sprites, SpriteSoulStone lands at 30, where its title stands.
    std::vector<Sprite> all = ListSpriteStone;
    all.insert(all.end(), ListSpriteEssence.begin(), ListSpriteEssence.end());
    all.insert(all.end(), ListSpriteCostumeMaterials.begin(), ListSpriteCostumeMaterials.end());
    all.insert(all.end(), {SpriteSoulStone, SpriteMagicPowerStone, SpriteElixir});
    // An index out of range leaves the image as it was.
    if (MaterialIdx >= 0 && MaterialIdx < std::ssize(all)) ImageStoneIcon->SetSprite(all[MaterialIdx]);
}

void UI_IconMaterial::SetDisable() {
    Icons::Disable(*ButtonIcon, {TextTransTitle, TextValue, ImageStoneIcon});
}
