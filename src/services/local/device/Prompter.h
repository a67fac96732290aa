#pragma once

#include "services/Handler.h"

#include <string>

// The three things that the local services show the player. The program draws them; a test answers for the player.
class Prompter {
public:
    using Answer = Handler<void(bool yes)>;

    virtual ~Prompter() = default;

    // The name is a text key, and empty for a product that has none.
    virtual void AskToBuy(const std::string& productName, const std::string& price, Answer bought) = 0;
    virtual void PlayAd(Answer watchedToTheEnd) = 0;
    virtual void AskForConsent(Answer consented) = 0;
};

// Gives the same answer to every prompt, at once.
class FixedPrompter final : public Prompter {
public:
    void AskToBuy(const std::string&, const std::string&, Answer bought) override { bought(SaysYes); }
    void PlayAd(Answer watchedToTheEnd) override { watchedToTheEnd(SaysYes); }
    void AskForConsent(Answer consented) override { consented(SaysYes); }

    bool SaysYes = true;
};
