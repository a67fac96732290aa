// The recipe popup of the miracle event. The recipe view lists every recipe of table "event_recipe" with the
// transmutations left, and the bonus recipes with their two possible rewards; the material view lists the player's
// materials, which the miracle page makes clickable to fill one of its slots.
#pragma once

#include "game/player/events/LimitedEvent.h"
#include "game/ui/popups/JPopup.h"

class UI_IconEventMiracleItem;
class UI_Recipe;

class JPopup_MiracleRecipe : public JPopup {
public:
    Ref<UI_Recipe> ResOneRecipe;
    Ref<SceneObject> ContentRecipe, ContentBonusRecipe, ObjRecipes, ObjBonuesRecipes;
    Ref<Text> TextTransRecipe, TextTransSubTitle, TextTransBonusRecipe, TextTransBonusDesc;
    LimitedEvent EventType = LimitedEvent::miracle_drop;
    std::vector<Ref<UI_IconEventMiracleItem>> ListMaterial;
    bool IsExistBonusRecipe = false;
    std::vector<std::string> ListMaterialIds;
    std::vector<int> ListMaterialIndexInDatas;
    // The window of each view: the material view has no recipes to list.
    Vec2 RecipeViewSize{1000, 620}, MaterialViewSize{1000, 330};

    void Init(LimitedEvent eventType, bool isViewRecipe);
    void Refresh(bool isViewRecipe);

protected:
    void OnCreate() override;

private:
    void InitTextTrans();
    void InitButtonCallback();
    void SetListMaterials();
    void AddContentMaterial();
    void AddContentRecipe();
    void ShowBonusArea(bool shown);
};
