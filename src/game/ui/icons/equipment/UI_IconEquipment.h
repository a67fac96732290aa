// The icon of one piece of equipment: an owned item, or a virtual one that previews a reward.
#pragma once

#include "game/ui/icons/CollectibleIcon.h"

struct EquipData;

class UI_IconEquipment : public GradedIcon {
public:
    std::vector<Sprite> ListImageStars; // by awakening count
    Ref<Image> ImageStar;
    Ref<Text> TextLucky;
    // The description box of a draw's result.
    Ref<SceneObject> ObjDesc;
    Ref<Text> TextMainOption;
    std::vector<Ref<SceneObject>> ObjSubOptions;
    std::vector<Ref<Text>> TextSubOptions;

    int Eid = 0;
    Shared<EquipData> VirtualData;

    static Ref<UI_IconEquipment> Create(const Ref<UI_IconEquipment>& res, const std::string& id,
                                        const Ref<SceneObject>& parent);
    // Makes nothing for an unknown kind.
    static Ref<UI_IconEquipment> Create(const Ref<UI_IconEquipment>& res, int eid, int grade,
                                        const Ref<SceneObject>& parent);
    // The icons among the children of `container`, in their order; none for a null container.
    static std::vector<Ref<UI_IconEquipment>> Under(const Ref<SceneObject>& container);

    void Refresh() override;
    void Refresh(const Shared<EquipData>& data);
    // Frame, star, picture, name and level, without the marks.
    void SetCommons(const Shared<EquipData>& data);
    void RefreshImageByVirtual();
    // Shows the options in the description box, or else on a tap.
    void SetDesc(bool alwaysOpen);
    void RemoveNewState();
    void SetCallback(const Action<Ref<UI_IconEquipment>>& callback);

private:
    void ShowAsDrawn(const Shared<EquipData>& data);
    void ShowPartOf(const EquipData& data);
    void ShowStar(const EquipData& data);
    void ShowEffectiveLevel(const EquipData& data);
};
