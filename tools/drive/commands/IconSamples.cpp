// Lays out every kind of icon, so that a script can take their picture.
#include "base/time/Clock.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/templates/Templates.h"
#include "game/player/mail/JMailData.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconMail.h"
#include "game/ui/icons/UI_IconMaterial.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/UI_IconQuest.h"
#include "game/ui/icons/UI_IconVirtualBox.h"
#include "game/ui/icons/UI_IconWarehouse.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"

namespace {

// Returns the template and not a copy: the callers instantiate it or pass it to a Create method.
// The name \"item\" loads UI/Icon/icon_item.
template <class T>
Ref<T> Icon(const std::string& name) {
    return Templates::Load<T>("UI/Icon/icon_" + name);
}

void AddItems(const Ref<SceneObject>& grid) {
    // One template serves all the item icons below, with the grid as the parent of each.
    const Ref<UI_IconItem> item = Icon<UI_IconItem>("item");
    for (const char* key : {"cash", "gold", "st", "ss", "stone_1", "stone_3", "mc_2", "mts", "mps", "el", "point_b",
                            "wbs", "exp", "pexp", "ed14"})
        UI_IconItem::CreateRewards(item, grid, key, 1250);
    for (int material : {50003, 50006, 51004})
        UI_IconItem::CreateCosMaterials(item, grid, material, 3);
    UI_IconItem::CreateStone(item, grid, 5, UI_IconItem::RandomStone);
    UI_IconItem::CreateXmasOrnament(item, grid, 2, 1);
    UI_IconItem::CreateEventPetPaper(item, grid, 2);
    UI_IconItem::CreateEventBall(item, grid, 40);
    UI_IconItem::CreateJewelOrnament(item, grid, 6, 2);
    UI_IconItem::CreateBingoCoin(item, grid, 3);
    UI_IconItem::CreateChoiceEquip(item, grid, 1, 4);
    for (const char* kind : {"gacha_l", "gacha_n", "pet_l", "pet_nd", "drop"})
        UI_IconVirtualBox::Create(Icon<UI_IconVirtualBox>("box"), grid, kind);
    // Instantiate returns the new copy, so the value goes to the icon in the grid and the template
    // stays as it was.
    Instantiate(Icon<UI_IconMaterial>("material"), grid)->Value = 30;
    Instantiate(Icon<UI_IconWarehouse>("warehouse"), grid)->Init("stone_4", 1234567, true, true);
}

void AddCollectibles(const Ref<SceneObject>& grid) {
    // Shows every grade from 1 to 7 while the equipment goes round four ids: grade 1 gives 40102,
    // grade 3 gives 40104, grade 4 starts over at 40101 and grade 7 is at 40104 again.
    for (int grade = 1; grade <= 7; ++grade)
        UI_IconEquipment::Create(Icon<UI_IconEquipment>("equip"), 40101 + grade % 4, grade, grid);
    for (int level : {1, 4})
        UI_IconCostume::Create(Icon<UI_IconCostume>("costume"), 80102, level, grid);
    UI_IconPet::CreateSingleDropped(Icon<UI_IconPet>("pet"), "62001", grid, true, 3, false);
    UI_IconPet::Create(Icon<UI_IconPet>("pet_gauge"), "62001", grid, 4, 2);
}

void AddRows(const Ref<SceneObject>& column) {
    // The mail exists only for this picture and is not added to the account's mail. Its fields are
    // all filled before Refresh gets it.
    const Shared<MailData> mail = MakeShared<MailData>();
    mail->contents_ko = "루멘테일에 오신 것을 환영합니다!";
    mail->contents_en = "Welcome to Lumentale!";
    // Counted from the current time, so that the sample has two and a half days left whenever the
    // script runs.
    mail->expired_at = Clock::Now() + TimeSpan::FromDays(2.5);
    mail->cash = 100;
    mail->gold = 5000;
    mail->pet = 6200103;
    Instantiate(Icon<UI_IconMail>("mail"), column)->Refresh(mail, true);
    Instantiate(Icon<UI_IconQuest>("quest"), column)->Qid = 99903;
}

void ShowIcons(Driver& driver, const ScriptLine&) {
    // The page has two children, and the calls below find them by position: child 0 is the grid
    // for the square icons, child 1 the column named Rows for the wide ones. Reordering the markup
    // means changing those indices too. The command runs no frames itself and leaves the page
    // open.
    const Ref<SceneObject> page =
        Instantiate(Templates::Parse(R"(<column color="#26214f" fill="0" padding="24"><grid cell="96" gap="12 20"/>
        <column name="Rows" width="880"/></column>)"),
                    UI_RootFront::Instance->Object());
    AddItems(page->Child(0));
    AddCollectibles(page->Child(0));
    AddRows(page->Child(1));
}

} // namespace

DRIVER_COMMAND("icons", "", 0, 0, ShowIcons);
