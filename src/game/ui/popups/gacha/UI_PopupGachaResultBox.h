// The panel that the gacha result popup shows over itself for one result: an equipment item with its grade, skill and
// options, or a pet with its rank, figure, piece gauge, power and option lines.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "engine/frame/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

class Image;
class Skeleton;
class Text;
class UI_Gauge;
struct EquipData;
struct Pet;

class UI_PopupGachaResultBox : public Component {
public:
    std::vector<Ref<SceneObject>> ObjGrade, ObjGradeParticle;
    Ref<Image> ImageGradeBg;
    std::vector<Sprite> SpriteGradeBg;
    Ref<Text> TextTransSettingTitle, TextTransPassiveTitle;

    Ref<SceneObject> OptionEquip;
    Ref<Image> ImageEquipIcon;
    Ref<Text> TextItemNameInfo, TextMainOption, TextMainSkill, TextLegendOption, TextLucky;
    Ref<SceneObject> ObjMainSkill, ObjLegendOption, ObjBonusSkill;
    std::vector<Ref<SceneObject>> ObjSubOptions, ObjSetOptions;
    std::vector<Ref<Text>> TextSubOptions, TextSetOptions;

    Ref<SceneObject> OptionPet, TransPetSlot, BonusMagicStoneObj;
    Ref<Image> ImageRare_Pet;
    Ref<Text> TextItemNameInfo_Pet, TextMainSkillValue_Pet, TextAddPiece, TextBonusMagicStone_Pet;
    std::vector<Ref<Text>> TextSettingEffect_Pet, TextSetOptions_Pet;
    Ref<UI_Gauge> gaugePiece;
    Sprite SpriteGaugeFull, SpriteGaugeNotFull;

    OrderedMap<int, Ref<Skeleton>> DicPetAnims;

    void ShowItemInfo(const Shared<EquipData>& data);
    // `count`: the pieces right after the gain; `getExp`: the gain; the bonus shows after 2 s when `isShow`.
    void ShowPetDataInfo(const Shared<Pet>& data, int count, int bonusCount, int getExp, bool isShow);
    void ShowGradeObject(int grade);
    void SetGauge(const Shared<Pet>& data, int Rare, int exp, int getExp, int addValue);
    void MakePetSpine(int petId);
    void ShowBonusMaginStone(int count, float delay);

protected:
    void OnCreate() override;
    void OnHide() override;

private:
    Routine ShowBonus(int count, float delay);
    void ShowMainSkill(int grade, int mainSkill);
    void ShowOptions(const EquipData& data, int set);
};
