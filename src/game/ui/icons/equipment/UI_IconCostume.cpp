/*
 * Builds costume icons and works out whether the player can make a given costume level. An icon
 * comes from one of two Create overloads, by an id or as a virtual preview, and Refresh then draws
 * it: a set _id leads to the normal or the draw-result view, and without one VirtualData is used.
 * Both views go through ShowCommons, which may also ask GetEnableMake, and that passes only if
 * materials, equipment and price are all at hand. The entries of the costume choice are set up by
 * one Init, which settles picture, sorting number and visibility.
 */
#include "game/ui/icons/equipment/UI_IconCostume.h"

#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/IconParts.h"

COMPONENT(UI_IconCostume, GradedIcon, ImageMakable)
COMPONENT(UI_IconCostumeSelect, Component, ImageCostume, TextTransCostumeDesc, TextTransPossession, TextTransTitle,
          ButtonSelect, OverCid)

namespace {

// Up to here a normal costume needs no materials, and beyond it no other can be made.
constexpr int LastPlainLevel = 3;
// The first material of a normal costume is this number plus the last digit of its material_eid:
// 123 gives 50003.
constexpr int FirstCoin = 50000;

bool HoldsMaterials(const TableRow& row, int level, bool isNormal) {
    if (row["material_list"] == "x") return true;
    // A normal costume at level 2 returns true here and another kind at level 4 returns false.
    // Only a normal one from level 4 up, or another kind up to level 3, goes on to the list.
    if (isNormal != (level > LastPlainLevel)) return isNormal;

    const std::vector<int> list = ParseIntList(row["material_list"], ';');
    const int source = row.Int("material_eid");
    // Entry 0 of the list is asked for at each level that gets here, and entry `level` at that
    // level alone. The list therefore needs at least level + 1 entries, or at() throws.
    for (int material : {isNormal ? FirstCoin + source % 10 : source, list.at(0), list.at(level)}) {
        // The amount depends on the material's type, and a normal costume looks it up one level
        // lower: making level 5 asks for the amount of level 4.
        const int needed = CostumeData::UpgradeMaterialAmount(
            isNormal ? level - 1 : level, Tables::GetAsString("costume_materials", material, "type"));
        if (CostumeData::Instance->CostumeResources.GetOr(material) < needed) return false;
    }
    return true;
}

bool HoldsEquipment(const TableRow& row, int level, bool isNormal) {
    const JEquipmentData& inventory = *JEquipmentData::Instance;
    const int grade = CostumeData::GetTargetEquipGrade(level, isNormal);
    // Other kinds accept items by the part they are worn on, while a normal costume wants the item
    // kind in material_eid. Above LastPlainLevel it looks for items one grade below the target
    // grade.
    if (!isNormal) return !inventory.GetEnableToCostumeUpgradeListForPosNum(grade, row.Int("pos_num"), false).empty();
    return !inventory
                .GetEnableToCostumeUpgradeList(level > LastPlainLevel ? grade - 1 : grade, row.Int("material_eid"),
                                               false)
                .empty();
}

bool HoldsPrice(const TableRow& row, int level, bool isNormal) {
    const JUser& user = *JUser::Instance;
    const int stonesByPart[] = {user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon,
                                user.MagicStone_Wing, user.MagicStone_Ring,  user.MagicStone_Ring};
    const int part = row.Int("pos_num");
    // Parts 4 and 5 both draw on the ring stones. A part outside 0 to 5 counts as having no
    // stones, so it passes only where the level costs none.
    const int stones = part >= 0 && part < std::ssize(stonesByPart) ? stonesByPart[part] : 0;
    if (isNormal) return user.Gold >= CostumeData::UpgradeGold(level) && stones >= CostumeData::UpgradeStone(level);
    return user.Gold >= CostumeData::UpgradeMaterialGold(level) && stones >= CostumeData::UpgradeMaterialStone(level);
}

} // namespace

Ref<UI_IconCostume> UI_IconCostume::Create(const Ref<UI_IconCostume>& res, const std::string& id,
                                           const Ref<SceneObject>& parent) {
    const Ref<UI_IconCostume> icon = Instantiate(res, parent);
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(id);
    icon->_id = id;
    icon->Cid = ParseInt(id);
    // The level is read once, here. Refresh draws the stored Lv again and does not look up the
    // owned level, so after an upgrade Lv has to be set anew.
    icon->Lv = owned ? owned->lv : 1;
    return icon;
}

Ref<UI_IconCostume> UI_IconCostume::Create(const Ref<UI_IconCostume>& res, int eid, int lv,
                                           const Ref<SceneObject>& parent) {
    const std::string column = "passive_op_" + std::to_string(lv);
    // Both checks come before Instantiate, so a refused level leaves no icon under the parent.
    // Besides a missing value, "x" and an empty text also mean that the costume lacks this level.
    if (!Tables::HasValue("costume", eid, column)) return {};
    if (const std::string option = Tables::GetAsString("costume", eid, column); option == "x" || option.empty())
        return {};
    const Ref<UI_IconCostume> icon = Instantiate(res, parent);
    icon->Cid = eid;
    icon->Lv = lv;
    icon->VirtualData = CostumeEquipData::Create(eid, lv);
    return icon;
}

