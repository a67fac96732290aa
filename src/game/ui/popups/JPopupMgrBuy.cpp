// The confirmations of a purchase: an item, a chest, a costume set or a package.
#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/store/IAPPurchase.h"
#include "game/ui/popups/CostumePreview.h"
#include "game/ui/popups/GoodsMark.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/items/CurrencyKeys.h"

namespace {

using namespace CurrencyKeys;

// Line k of the contents has its label in slot 2k, and from the second on a rule above it in slot 2k - 1.
enum BuySlot {
    IconSlot = 0,
    ContentsSlot = 1,
    FirstLineSlot = 2,
    LastLineSlot = 10,
    LastMarkSlot = 12,
    BundleNoteSlot = 13,
    // Previews fill the slots downwards from here, the highest level first, while the level
    // captions count upwards from FirstLevelSlot.
    BestPreviewSlot = 16,
    FirstLevelSlot = 20,
};

// A package row is read from type_1 and value_1 up to type_5 and value_5.
constexpr int ContentLines = 5;
constexpr int PreviewCount = CostumeData::MAX_LEVEL - 1;
constexpr float PreviewScale = 0.35f;
constexpr float RoomForIconName = 35;

struct ItemFormat {
    std::string_view Key, Format;
};

// These keys must equal the item's key in full. {0} is left in the translated text for the caller
// to fill; a format without it shows no amount.
constexpr ItemFormat ExactFormats[] = {
    {"equipment_3", "<color=#2DB8FF>마법 등급 장비 {0}종</color>"},
    {"equipment_4", "<color=#E736D8>영웅 등급 장비 {0}종</color>"},
    {"equipment_5", "<color=#F9BA32>전설 등급 장비 {0}종</color>"},
    {"weapon_3", "<color=#2DB8FF>마법 등급 무기 {0}종</color>"},
    {"weapon_4", "<color=#E736D8>영웅 등급 무기 {0}종</color>"},
    {"weapon_5", "<color=#F9BA32>전설 등급 무기 {0}종</color>"},
    {"weapon_6", "<color=#F9BA32>고대 전설 등급 무기 {0}종</color>"},
    {"dia", "보석 {0}개"},
    {"gold", "골드 {0}개"},
    {"ss", "영혼석 {0}개"},
    {SharedStones, "마법석 각 {0}개"},
    {ShownHeadStone, "투구 마법석 {0}개"},
    {ShownArmorStone, "방어구 마법석 {0}개"},
    {ShownWeaponStone, "무기 마법석 {0}개"},
    {ShownWingStone, "날개 마법석 {0}개"},
    {ShownRingStone, "액세서리 마법석 {0}개"},
    {"ddia", "매일 보석 {0}개"},
    {"dss", "매일 영혼석 {0}개"},
    {"uexp", "플레이어 경험치 +{0}%"},
    {"resurrection_no_ad", "광고 보지 않고 부활"},
    {"all_no_ad", "모든 광고 제거"},
    {"drop_up", "장비 드랍 확률 {0}% 증가"},
    {"over_pet_piece_3", "★3 이상 소환수 {0}종"},
    {"fix_pet_piece_5", "<color=#F9BA32>★5 소환수 {0}종</color>"},
    {"fix_pet_piece_4", "<color=#E736D8>★4 소환수 {0}종</color>"},
    {"mps", "마력석 {0}개"},
    {"drop_rate_dark", "# 암속성 확률 {0}배"},
    {"fix_ring_5", "<color=#F9BA32>전설 등급 반지 랜덤 {0}종</color>"},
    {"fix_ring_4", "<color=#E736D8>영웅 등급 반지 랜덤 {0}종</color>"},
    {"fix_necklace_5", "<color=#F9BA32>전설 등급 목걸이 랜덤 {0}종</color>"},
    {"fix_necklace_4", "<color=#E736D8>영웅 등급 목걸이 랜덤 {0}종</color>"},
};

// The first whose key occurs in the item counts. The empty format stands for the package's own name.
constexpr ItemFormat PartialFormats[] = {
    {"choice_h", "<color=#E736D8>영웅 등급 장비 선택권 {0}개</color>"},
    {"choice_l", "<color=#F9BA32>전설 등급 장비 선택권 {0}개</color>"},
    {"costume_", ""},
    {"el", "엘릭서 {0}개"},
    {"xmas_sock", "<color=#52E252>크리스마스 양말 {0}개</color>"},
    {"xmas_star", "<color=#FF8200>크리스마스 별 {0}개</color>"},
    {"mts", "신화석 {0}개"},
    {RandomEssence, "랜덤 정수 {0}개"},
};

// Gems are the fallback, so a purchase type not listed here gets their mark.
int MarkOf(BuyType type) {
    switch (type) {
    case BuyType::Gold: return GoodsMark::Gold;
    case BuyType::Stone: return GoodsMark::MagicStones;
    case BuyType::Cash: return GoodsMark::Money;
    case BuyType::Ad: return GoodsMark::Ad;
    case BuyType::BossPoint: return GoodsMark::BossPoints;
    default: return GoodsMark::Gems;
    }
}

// Both ends are included. Slots that the template lacks are passed over, so a range may be wider
// than the template.
void HideSlots(const JPopup& popup, int first, int last) {
    for (int slot = first; slot <= last; ++slot)
        popup.ShowSlot(slot, false);
}

void PlaceIcon(const JPopup& popup, SceneObject& icon) {
    const Ref<SceneObject> slot = popup.Slot(IconSlot);
    slot->SetActive(true);
    // The icon keeps its local placement, so it sits in the slot as it was laid out under its
    // former parent.
    icon.SetParent(slot, Keep::LocalPlacement);
    // The kind of icon is told by its object's name; others need no extra room and leave the
    // padding alone.
    if (!Contains(icon.Name, "icon_equip") && !Contains(icon.Name, "icon_stone")) return;

    const Ref<LayoutGroup> layout = slot->GetComponent<LayoutGroup>();
    // The other three sides keep the template's padding; only the bottom changes.
    Insets padding = layout->Padding();
    padding.Bottom = RoomForIconName;
    layout->SetPadding(padding);
}

// The four pieces, at level 3, of the set that a key names: "costume_911", or counted from 800, "costume_111".
std::vector<int> CostumeCodesOf(const std::string& key) {
    constexpr int SetBase = 800;
    const int number = ParseInt(Split(key, '_').back());
    // "costume_911" gives 911 * 10000 + 103 = 9110103, and "costume_111" gives the same through
    // 800 + 111. The pieces are then 9110103, 9110203, 9110303 and 9110403, where the last digit
    // is the level.
    const int head = (number < SetBase ? SetBase + number : number) * 10000 + 103;
    return {head, head + 100, head + 200, head + 300};
}

void ShowPackageLine(const JPopup& popup, int pid, int line) {
    const std::string key = Tables::GetAsString("package", pid, Format("type_{0}", line));
    // The table marks an unused line with "x"; its label and rule are hidden and its amount is not
    // read.
    const bool isUsed = key != "x";
    popup.ShowSlot(2 * line, isUsed);
    if (line > 1) popup.ShowSlot(2 * line - 1, isUsed);
    if (!isUsed) return;

    int amount = Tables::GetAsInt("package", pid, Format("value_{0}", line));
    // The table holds the total for the shared stones, but their text states the amount of each
    // kind.
    if (key == SharedStones) amount = int(ShareOfEachPart(amount));
    // Only the first line passes the package id, so only there can a costume key look up the name
    // of this package.
    popup.SetSlotText(2 * line, Format(JPopupMgr::GetItemStr(key, line == 1 ? pid : 0), ToText(amount, "N0")));
}

} // namespace

