/*
 * Puts heroes together from templates and a figure whose look comes from a HeroLoadInfo. MakeHero
 * builds the holder and then calls MakeHeroSpine on it, which can also be used alone for a figure
 * without a JHero. The version for screens loads separate data and has no battle geometry.
 */
#include "game/battle/flow/factories/HeroFactory.h"

#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteMask.h"
#include "engine/templates/Templates.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/factories/CharacterParts.h"
#include "game/battle/flow/factories/HeroLoadInfo.h"
#include "game/figures/SpineRenderer.h"

using namespace CharacterParts;

Ref<JHero> HeroFactory::MakeHero(int hid, const Ref<SceneObject>& parent, bool isEvent) {
    const Ref<SceneObject> holder = SceneObject::Create("hero", parent);
    holder->SetPosition({});
    Instantiate(Templates::Load("Char/Hero/barrier"), holder);
    const Ref<JHero> hero = Instantiate(Templates::Load<JHero>("Char/Hero/hero"), holder);
    hero->Hid = hid;
    // Comes after the templates are in the holder, because MakeHeroSpine searches its children for
    // a mask.
    MakeHeroSpine(ToText(hid), holder, SortingLayer::Default, BattleOrder, isEvent);
    return hero;
}

Ref<Skeleton> HeroFactory::MakeHeroSpine(const std::string& hid, const Ref<SceneObject>& parent,
                                         SortingLayer sortingLayer, int order, bool isEvent) {
    // The event look is the same for each hero, and the table is not consulted for it; otherwise
    // an unknown id throws.
    const Ref<HeroLoadInfo> info = HeroLoadInfo::Load(isEvent ? "Char/Hero/event_hero" : Row("hero", hid).Text("res"));
    const Ref<Skeleton> figure = MakeFigure(*info, parent, order);
    figure->Layer = sortingLayer;
    figure->GetComponent<SpineRenderer>()->equippables = info->equippables;
    // Fits the mask's range to the figure, if there is one: with an order of 10 it reaches from 0
    // to 11, just past the figure.
    if (const Ref<SpriteMask> mask = parent->FindInChildren<SpriteMask>()) {
        mask->CustomRange = true;
        mask->FrontLayer = mask->BackLayer = sortingLayer;
        mask->FrontOrder = order + 1;
        mask->BackOrder = 0;
    }
    return figure;
}

Ref<Skeleton> HeroFactory::MakeHeroSpineForUI(const std::string& hid, const Ref<SceneObject>& parent, float scale) {
    // The screen's data lies beside that of the battle, under the same path with "_ui" added.
    const Ref<HeroLoadInfo> info = HeroLoadInfo::Load(Format("{0}_ui", Row("hero", hid).Text("res")));
    const Ref<Skeleton> preview = MakePreview(info->asset, parent);
    // The caller's scale applies here, not ScaleInGame.
    preview->Object().SetLocalScale({scale, scale, 1});
    const Ref<SpineRenderer> renderer = preview->GetComponent<SpineRenderer>();
    renderer->equippables = info->equippables;
    renderer->LockRotation = true;
    renderer->IsUI = true;
    return preview;
}
