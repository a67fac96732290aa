/*
 * Fills and switches the parts that collection icons share. OnStart drives the drawing: unless
 * LockRefresh is set, it calls the Refresh that a derived class must supply, and the protected
 * helpers here are there for such a class to set the frame, picture, level and marks. The helpers
 * keep no record of what they drew, so an icon that is drawn again must call them again.
 */
#include "game/ui/icons/CollectibleIcon.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/ui/icons/IconParts.h"

#include <algorithm>

COMPONENT(CollectibleIcon, Component, ButtonClick, ImageBack, ImageIcon, OPTIONAL(TextTitle), OPTIONAL(TextMeshLv),
          OPTIONAL(TextEquipped), OPTIONAL(TextBonus), ImageLock, ImageSelected, ImageSelectedDisassemble,
          OPTIONAL(ImageNew), ObjEquipped, ObjGetEffect, OPTIONAL(ObjGetReward), InGacha)
COMPONENT(GradedIcon, CollectibleIcon, ImageIconGrade_1, ImageIconGrade_2, ImageIconGrade_3, ImageIconGrade_4,
          ImageIconGrade_5, ImageIconGrade_6, ImageIconGrade_7, ResEffect, OPTIONAL(ObjEffect), OPTIONAL(TextGrade))

void CollectibleIcon::OnStart() {
    // A screen that sets LockRefresh takes over the whole first draw, which includes hiding
    // ImageSelected.
    if (LockRefresh) return;
    Refresh();
    Icons::Show(ImageSelected, false);
}

void CollectibleIcon::SetDisable() {
    Icons::Disable(*ButtonClick, {TextTitle, ImageIcon});
}

void CollectibleIcon::SetClick(const Action<>& click) {
    // This drops every listener, so anything else that is to hear the tap must be added after
    // SetClick.
    ButtonClick->OnClick.RemoveAll();
    ButtonClick->OnClick.Add([] { JSoundMgr::Instance()->PlayButtonClick(); });
    ButtonClick->OnClick.Add(click);
}

void CollectibleIcon::ShowNewMark(const std::vector<std::string>& newIds) {
    // A virtual icon has no id to look up, so its mark is left as the template or the screen set
    // it.
    if (!IsVirtual) Icons::Show(ImageNew, !SkipSubImages && std::ranges::count(newIds, _id) > 0);
}

void CollectibleIcon::RemoveNewMark(std::vector<std::string>& newIds) {
    Icons::Show(ImageNew, false);
    // The caller's own list is changed, and every copy of the id goes, so a later ShowNewMark with
    // that list hides the mark.
    std::erase(newIds, _id);
}

void CollectibleIcon::ShowLevel(int level) {
    Icons::ShowText(TextMeshLv, Format("{0}{1}", OrvikTrans::Str("Lv."), level));
    // This has to follow ShowText, which switches the label on: level 0 writes its text and is
    // then hidden.
    Icons::Show(TextMeshLv, level >= 1);
}

void GradedIcon::SetValueByMulti(int multi) {
    Icons::ShowText(TextBonus, Format("X{0}", multi));
    Icons::Show(TextMeshLv, false);
}

void GradedIcon::ShowFrame(int grade) {
    const Sprite frames[] = {ImageIconGrade_1, ImageIconGrade_2, ImageIconGrade_3, ImageIconGrade_4,
                             ImageIconGrade_5, ImageIconGrade_6, ImageIconGrade_7};
    // Grade 3 takes frames[2]. A grade outside 1 to 7 keeps the frame that is already there.
    if (grade >= 1 && grade <= std::ssize(frames)) ImageBack->SetSprite(frames[grade - 1]);
}

void GradedIcon::ShowPicture(const std::string& path) {
    // The path "x" stands for no picture, so it hides the image and is never looked up.
    Icons::Show(ImageIcon, path != "x");
    if (path != "x") ImageIcon->SetSprite(JPreloader::Instance->GetEquipIcon(path));
}

void GradedIcon::ShowWornMark(int owner) {
    // An icon that is refreshed after its item was taken off loses the mark.
    if (owner <= 0) return Icons::Show(ObjEquipped, false);
    if (!TextEquipped) return;
    TextEquipped->SetText(OrvikTrans::Str("착용중"));
    Icons::Show(ObjEquipped, true);
}

void GradedIcon::ShowDrawnGrade(int grade) {
    // A grade with no entry, or an empty one, gets no effect but still its name and colour. Each
    // call adds another effect under ObjEffect.
    if (grade >= 1 && grade <= std::ssize(ResEffect) && ResEffect[grade - 1])
        Instantiate(ResEffect[grade - 1], ObjEffect);
    TextGrade->SetText(Common::EquipmentInfo::GradeStr(grade));
    TextGrade->Color = Common::EquipmentInfo::GradeColor(grade);
}
