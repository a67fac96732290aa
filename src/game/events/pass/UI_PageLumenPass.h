#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "rules/items/ShopIds.h"
#include "services/SecondStoreService.h"
#include "services/StoreService.h"

class Button;
class Image;
class ParticleSystem;
class Text;
class UI_IconPassReward;
class UI_IconShopItemInPopup;

// The base of the season pass's pages, with the button that buys the pass, which a page may carry.
class UI_PageLumenPass : public Component {
public:
    int PassPageIndex = 0;
    int LumenPassPID = ShopIds::LumenPass;
    Ref<Button> ButtonBuyPass;
    Ref<Image> ImageButtonBuyPass;
    Ref<Text> TextTransButtonBuyPass;
    Ref<UI_IconShopItemInPopup> ResShopItem;
    Sprite SpriteLumenPass;
    // Not bought, bought.
    std::vector<Sprite> SpriteButtonLumenPass;
    Ref<UI_IconPassReward> ResItem;
    Ref<ParticleSystem> ParticleBuyLumenPass;

    virtual void InitTransText();
    virtual void InitButtonCallback();
    virtual void InitPanel();
    virtual void RefreshPanel(int index);
    void RefreshButtonBuyLumenPass();

    // Has the server grant a paid pass, as the app store (e) or the second store (purchaseData) reported it.
    static void BuyLumenPassCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                     const std::optional<PurchaseData>& purchaseData);

protected:
    void OnStart() override;

private:
    void OpenBuyPopup();
};
