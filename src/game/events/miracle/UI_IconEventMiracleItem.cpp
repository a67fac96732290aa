/*
 * Draws a slot of the miracle event and keeps the key and amount it stands for. SetItemData stores
 * both, picks the picture by IsMaterial and binds the description tap; RefreshItemNumber later
 * redraws the numbers from the stored amount, so SetItemData has to run first.
 */
#include "game/events/miracle/UI_IconEventMiracleItem.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/limited/EventReplies.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(UI_IconEventMiracleItem, UI_IconEventRewardItem, OPTIONAL(TextTransMaterialName),
          OPTIONAL(TextNowAndMaxMaterialNum), OPTIONAL(SpriteMaterial1Blood), OPTIONAL(SpriteMaterial2Teeth),
          OPTIONAL(SpriteMaterial3ChainPiece), OPTIONAL(SpriteMaterial4MiracleStone),
          OPTIONAL(SpriteMaterial5DoranDoll), IsMaterial, rtype, rvalue, rewardIdx)

void UI_IconEventMiracleItem::SetItemData(int useCount, const std::string& type, int value, LimitedEvent) {
    rtype = type;
    rvalue = value;
    if (ImageIcon) {
        const Sprite* picture = IsMaterial ? GetMaterialIconSprite(rtype) : GetRewardIconSprite(rtype);
        // A key without a picture gets an empty sprite, so the icon of the item shown before does
        // not stay.
        ImageIcon->SetSprite(picture ? *picture : Sprite());
    }
    if (IsMaterial && TextTransMaterialName)
        TextTransMaterialName->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("item_desc", rtype, "t_title")));
    if (ButtonItemDesc) {
        // The same widget is filled again on every panel rebuild; without the removal one tap
        // would run ShowDescription several times.
        ButtonItemDesc->OnClick.RemoveAll();
        ButtonItemDesc->OnClick.Add({this, [this] { ShowDescription(); }});
    }
    if (TextTransRewardAmount) {
        // The page fills its material slots with a useCount of 0, which hides the amount there.
        TextTransRewardAmount->Object().SetActive(useCount != 0);
        TextTransRewardAmount->SetText(ToText(useCount));
    }
}

void UI_IconEventMiracleItem::ShowDescription() {
    EventReplies::ShowDescription(rtype, ButtonItemDesc);
}

const Sprite* UI_IconEventMiracleItem::GetMaterialIconSprite(const std::string& mid) const {
    if (mid == "cerberus_1") return &SpriteMaterial1Blood;
    if (mid == "cerberus_2") return &SpriteMaterial2Teeth;
    if (mid == "cerberus_3") return &SpriteMaterial3ChainPiece;
    if (mid == "miracle_stone") return &SpriteMaterial4MiracleStone;
    if (mid == "doran_stone") return &SpriteMaterial5DoranDoll;
    return nullptr;
}

int UI_IconEventMiracleItem::RefreshItemNumber(int num, bool IsMaxNum, int rewardNum, bool IsRewardNum) {
    if (TextNowAndMaxMaterialNum)
        // The page passes the transmutations wanted as num and the amount held as rvalue: "wanted/held".
        TextNowAndMaxMaterialNum->SetText(IsMaxNum ? ToText(rvalue) : Format("{0}/{1}", num, rvalue));
    if (TextTransRewardAmount) {
        TextTransRewardAmount->Object().SetActive(IsRewardNum);
        if (IsRewardNum) TextTransRewardAmount->SetText(ToText(rewardNum));
    }
    // Negative when too little is held: 3 wanted with 10 held gives 7, with 1 held gives -2.
    return rvalue - num;
}
