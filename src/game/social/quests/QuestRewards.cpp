/*
 * Carries a taken quest from its table row to the request, the reply and the result on screen.
 * Take builds the request with RequestOf and passes the reply on with the first reward's kind;
 * ApplyTaken or ApplyTakenAll then writes that reply into the player's data singletons. The result
 * functions read those singletons, so they come after the reply is applied, while the Amounts to
 * compare with must be read before it. Nothing is kept here between calls.
 */
#include "game/social/quests/QuestRewards.h"

#include "base/Log.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "game/backend/requests/items/RewardRequests.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/IAReview.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/RewardCodes.h"

namespace QuestRewards {

// RewardType comes from slot 1 alone, but Equipment is searched for in both slots. With "gold" in
// slot 1 and "equipment" of value 120 in slot 2, the request carries "gold" and 120; if both slots
// give equipment, slot 2's value stays.
Request RequestOf(int qid) {
    const TableRow quest = Tables::Get("quest", qid);
    Request request{quest["type"], quest["reward_type_1"]};
    for (int slot = 1; slot <= 2; ++slot)
        if (quest[Format("reward_type_{0}", slot)] == "equipment")
            request.Equipment = quest.Int(Format("reward_value_{0}", slot));
    return request;
}

void Take(int qid, const Completion<const std::string&, const Value&>& taken) {
    const Request request = RequestOf(qid);
    // The lambda copies `taken` and the reward kind, because `request` is a local that ends with
    // this call and the reply may come later.
    Common::JNet::DoneQuest(qid, request.Type, request.RewardType, request.Equipment,
                            {nullptr, [taken, rtype = request.RewardType](const Value& reply) { taken(rtype, reply); }},
                            {});
}

void ApplyTaken(int qid, const Value& reply) {
    // Read before the reply is applied, so that the review check at the end gets the count from
    // before this reward.
    const int legendaryWeapons = JEventData::Instance->GetQuestValue("lwc", false);
    JUser::Instance->ApplyData(reply["user"]);
    JEventData::Instance->ApplyData(reply["event"]);
    JEventData::WriteRetentionByQid(qid);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    CostumeData::Instance->ApplyData(reply["costumes"], true);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    PetData::Instance->ApplyData(reply["pets"]);
    OrvikUtils::IAReview::SetNeedToOpenReviewPopup(legendaryWeapons);
}

// Equipment, costumes and pets are not read from this reply: UI_Quest keeps quests with such
// rewards out of its take-all list.
void ApplyTakenAll(const std::vector<int>& qids, const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    JEventData::WriteRetentionByQid(qids);
    JEventData::Instance->ApplyData(reply["event"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
}

Ref<JPopup_UpgradeResult> MakeEquipmentCard(const Ref<JPopup_UpgradeResult>& resResult,
                                            const Ref<UI_IconEquipment>& resIcon, const std::string& id) {
    // Looks among the owned equipment, so the reply's "equipments" have to be applied first.
    const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
    if (!item) {
        Log::Warning(Format("the quest's equipment {0} is not owned", id));
        return {};
    }
    const Ref<JPopup_UpgradeResult> card = Instantiate(resResult, UI_Root::Root);
    const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(resIcon, id, card->Slot(0));
    // Slot 1 becomes a child of the icon, so it follows the icon from here on.
    card->Slot(1)->SetParent(icon->Object(), Keep::LocalPlacement);
    icon->Object().SetAsFirstSibling();
    card->Init(item, OrvikTrans::Str("수령 완료"), false);
    return card;
}

void OpenSpecialChest(const std::string& path, const Value& reply) {
    const Ref<JPopup_GachaResult> chest =
        JPreloader::Instance->InstantiateTemp<JPopup_GachaResult>(path, UI_Root::Root);
    // Without the chest nothing is shown; the reward does not depend on it, as ApplyTaken has
    // stored it by then.
    if (!chest) return;
    chest->SetUseOkButton(true);
    chest->BoxType = GachaBoxType::special;
    chest->EquipmentIds = reply["equipments"].Keys();
}

// Each member of "added_pets" is a pet id with its count, packed into one code: "7" with 30
// becomes Pack(7, 30).
void ShowPetPieces(const Value& reply) {
    std::vector<int> pieces;
    for (const auto& [pet, count] : reply["added_pets"].Members())
        pieces.push_back(RewardCodes::Pack(ParseInt(pet), count.AsInt()));
    const Ref<UI_PopupRewardPanel> panel =
        JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str("퀘스트를 완료하였습니다."));
    panel->AddResult_PetPiece(pieces);
    panel->PlayRewardPanel();
}

// The values are matched to the struct's fields by position. Both arrays run head, armor, weapon,
// wing, ring, and the panels turn index 0 to 4 into currency keys 1 to 5, so a change of order
// here would put gains under the wrong item.
Amounts Amounts::Now() {
    const JUser& user = *JUser::Instance;
    return {user.Cash(),
            user.Gold,
            user.SkillStone,
            {user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon, user.MagicStone_Wing,
             user.MagicStone_Ring},
            {user.Essence_Head, user.Essence_Armor, user.Essence_Weapon, user.Essence_Wing, user.Essence_Ring},
            user.MythicStone,
            user.Elixir,
            LumenPassData::Instance ? LumenPassData::Instance->Exp : 0};
}

Ref<UI_PopupRewardPanel> OpenPlainReward(const Amounts& old, const std::string& title) {
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType::Energy})
        UI_TopBar::UpdateWithAniForced(type);
    // The gain is the present amount less the old one: 1200 gold before and 1500 now adds a line
    // of 300.
    const Amounts now = Amounts::Now();
    const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeSimpleRewardPopup(title, false);
    panel->AddResult_RewardItem("cash", now.Cash - old.Cash);
    panel->AddResult_RewardItem("gold", now.Gold - old.Gold);
    panel->AddResult_RewardItem("ss", now.SkillStone - old.SkillStone);
    for (int i = 0; i < 5; ++i)
        panel->AddResult_RewardItem(CurrencyKeys::ShownMagicStone(i + 1), now.MagicStones[i] - old.MagicStones[i]);
    return panel;
}

} // namespace QuestRewards
