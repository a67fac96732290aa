#pragma once

#include "services/local/device/Prompter.h"

// Shows the local services' store sheet, placeholder ad and consent form (content/templates/System) over the game.
class ScreenPrompter final : public Prompter {
public:
    void AskToBuy(const std::string& productName, const std::string& price, Answer bought) override;
    void PlayAd(Answer watchedToTheEnd) override;
    void AskForConsent(Answer consented) override;
};
