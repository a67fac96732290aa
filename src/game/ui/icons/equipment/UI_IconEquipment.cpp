/*
 * Draws the icon of a piece of equipment from the player's inventory, or from VirtualData when the
 * icon has no id. Refresh picks the source and then the view: the normal one adds the new and worn
 * marks, the draw-result one adds the drawn grade and the lucky label. Both share SetCommons,
 * which compares the item with the stored Eid and Grade, so these are updated only after it has
 * run. SetDesc is a separate step that either fills the icon's own description box or opens the
 * shared options popup on a tap.
 */
#include "game/ui/icons/equipment/UI_IconEquipment.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/IconParts.h"
#include "game/ui/icons/equipment/UI_PopupEquipOption.h"

#include <algorithm>

COMPONENT(UI_IconEquipment, GradedIcon, ListImageStars, OPTIONAL(ImageStar), OPTIONAL(TextLucky), OPTIONAL(ObjDesc),
          OPTIONAL(TextMainOption), ObjSubOptions, TextSubOptions)

namespace {

constexpr int MythicGrade = 7;
// The options' panel stands that far below the icon's middle, in the world.
constexpr float OptionsDrop = 1;

} // namespace

Ref<UI_IconEquipment> UI_IconEquipment::Create(const Ref<UI_IconEquipment>& res, const std::string& id,
                                               const Ref<SceneObject>& parent) {
    const Ref<UI_IconEquipment> icon = Instantiate(res, parent);
    icon->_id = id;
    return icon;
}

Ref<UI_IconEquipment> UI_IconEquipment::Create(const Ref<UI_IconEquipment>& res, int eid, int grade,
                                               const Ref<SceneObject>& parent) {
    // An unknown kind is refused before Instantiate, so no empty icon is left under the parent.
    if (!Tables::Get("equipment", eid)) return {};
    const Ref<UI_IconEquipment> icon = Instantiate(res, parent);
    icon->Eid = eid;
    icon->VirtualData = EquipData::Create(eid, grade);
    return icon;
}

std::vector<Ref<UI_IconEquipment>> UI_IconEquipment::Under(const Ref<SceneObject>& container) {
    std::vector<Ref<UI_IconEquipment>> icons;
    if (!container) return icons;
    for (const Ref<SceneObject>& child : container->Children())
        if (const Ref<UI_IconEquipment> icon = child->GetComponent<UI_IconEquipment>()) icons.push_back(icon);
    return icons;
}

void UI_IconEquipment::Refresh() {
    if (_id.empty()) {
        if (!VirtualData) return;
        IsVirtual = true;
        Refresh(VirtualData);
    } else if (const Shared<EquipData> owned = JEquipmentData::Instance->Find(_id)) {
        InGacha ? ShowAsDrawn(owned) : Refresh(owned);
    }
}

void UI_IconEquipment::Refresh(const Shared<EquipData>& data) {
    // SetCommons has to come before Eid and Grade are stored below: it loads the picture only when
    // they differ from the item's, and storing them first would keep the old picture.
    SetCommons(data);
    ShowNewMark(JEquipmentData::Instance->NewEquipments);
    ShowWornMark(data->owner);
    Eid = data->eid;
    Grade = data->grade;
    Lv = data->lv;
}

void UI_IconEquipment::ShowAsDrawn(const Shared<EquipData>& data) {
    SetCommons(data);
    ShowDrawnGrade(data->grade);
    // The lucky list holds kinds as text, hence the conversion of eid.
    Icons::Show(TextLucky, std::ranges::count(JUser::Instance->LuckyEquipEidList, std::to_string(data->eid)) > 0);
    Eid = data->eid;
    Grade = data->grade;
}

void UI_IconEquipment::SetCommons(const Shared<EquipData>& data) {
    // Nothing is drawn while one of these singletons is absent, as when the scene is still being
    // set up or taken down.
    if (!JPreloader::Instance || !JEquipmentData::Instance || !JOption::Instance) return;
    ShowFrame(data->grade);
    ShowStar(*data);
    if (data->eid != Eid || data->grade != Grade) ShowPartOf(*data);
    if (TextTitle) TextTitle->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("equipment", data->eid, "t_name")));
    ShowEffectiveLevel(*data);
}

void UI_IconEquipment::RefreshImageByVirtual() {
    // Loads the picture without the comparison that SetCommons makes, for when VirtualData was
    // changed directly. VirtualData must be set.
    ShowPartOf(*VirtualData);
}

void UI_IconEquipment::ShowPartOf(const EquipData& data) {
    ShowPicture(Tables::GetAsString("parts", Common::EquipmentInfo::EidToPartsId(data.eid, data.grade), "res_icon"));
}

void UI_IconEquipment::ShowStar(const EquipData& data) {
    const bool isAwakened = data.grade >= MythicGrade && data.ac >= 1;
    Icons::Show(ImageStar, isAwakened);
    // Awakening counts start at 1 and the list at 0: with five pictures, count 3 takes index 2. A
    // count beyond the list, such as 6, falls back to the first picture, and an empty list makes
    // at() throw.
    if (ImageStar && isAwakened)
        ImageStar->SetSprite(ListImageStars.at(data.ac <= std::ssize(ListImageStars) ? data.ac - 1 : 0));
}

// A worn item of the current preset fights at the best level of its part.
void UI_IconEquipment::ShowEffectiveLevel(const EquipData& data) {
    const JEquipmentData& inventory = *JEquipmentData::Instance;
    const bool isInPreset =
        data.owner != 0 &&
        std::ranges::count(inventory.FindEquippedIdInSlotAll(JOption::Instance->Option.equippedPresetIdx), data._id) >
            0;
    // An item that is not worn in the current preset is compared with its own level, so it shows a
    // plain number.
    const int best = isInPreset ? inventory.GetPresetBestLevelToCompare(data._id) : data.lv;
    // An item of level 10 on a part whose best is 15 reads "+15(10+5)", with only the "+5"
    // coloured.
    Icons::ShowText(TextMeshLv, data.lv < best
                                    ? Format("+{0}({1}<color=#5EFD41>+{2}</color>)", best, data.lv, best - data.lv)
                                    : Format("+{0}", data.lv));
    Icons::Show(TextMeshLv, best >= 1);
}

void UI_IconEquipment::SetDesc(bool alwaysOpen) {
    const Shared<EquipData> item = JEquipmentData::Instance->Find(_id);
    // The item is looked up by id, so a virtual icon gets neither the box nor the tap.
    if (!item) return;
    Icons::Show(ObjDesc, alwaysOpen);
    if (TextMainOption) Icons::ShowOptions(*item, *TextMainOption, ObjSubOptions, TextSubOptions);
    if (alwaysOpen) return;
    // Each call adds one more handler, so call this once per icon. The handler keeps the item
    // found now, but reads the icon's position at the tap, so the panel follows an icon that has
    // scrolled. UI_PopupEquipOption::Instance must exist by then.
    ButtonClick->OnClick.Add({this, [this, item] {
                                  JSoundMgr::Instance()->PlayButtonClick();
                                  UI_PopupEquipOption::Instance->Show(true, Position() - Vec3(0, OptionsDrop), item);
                              }});
}

void UI_IconEquipment::RemoveNewState() {
    RemoveNewMark(JEquipmentData::Instance->NewEquipments);
}

void UI_IconEquipment::SetCallback(const Action<Ref<UI_IconEquipment>>& callback) {
    SetClick({this, [this, callback] { callback(this); }});
}