bool UI_IconCostume::GetEnableMake(const std::string& cid, int level) {
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(cid);
    // Levels are made one at a time: with level 2 owned only 3 can pass, and with nothing owned
    // only 1.
    if (level != (owned ? owned->lv + 1 : 1)) return false;
    const TableRow row = Tables::Get("costume", cid);
    const bool isNormal = row["type"] == "normal";
    return HoldsMaterials(row, level, isNormal) && HoldsEquipment(row, level, isNormal) &&
           HoldsPrice(row, level, isNormal);
}

void UI_IconCostume::Refresh() {
    if (!_id.empty()) return InGacha ? ShowAsDrawn() : ShowNormally(Cid, Lv);
    if (!VirtualData) return;
    IsVirtual = true;
    ShowNormally(VirtualData->cid, VirtualData->lv);
}

void UI_IconCostume::ShowCommons(int cid, int lv) {
    const std::string type = Tables::GetAsString("costume", cid, "type");
    IsNormal = type == "normal";
    ShowFrame(CostumeData::GetTargetEquipGrade(lv, IsNormal));
    const std::string picture = Tables::GetAsString("parts", CostumeData::EidToPartsId(cid, lv), "res_icon");
    // Without a picture for this level the name, the level and the makable mark keep what they
    // showed before.
    if (picture.empty()) return;
    ShowPicture(picture);
    if (TextTitle) TextTitle->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("costume", cid, "t_name")));
    ShowLevel(lv);

    // An upgrade icon at level 3 asks whether 3 itself can be made, while an ordinary one at level
    // 3 asks about 4. Both store the answer, but only the upgrade icon shows the mark.
    const int toMake = IsUpgrade ? lv : lv + 1;
    if (type == "special" || toMake > CostumeData::MAX_LEVEL) return;
    IsEnableMake = GetEnableMake(std::to_string(cid), toMake);
    Icons::Show(ImageMakable, IsUpgrade && IsEnableMake);
}

void UI_IconCostume::ShowNormally(int cid, int lv) {
    ShowCommons(cid, lv);
    ShowNewMark(CostumeData::Instance->NewEquipments);
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(_id);
    if (owned) ShowWornMark(owned->owner);
    // The overlay covers a level that the player has not reached: with level 2 owned, an icon at
    // level 3 gets it. Virtual previews do not.
    Icons::Show(ImageSelectedDisassemble, !VirtualData && (!owned || owned->lv < Lv));
    Cid = cid;
    Grade = owned ? owned->step : lv;
    Lv = lv;
}

void UI_IconCostume::ShowAsDrawn() {
    ShowCommons(Cid, Lv);
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(_id);
    Grade = owned ? owned->step : 1;
    if (owned) ShowDrawnGrade(Grade);
}

void UI_IconCostume::RemoveNewState() {
    RemoveNewMark(CostumeData::Instance->NewEquipments);
}

void UI_IconCostume::SetCallback(const Action<Ref<UI_IconCostume>>& callback) {
    SetClick({this, [this, callback] { callback(this); }});
}

void UI_IconCostumeSelect::Init(int cid, const std::string& costumeType) {
    // SortingNumber starts as the plain id and is raised below, before InitTextTrans, which reads
    // it to choose the possession caption.
    Cid = SortingNumber = cid;
    CostumeType = costumeType;
    const Sprite picture = GetCostumeImage();
    if (!picture) JLog::Simple("No Costume Image");
    ImageCostume->SetSprite(picture);

    const std::string set = Tables::GetAsString("costume", cid, "set_num");
    // IsActiable can only be lowered here: an entry switched off before Init, or by an earlier
    // one, stays hidden.
    IsActiable = IsActiable && picture && !CostumeData::Instance->HasAllCostumeForSetNum(set);
    // With OverCid at 1000000, id 1203 becomes 1001203 once a part of the set is owned. Ids must
    // stay below OverCid for the caption to tell the two cases apart.
    if (CostumeData::Instance->HasOneCostumeForSetNum(set)) SortingNumber += OverCid;
    InitTextTrans();
    SetActiveThis(true);
}

Sprite UI_IconCostumeSelect::GetCostumeImage() const {
    const std::string path = Tables::GetAsString("costume", Cid, "res");
    // An "x" gives an empty sprite, which makes Init log the lack and hide the entry.
    return path == "x" ? Sprite() : Preloader_UIShop::Instance->GetPackageCostume(path);
}

void UI_IconCostumeSelect::InitTextTrans() {
    const std::string description = OrvikTrans::ConvertStr(Tables::GetAsString("costume", Cid, "t_desc"));
    TextTransCostumeDesc->SetText(description);
    TextTransTitle->SetText(description);
    TextTransPossession->SetText(SortingNumber < OverCid ? OrvikTrans::Str("미보유") : OrvikTrans::Str("일부 보유중"));
}
