// The page that a button opens when its screen is not in the game yet. Closing it brings back what it covered.
#pragma once

#include "engine/scene/Component.h"

class UI_NotAvailable : public Component {
public:
    void Close();

private:
    void OnShow() override;
    void OnHide() override;

    std::string BackKeyLayer() const { return "not_available_" + Object().Name; }

    bool coversLobby = false;
};