Ref<JPopup> JPopupMgr::MakeBuyPopup(const std::string& name, const std::string& price, BuyType buyType,
                                    const Ref<SceneObject>& itemIcon, const std::string& currency) {
    const Ref<JPopup> popup = OpenBuyPopup("UI/Popup/popup_flexible_buy_cash", name, price);
    popup->SetContents(OrvikTrans::Str("구매 확인"));
    if (itemIcon) PlaceIcon(*popup, *itemIcon);
    if (buyType == BuyType::Cash && price == "0") popup->SetTextOkButton(OrvikTrans::Str("무료"));
    popup->SetActiveGoodsMark(MarkOf(buyType));
    // A plain purchase has no contents list. The chest and package makers build on this popup and
    // show the slot again.
    popup->ShowSlot(ContentsSlot, false);
    return popup;
}

Ref<JPopup> JPopupMgr::MakeBuyGachaPopup(const std::string& name, const std::string& price, const std::string& desc,
                                         BuyType buyType, const Ref<SceneObject>& itemIcon,
                                         const std::string& currency) {
    const Ref<JPopup> popup = MakeBuyPopup(name, price, buyType, itemIcon);
    popup->ShowSlot(ContentsSlot);
    // A description of "x" hides the line, though its text is still written. Slots 3 to 10 are
    // hidden below, so at most this one line remains.
    popup->ShowSlot(FirstLineSlot, desc != "x");
    popup->SetSlotText(FirstLineSlot, desc);
    HideSlots(*popup, FirstLineSlot + 1, LastLineSlot);
    return popup;
}

