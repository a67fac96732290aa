// The package panel of one row of "shop_category": title, description, the time left of a timed offer and a tile for
// each of its products. Shown in the shop's package tabs and inside the offer popups.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

class Text;
class UI_IconShopItem;

class UI_Package : public Component {
public:
    Ref<Text> TextTitle, TextTransContents, TextTransContentsSub, TextRemainTime;
    Ref<SceneObject> TransIconPos;
    Ref<UI_IconShopItem> ResPackage;
    SpriteAtlas Atlas;
    OrderedMap<std::string, Sprite> DicAtlas;

    void InitPackagePannel(int cid);
    // The panel's own test of whether a product may still be bought.
    bool IsEnablePackage(int pid) const;
    Sprite GetPackageSprite(const std::string& category, const std::string& path);
    Sprite GetPackageSprite(const std::string& path);
};
