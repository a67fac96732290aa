/*
 * Shows one icon for each pet in the table, disables those that the event has already given, and
 * passes the player's choice on. Start-up builds the icons first and then applies exceptIndexs to
 * them, so ListIconPets and exceptIndexs must both be filled before RefreshItem runs. A tap on an
 * icon opens the information popup, whose select button reports the pet's id to SelectedWantedItem
 * and closes both popups.
 */
#include "game/events/wanted/UI_PopupEventChoicePet.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/draw/EventDrawBoard.h"
#include "game/events/wanted/UI_IconEventWantedItem.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/pets/UI_PopupPetInfo.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/pets/Pet.h"
#include "game/player/pets/PetData.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconPet.h"
#include "rules/events/EventBoardRules.h"

#include <algorithm>

COMPONENT(UI_PopupEventChoicePet, Component, ResIconPet, ResIconPetOri, ResPopupPetInfo, Contents, ButtonClose,
          TextTransTitle)

namespace {

// The pets that the event has given already, at this place of oh_my_pet's value keys.
constexpr int PetsWon = 4;

} // namespace

void UI_PopupEventChoicePet::OnStart() {
    InitTransText();
    InitTableData();
    InitButtonCallback();
}

void UI_PopupEventChoicePet::OnCreate() {
    UI_BackKey::Attach(*this, "popup_eventChoicePet", ButtonClose);
}

void UI_PopupEventChoicePet::InitTransText() {
    TextTransTitle->SetText(OrvikTrans::Str("소환수 선택"));
}

void UI_PopupEventChoicePet::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] { Destroy(Object()); }});
}

std::string UI_PopupEventChoicePet::GetCount(int pid) {
    return Format("x{0}", EventBoardRules::WantedPetPieces(Tables::GetAsInt("pet", ToText(pid), "rare")));
}

void UI_PopupEventChoicePet::InitTableData() {
    ListIconPets.clear();
    for (const TableRow& row : Tables::Get("pet")) {
        const Ref<UI_IconPet> icon = UI_IconPet::CreateSingleDropped(ResIconPet, row.Key(), Contents, false, 0, false);
        // A pet without an icon is skipped, so ListIconPets never holds an empty reference and
        // RefreshItem can use each entry unchecked.
        if (!icon) continue;
        if (icon->TextTitle) icon->TextTitle->SetText(GetCount(row.Id()));
        const int id = row.Id();
        // The id is captured by value, because the tap comes long after the loop and its row are
        // gone.
        icon->SetCallback({this, [this, id](Ref<UI_IconPet>) { ShowPetInfo(id); }});
        ListIconPets.push_back(icon);
    }
    const LimitedEventData& events = *LimitedEventData::Instance;
    const std::vector<std::string>* keys = events.ValueKeys.TryGet(LimitedEvent::oh_my_pet);
    // The list must hold at least five keys for index 4 to exist. With fewer, or without the
    // event, exceptIndexs stays as it was.
    if (keys && Count(*keys) > PetsWon) {
        const Value won = events.GetValue((*keys)[PetsWon]);
        // The ids won are merged into what exceptIndexs already holds, and an id that is there
        // already is not added twice.
        for (int id : EventDrawBoard::ReadList(won))
            if (!EventDrawBoard::Contains(exceptIndexs, id)) exceptIndexs.push_back(id);
        std::ranges::sort(exceptIndexs);
    }
    RefreshItem();
}

// Only ever disables icons. Taking an id out of exceptIndexs and calling this again does not make
// its icon selectable.
void UI_PopupEventChoicePet::RefreshItem() {
    if (exceptIndexs.empty()) return;
    for (const Ref<UI_IconPet>& icon : ListIconPets)
        if (EventDrawBoard::Contains(exceptIndexs, icon->Eid)) icon->SetInteractable(false);
}

void UI_PopupEventChoicePet::ShowPetInfo(int petId) {
    const Ref<UI_PopupPetInfo> info = Instantiate(ResPopupPetInfo, UI_RootFront::Root);
    const Shared<Pet>* owned = PetData::Instance->Pets.TryGet(petId);
    // A pet that the player does not own is shown with 0 exp.
    const int exp = owned ? (*owned)->exp : 0;
    const Ref<UI_IconPet> icon = UI_IconPet::Create(ResIconPetOri, ToText(petId), Object(), exp, 0);
    if (!icon) return;
    info->SelectedIcon = icon;
    // The icon is made only for the information popup to refer to as its SelectedIcon, so it is
    // hidden here at once.
    icon->Object().SetActive(false);
    info->ShowItemInfo(ToText(petId), true, true, true, true);
    info->ButtonSelect->OnClick.Add({this, [this, info, petId] {
                                         // The choice is reported before this popup, which holds
                                         // SelectedWantedItem, is destroyed.
                                         if (SelectedWantedItem) SelectedWantedItem->RefreshWantedImage(petId);
                                         if (info) Destroy(info->Object());
                                         Destroy(Object());
                                     }});
}
