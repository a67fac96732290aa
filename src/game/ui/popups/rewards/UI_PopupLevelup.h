#pragma once

#include "game/ui/popups/JPopup.h"

class Skeleton;
class UI_SkillIcon;

// Celebrates a new account level: an emblem, the bonuses, and the cards of any skills that it opens. The OK button
// shows when all that is over.
class UI_PopupLevelup : public JPopup {
public:
    static constexpr int GemsPerLevel = 50;

    Ref<Skeleton> AniLevelup;
    Ref<Text> TransTextAttackBonus, TransTextHealthBonus, TransTextSkillPointBonus, TransTextRewardLevelup;
    Ref<Text> DataTextLevel, DataTextAttack, DataTextHealth, DataTextSkillPoint;
    std::vector<Ref<SceneObject>> ObjBonusGroups;
    Ref<UI_SkillIcon> ResSkillIconOpen;
    Ref<JPopup> ResSkillOpen;

    int Lv = 1, OldLv = 1;
    // The skills that this level-up opens.
    std::vector<std::string> sids;

    void PlayLevelup(int oldStamina, int oldLv, int newLv);
    void InitTransText();
    // Fills `sids`, and tells whether there are any.
    bool CheckLevelupPopup();
    void MakeOpenSkillPopup();
    // Opens a popup that deals a card for each newly opened skill.
    static Ref<JPopup> ShowOpenedSkills(const Ref<JPopup>& resPopup, const Ref<UI_SkillIcon>& resCard,
                                        const std::vector<std::string>& sids);

private:
    void ShowOk();
    Routine PlayLevelupEffect();
    Routine PlayBonusGroupActive();
};
