// The icon of a pet: in the inventory, with its level and the pieces gathered; as a draw's result; or as some pieces
// among rewards. Pets have no new mark.
#pragma once

#include "game/ui/icons/CollectibleIcon.h"

class ImageToggleGroup;
class UI_Gauge;
struct Pet;

class UI_IconPet : public CollectibleIcon {
public:
    Sprite ImageIconRare_1, ImageIconRare_2, ImageIconRare_3, ImageIconRare_4, ImageIconRare_5;
    Sprite ImageRare_1, ImageRare_2, ImageRare_3, ImageRare_4, ImageRare_5;
    Sprite SpriteGaugeFull, SpriteGaugeNotFull;
    Ref<Image> ImageRare;
    Ref<ImageToggleGroup> ImageAttribute;
    Ref<UI_Gauge> gaugePiece;
    Ref<Text> TextPiece;
    Ref<SceneObject> InteractableObj;

    int Eid = 0;
    int Rare = 0;
    Shared<Pet> VirtualData;
    bool Own = false;
    bool IsEnableUpgrade = false;
    bool IsBonus = false;
    // The look of pieces.
    bool IsSingleDropped = false, IsMultiPiece = false, IsPlusText = true, WithPetName = true;
    int CountPiece = 0;

    // Both make nothing for an unknown pet. `value` is the pieces held after a draw, `getValue` those that it gave.
    static Ref<UI_IconPet> Create(const Ref<UI_IconPet>& res, const std::string& id, const Ref<SceneObject>& parent,
                                  int value, int getValue);
    static Ref<UI_IconPet> CreateSingleDropped(const Ref<UI_IconPet>& res, const std::string& puid,
                                               const Ref<SceneObject>& parent, bool isMultiPiece, int value,
                                               bool withPetName);

    void Refresh() override;
    void Refresh(const Shared<Pet>& data);
    void SetGauge(int addValue, bool isShow);
    void SetActiveGauage(bool isShown);
    void SetLockActive(bool active);
    void RemoveNewState();
    void SetDisable() override;
    void SetInteractable(bool interactable);
    void SetValueByMulti(int multi);
    void SetCallback(const Action<Ref<UI_IconPet>>& callback);

private:
    void OnCreate() override;
    void ShowTableData(int puid);
    void ShowPieces();
};
