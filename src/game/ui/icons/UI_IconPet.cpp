/*
 * Draws a pet's icon from the pet table and, where there is one, from the player's own record.
 * Refresh chooses the path: without an _id it shows VirtualData, with IsSingleDropped it shows a
 * number of pieces, and otherwise it looks up the owned pet. ShowTableData runs first on each path
 * because it sets Eid and Rare, which the later steps read. The two factories set the fields that
 * steer this choice.
 */
#include "game/ui/icons/UI_IconPet.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/pets/PetData.h"
#include "game/ui/icons/IconParts.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(UI_IconPet, CollectibleIcon, ImageIconRare_1, ImageIconRare_2, ImageIconRare_3, ImageIconRare_4,
          ImageIconRare_5, ImageRare_1, ImageRare_2, ImageRare_3, ImageRare_4, ImageRare_5, SpriteGaugeFull,
          SpriteGaugeNotFull, ImageRare, ImageAttribute, gaugePiece, OPTIONAL(TextPiece), OPTIONAL(InteractableObj),
          IsBonus)

Ref<UI_IconPet> UI_IconPet::Create(const Ref<UI_IconPet>& res, const std::string& id, const Ref<SceneObject>& parent,
                                   int value, int getValue) {
    if (!Tables::Get("pet", id)) return {};
    const Ref<UI_IconPet> icon = Instantiate(res, parent);
    icon->_id = id;
    icon->InGacha = true;
    // Refresh has to come before SetGauge, which needs the Rare that it reads from the table.
    icon->Refresh();
    icon->SetGauge(value, true);
    if (getValue > 0) Icons::ShowText(icon->TextTitle, Icons::PlusAmount(getValue));
    return icon;
}

Ref<UI_IconPet> UI_IconPet::CreateSingleDropped(const Ref<UI_IconPet>& res, const std::string& puid,
                                                const Ref<SceneObject>& parent, bool isMultiPiece, int value,
                                                bool withPetName) {
    if (!Tables::Get("pet", puid)) return {};
    const Ref<UI_IconPet> icon = Instantiate(res, parent);
    icon->_id = puid;
    // These fields are only stored here; ShowPieces reads them at the next Refresh.
    icon->CountPiece = value;
    icon->IsSingleDropped = true;
    icon->IsMultiPiece = isMultiPiece;
    icon->WithPetName = withPetName;
    return icon;
}

void UI_IconPet::OnCreate() {
    if (!IsBonus) Icons::Show(TextBonus, false);
}

void UI_IconPet::Refresh() {
    if (_id.empty()) {
        if (!VirtualData) return;
        // _id stays empty on this path, so SetGauge finds the pet by Eid instead.
        IsVirtual = true;
        ShowTableData(VirtualData->puid);
        return Refresh(VirtualData);
    }
    ShowTableData(ParseInt(_id));
    if (IsSingleDropped) return ShowPieces();
    const Shared<Pet> owned = PetData::Instance->Get(Eid);
    // A pet that the player does not own keeps just its table look; level, gauge and lock are left
    // untouched.
    if (!owned) return;
    if (!InGacha) return Refresh(owned);
    // A drawn pet stops short of the full redraw: Create sets the gauge itself, and the level text
    // is hidden.
    if (owned->lv != Lv) ShowLevel(owned->lv);
    Icons::Show(TextMeshLv, false);
}

void UI_IconPet::Refresh(const Shared<Pet>& data) {
    // The level is redrawn only when it differs from the last one shown, so this comparison must
    // come before Lv is overwritten.
    if (data->lv != Lv) ShowLevel(data->lv);
    Eid = data->puid;
    Rare = Tables::GetAsInt("pet", Eid, "rare");
    Grade = data->grade;
    Lv = data->lv;
    SetGauge(0, true);
    // A grade below 1 means locked, which also clears Own and hides the level.
    SetLockActive(Grade < 1);
}

