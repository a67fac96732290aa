// What the quest window and the pass's quest page do alike when one quest of table "quest" is taken: the request's
// reward kinds, the reply applied to the player, and the results that a single quest shows on its own.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class JPopup_UpgradeResult;
class UI_IconEquipment;
class UI_PopupRewardPanel;
class Value;

namespace QuestRewards {

// The player's counts that a reward panel compares with once the reply is applied; the pass's experience is 0 without
// the pass's data.
struct Amounts {
    int Cash, Gold, SkillStone, MagicStones[5], Essences[5], MythicStone, Elixir, PassExp;

    static Amounts Now();
};

// The panel of a plain reward under `title`: the top bar counts up its gems, gold and energy, and the panel lists the
// gems, gold, soul stones and magic stones gained since `old`. The caller adds its own lines and plays it.
Ref<UI_PopupRewardPanel> OpenPlainReward(const Amounts& old, const std::string& title);

// What DoneQuest sends besides the quest: its type, its first reward's kind and the equipment it gives, or 0.
struct Request {
    std::string Type, RewardType;
    int Equipment = 0;
};
Request RequestOf(int qid);
// Asks for the quest's reward; `taken` hears the kind of its first reward and the reply.
void Take(int qid, const Completion<const std::string&, const Value&>& taken);

// Applies the reply of a taken quest: the player, the events and the quest's retention mark, equipment, costumes,
// the pass and pets; and asks for a review when that took the count of legendary weapons over its mark.
void ApplyTaken(int qid, const Value& reply);
// Applies the reply of quests taken all at once: the player, the quests' retention marks, the events and the pass.
void ApplyTakenAll(const std::vector<int>& qids, const Value& reply);

// The card of an equipment reward, under the UI root; null, with a warning, when the item is not owned.
Ref<JPopup_UpgradeResult> MakeEquipmentCard(const Ref<JPopup_UpgradeResult>& resResult,
                                            const Ref<UI_IconEquipment>& resIcon, const std::string& id);
// The special chest of a "gacha_l" reward, opening on the equipment of the reply.
void OpenSpecialChest(const std::string& path, const Value& reply);
// The pet pieces of a "pet" reward, from the reply's "added_pets".
void ShowPetPieces(const Value& reply);

} // namespace QuestRewards