Ref<JPopup> JPopupMgr::MakeBuyCostumePopup(const std::string& name, const std::string& price, BuyType buyType,
                                           const std::vector<int>& cid, bool isSelect) {
    const Ref<JPopup> popup = OpenBuyPopup("UI/Popup/popup_flexible_buy_costume2", name, price);
    popup->SetContents(OrvikTrans::Str(isSelect ? "코스튬 선택" : "구매 확인"));
    // A copy, because the loop lowers the codes. The caller passes the pieces at the highest level
    // to be previewed.
    std::vector<int> codes = cid;
    for (int i = 0; i < PreviewCount; ++i) {
        MakeCostumePreview(popup->Slot(BestPreviewSlot - i), codes, PreviewScale);
        popup->SetSlotText(FirstLevelSlot + i, OrvikTrans::Str("{0}레벨", i + 1));
        // The last digit is the level, so 9110103 is drawn in slot 16 and 9110102 in slot 15.
        for (int& code : codes)
            --code;
    }

    if (isSelect) {
        popup->SetSlotText(FirstLineSlot, OrvikTrans::Str("이 코스튬을 선택하시겠습니까?"));
        HideSlots(*popup, FirstLineSlot + 1, LastMarkSlot);
        popup->ButtonNo->Object().SetActive(true);
        popup->ButtonYes->Object().SetActive(true);
        // Replaces the price that OpenBuyPopup put on the Yes button. Listeners must follow the
        // captions: here the purchase-side action belongs on No.
        popup->SetTextYesButton(OrvikTrans::Str("취소"));
        popup->SetTextNoButton(OrvikTrans::Str("확인"));
    } else {
        popup->ShowSlot(ContentsSlot, false);
        popup->SetActiveGoodsMark(MarkOf(buyType));
    }
    return popup;
}

Ref<JPopup> JPopupMgr::MakeBuyPackagePopup(const std::string& name, int pid, int relatedPid, const std::string& price,
                                           BuyType buyType, const Ref<SceneObject>& itemIcon,
                                           const std::string& currency) {
    // A costume package takes its set from type_1 and shows previews in place of `itemIcon`, which
    // goes only to the plain popup.
    const bool isCostume = Tables::GetAsString("package", pid, "package_type") == "contain_costume";
    const Ref<JPopup> popup =
        isCostume
            ? MakeBuyCostumePopup(name, price, buyType, CostumeCodesOf(Tables::GetAsString("package", pid, "type_1")))
            : MakeBuyPopup(name, price, buyType, itemIcon);
    // The related product's store price becomes the caption of No, which is shown with the bundle
    // note.
    if (relatedPid != -1) {
        popup->SetTextNoButton(IAPPurchase::Instance->GetPriceString(ToText(relatedPid)));
        popup->ShowSlot(BundleNoteSlot);
        popup->ButtonNo->Object().SetActive(true);
    }
    // Both makers above hide the contents for a purchase, so this must come after them.
    popup->ShowSlot(ContentsSlot);
    for (int line = 1; line <= ContentLines; ++line)
        ShowPackageLine(*popup, pid, line);
    return popup;
}

std::string JPopupMgr::GetItemStr(const std::string& item, int pid) {
    for (const auto& [key, format] : ExactFormats)
        if (item == key) return OrvikTrans::Str(format);
    // Reached only when no exact key fits. Order matters, since a short key such as "el" matches
    // anywhere inside a longer one: an earlier row has to claim such a key first.
    for (const auto& [key, format] : PartialFormats) {
        if (!Contains(item, key)) continue;
        if (!format.empty()) return OrvikTrans::Str(format);
        // An empty format asks for the package's name; without a row for `pid` the result is
        // empty.
        const TableRow package = Tables::Get("package", pid);
        return package ? OrvikTrans::ConvertStr(package["t_name"]) : "";
    }
    // An unknown key gives an empty text. Its package line stays visible but blank, because only
    // "x" hides a line.
    return "";
}

Ref<JPopup> JPopupMgr::OpenBuyPopup(std::string_view path, const std::string& name, const std::string& price) {
    // Opening by path also frees the name on closing, so the purchase makers need not arrange it.
    // The price is the Yes caption, and what the purchase does is left to the listeners of the
    // caller.
    const Ref<JPopup> popup = Open(path, name);
    popup->SetUseOkButton(false);
    popup->SetUseCloseButton(true);
    popup->SetTextYesButton(price);
    popup->MoveToFrontRoot();
    return popup;
}