void UI_IconPet::ShowTableData(int puid) {
    const Sprite frames[] = {ImageIconRare_1, ImageIconRare_2, ImageIconRare_3, ImageIconRare_4, ImageIconRare_5};
    const Sprite badges[] = {ImageRare_1, ImageRare_2, ImageRare_3, ImageRare_4, ImageRare_5};
    Eid = puid;
    Rare = Tables::GetAsInt("pet", puid, "rare");
    // Rarity counts from 1, so 3 takes index 2. A value outside 1 to 5 gets the look of rarity 1.
    const int look = Rare >= 1 && Rare <= std::ssize(frames) ? Rare - 1 : 0;
    ImageBack->SetSprite(frames[look]);
    ImageRare->SetSprite(badges[look]);
    ImageAttribute->SetImageByAttribute(Tables::GetAsString("pet", puid, "attr"));

    const std::string picture = Tables::GetAsString("pet", puid, "res_icon");
    // "x" in the table stands for no picture, so the image is hidden and the preloader is not
    // asked.
    Icons::Show(ImageIcon, picture != "x");
    if (picture != "x") ImageIcon->SetSprite(JPreloader::Instance->GetPetIcon(picture));
}

void UI_IconPet::ShowPieces() {
    if (WithPetName) TextTitle->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("pet", _id, "t_name")));
    // The amount, such as "+12" or "x12", goes to TextPiece when that is linked and the name is
    // shown. Otherwise it goes to TextTitle and replaces whatever stood there.
    if (IsMultiPiece)
        Icons::ShowText(TextPiece && WithPetName ? TextPiece : TextTitle,
                        (IsPlusText ? "+" : "x") + std::to_string(CountPiece));
}

void UI_IconPet::SetGauge(int addValue, bool isShow) {
    constexpr float FillSeconds = 0.5f;
    if (!isShow) return SetActiveGauage(false);
    // A pet not owned is measured as level 1 with no experience, which gives an empty gauge.
    const Shared<Pet> owned = PetData::Instance->Get(_id.empty() ? Eid : ParseInt(_id));
    const int need = PetData::GetNeedExp(owned ? owned->lv : 1, Rare);
    gaugePiece->SetPercentage(float(owned ? owned->exp : 0) / float(need), true, 1);
    if (owned) {
        // `addValue` is a total and not an increase: with 30 and a need of 40 the gauge is sent to
        // 0.75.
        if (addValue > 0) gaugePiece->SetPercentage(float(addValue) / float(need), false, FillSeconds);
        IsEnableUpgrade = owned->exp >= need;
    }
    // The body's sprite follows IsEnableUpgrade, so it has to be chosen after the flag is updated.
    gaugePiece->BodyImage = IsEnableUpgrade ? SpriteGaugeFull : SpriteGaugeNotFull;
    gaugePiece->Body->GetComponent<Image>()->SetSprite(gaugePiece->BodyImage);
}

void UI_IconPet::SetActiveGauage(bool isShown) {
    Icons::Show(gaugePiece, isShown);
}

void UI_IconPet::SetLockActive(bool active) {
    Own = !active;
    Icons::Show(TextMeshLv, !active);
    Icons::Show(ImageLock, active);
}

void UI_IconPet::RemoveNewState() {
    Icons::Show(ImageNew, false);
}

void UI_IconPet::SetDisable() {
    Icons::Disable(*ButtonClick, {TextTitle, TextPiece, ImageIcon});
}

void UI_IconPet::SetInteractable(bool interactable) {
    // Without InteractableObj the call does nothing at all, and the button keeps its state too.
    if (!InteractableObj) return;
    ButtonClick->Interactable = interactable;
    InteractableObj->SetActive(!interactable);
}

void UI_IconPet::SetValueByMulti(int multi) {
    Icons::ShowText(TextBonus, Format("X{0}", multi));
}

void UI_IconPet::SetCallback(const Action<Ref<UI_IconPet>>& callback) {
    SetClick({this, [this, callback] { callback(this); }});
}
