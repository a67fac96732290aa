/*
 * Dresses a figure of the player's main hero in the parts of the given costumes and leaves it in
 * the slot.
 */
#include "game/ui/popups/CostumePreview.h"

#include "engine/animation/Skeleton.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/figures/SpineRenderer.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/profile/JUser.h"

void MakeCostumePreview(const Ref<SceneObject>& slot, const std::vector<int>& costumeCodes, float scale) {
    SceneObject& figure = HeroFactory::MakeHeroSpineForUI(std::to_string(JUser::MainHeroId), slot, 1)->Object();
    // The negative width mirrors the figure.
    figure.SetLocalScale({-scale, scale, 1});

    const Ref<SpineRenderer> renderer = figure.GetComponent<SpineRenderer>();
    const std::vector<int> parts = CostumeData::GetPartsIdList(costumeCodes);
    renderer->IsUI = false;
    renderer->UpdateCachedRemappedAttachment(true, parts);
    renderer->EquipAll(parts);
    // JPopup::FadeIn switches on the figures beneath the popup, this one included, when its fade
    // ends.
    figure.SetActive(false);
}
