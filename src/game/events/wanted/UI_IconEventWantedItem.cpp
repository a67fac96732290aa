/*
 * Draws one prize of the board from its table row and, on the pet poster, swaps the picture of the
 * chosen pet. shownPet holds the pet icon made last, which is destroyed before another is made, so
 * icons do not pile up. Showing a pet ends in selectAction, through which the page learns of the
 * choice.
 */
#include "game/events/wanted/UI_IconEventWantedItem.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/draw/EventDrawBoard.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/icons/UI_IconPet.h"
#include "rules/events/EventBoardRules.h"

COMPONENT(UI_IconEventWantedItem, UI_IconEventRewardItem, OPTIONAL(ButtonChoice), OPTIONAL(ImageChoose),
          OPTIONAL(PetContent), OPTIONAL(NonPetObj), OPTIONAL(TextTranSselectPet), OPTIONAL(IconWantedPet))

namespace {

constexpr const char* BoardTable = "event_gacha_reward";
constexpr const char* PetPoster = "pet_f";

} // namespace

void UI_IconEventWantedItem::InitEventRewardItem(int rid) {
    RID = rid;
    RefreshRewardItem();
}

void UI_IconEventWantedItem::RefreshRewardItem() {
    if (TextTranSselectPet) TextTranSselectPet->SetText(OrvikTrans::Str("소환수 선택"));
    const TableRow row = Tables::Get(BoardTable, ToText(RID));
    // An index without a table row leaves the amounts and the picture as they were.
    if (!row) return;
    // N0 groups the thousands: 1500 becomes "1,500", and "x1,500" in the reward text. The pet
    // poster's reward text is left alone.
    const std::string amount = Format("{0:N0}", row.Int("rvalue"));
    if (TextTransRequiredAmount) TextTransRequiredAmount->SetText(amount);
    if (row["rtype"] != PetPoster && TextTransRewardAmount) TextTransRewardAmount->SetText("x" + amount);
    EventDrawBoard::SetPicture(ImageIcon, GetRewardIconSprite(row["rtype"]));
}

void UI_IconEventWantedItem::SetActiveChoose(bool active) {
    if (ImageChoose) ImageChoose->SetActive(active);
}

std::string UI_IconEventWantedItem::BonusLabel(int rare) {
    const int pieces = EventBoardRules::WantedPetPieces(rare);
    return pieces > 0 ? Format("x{0}", pieces) : "";
}

void UI_IconEventWantedItem::InitWantedImage() {
    if (shownPet) Destroy(shownPet->Object());
    shownPet = {};
    if (NonPetObj) NonPetObj->SetActive(true);
}

void UI_IconEventWantedItem::RefreshWantedImage(int petId) {
    if (shownPet) Destroy(shownPet->Object());
    shownPet = {};
    if (petId == 0) {
        if (NonPetObj) NonPetObj->SetActive(true);
        // Also clears children of the container that shownPet does not track.
        if (PetContent) DestroyChildren(PetContent);
        return;
    }
    if (NonPetObj) NonPetObj->SetActive(false);
    if (PetContent && IconWantedPet) {
        shownPet = UI_IconPet::CreateSingleDropped(IconWantedPet, ToText(petId), PetContent, false, 0, false);
        if (shownPet && shownPet->TextTitle) {
            const std::string label = BonusLabel(Tables::GetAsInt("pet", ToText(petId), "rare"));
            // An empty label, for a rarity that pays no pieces, keeps the icon's own title.
            if (!label.empty()) shownPet->TextTitle->SetText(label);
        }
    }
    // Set before the action runs, because the page's handler reads pid from the poster. Petid 0
    // has returned above, so it neither changes pid nor runs the action.
    pid = petId;
    if (selectAction) selectAction();
}
