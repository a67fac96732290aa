// The page that a button opens when its screen is not in the game yet. Closing it brings back what it covered.
#pragma once

#include "engine/scene/Component.h"

class UI_NotAvailable : public Component {
public:
    // Opens the page that stands in for a screen, by its name in UI/Lobby/pages.xml.
    static void Open(const std::string& page);

    void Close();

private:
    void OnCreate() override;
    void OnShow() override;
    void PressClose();

    bool coversLobby = false;
};
