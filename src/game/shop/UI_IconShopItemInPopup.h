// The small picture of a product inside a purchase confirmation: its icon, its name and, for currency packs, the
// amount in the currency's colour. Made under the UI root and moved into the popup's first slot.
#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "engine/scene/Component.h"

class Image;
class Text;
class UI_Package;

class UI_IconShopItemInPopup : public Component {
public:
    int Pid = 0;
    bool IsPackage = false;
    bool IsPanel = false;
    Ref<Text> TextTransTitle, TextValue;
    Ref<SceneObject> ImageGroup;
    Ref<Image> ImageItem;
    Color ColorDia, ColorGold, ColorEnergy, ColorNormal;

    static Ref<UI_IconShopItemInPopup> CreateItem(int pid, const Ref<UI_IconShopItemInPopup>& res, SceneObject& parent);
    static Ref<UI_IconShopItemInPopup> CreateItem(int pid, Vec2 size, bool withName,
                                                  const Ref<UI_IconShopItemInPopup>& res, SceneObject& parent);
    void SetPackageIcon(const Ref<UI_Package>& uiPakage);

private:
    void OnStart() override;
    void InitTitle();
    void InitIcon();
};
