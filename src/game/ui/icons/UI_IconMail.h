// One row of the mail box: the text, the time until it expires, its rewards and the take button.
#pragma once

#include "game/ui/icons/RewardRow.h"

struct MailData;

class UI_IconMail : public RewardRow {
public:
    Ref<Text> TextExpiredAt;
    Ref<Button> ButtonMail;
    Ref<class CanvasGroup> CanvasGroup;
    Sprite SpriteSkillStone, SpriteEnergy, SpriteMagicPowerStone, SpriteGoldHotTime, SpriteNormalButton,
        SpriteReadButton;
    std::vector<Sprite> SpriteChoiceEquipList, SpriteChangeEquipList; // by the ticket's equipment grade, from 1

    std::string _id;
    bool IsChoiceItem = false;

    // Unless `forced`, only the read state is drawn. No `lang` means the player's.
    void Refresh(const Shared<MailData>& data, bool forced, const std::string& lang = {});
    void Refresh(bool forced);

private:
    void OnStart() override { Refresh(true); }
    void ShowRewards(const MailData& mail);
};
