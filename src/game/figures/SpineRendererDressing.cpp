/*
 * Dresses the figure by swapping pictures in a working skin. A parts id leads to rows of part
 * names and picture paths, a part name leads through its hook to an attachment, and the picture
 * takes that attachment's place in equipsSkin. An outfit is built in a fixed order: reset to the
 * default skin, equip each picture, then apply. CachedAttachments is filled separately and must be
 * up to date before parts are passed as equipped before.
 */
#include "game/figures/SpineRenderer.h"

#include "base/data/Lists.h"
#include "engine/animation/Skeleton.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"

namespace {

constexpr int PlayerHid = 1001;
// A row pairs its columns by number: the picture in res_3 belongs to the part named in parts_3.
constexpr int PicturesPerRow = 12;

struct PartPicture {
    std::string Part, Path;
};

constexpr std::pair<std::string_view, std::string_view> EventCostume[] = {
    {"head_1", "Char/Hero/Parts/head/lumen_christmas_head_acc_01"},
    {"armor_1", "Char/Hero/Parts/armor/lumen_christmas_body_acc_01"},
    {"armor_3", "Char/Hero/Parts/armor/lumen_christmas_arm_01"},
    {"armor_4", "Char/Hero/Parts/armor/lumen_christmas_arm_02"},
    {"armor_5", "Char/Hero/Parts/armor/lumen_christmas_leg_01"},
    {"armor_6", "Char/Hero/Parts/armor/lumen_christmas_leg_02"},
    {"weapon_1", "Char/Hero/Parts/weapon/lumen_christmas_weapon_01"},
    {"wing_1", "Char/Hero/Parts/wing/lumen_christmas_wing"},
    {"wing_2", "Char/Hero/Parts/wing/lumen_christmas_wing"},
};

// None for an id that the table lacks, as another player's newer item may be.
std::vector<PartPicture> PicturesOf(int partsId) {
    std::vector<PartPicture> pictures;
    if (!Tables::Get("parts", partsId)) return pictures;
    for (int number = 1; number <= PicturesPerRow; ++number) {
        const std::string suffix = std::to_string(number);
        std::string path = Tables::GetAsString("parts", partsId, "res_" + suffix);
        // An "x" marks a number without a picture. The loop goes on past it, as later numbers may
        // still be filled.
        if (path != "x")
            pictures.push_back({Tables::GetAsString("parts", partsId, "parts_" + suffix), std::move(path)});
    }
    return pictures;
}

// The last digit of the eid is the kind, so eids 1203 and 4503 would both be of kind 3 and replace
// each other.
int KindOf(int partsId) {
    return Tables::GetAsInt("parts", partsId, "eid") % 10;
}

} // namespace

void SpineRenderer::EquipAll(const PartsIds& partsIds, const PartsIds& orgEquippedPartsIds) {
    ResetEquipsSkin();
    for (const int partsId : partsIds)
        EquipRow(partsId, Contains(orgEquippedPartsIds, partsId), true);
    ApplyEquip();
}

void SpineRenderer::EquipAll(const std::vector<Shared<EquipData>>& items,
                             const std::vector<std::string>& orgEquippedIds) {
    ResetEquipsSkin();
    // Items are matched by their own _id and not by parts id, so two items that look alike are
    // told apart. A picture that fails to load is not logged as an error here, though Equip still
    // logs its warning.
    for (const Shared<EquipData>& item : items)
        EquipRow(Common::EquipmentInfo::EidToPartsId(item->eid, item->grade), Contains(orgEquippedIds, item->_id),
                 false);
    ApplyEquip();
}

void SpineRenderer::EquipAll(const std::vector<std::string>& ids, const std::vector<std::string>& orgEquippedIds) {
    std::vector<Shared<EquipData>> items;
    // Ids that the store does not know are left out.
    for (const std::string& id : ids)
        if (const Shared<EquipData> item = JEquipmentData::Instance->Find(id)) items.push_back(item);
    EquipAll(items, orgEquippedIds);
}

void SpineRenderer::EquipAll(int partsId, const PartsIds& orgEquippedPartsIds) {
    PartsIds partsIds = JEquipmentData::Instance->GetEquippedPartsIdWithCostume(PlayerHid);
    std::erase_if(partsIds, [kind = KindOf(partsId)](int worn) { return KindOf(worn) == kind; });
    // The part tried on goes last, so where it shares an attachment with something still worn, its
    // picture overwrites the other.
    partsIds.push_back(partsId);
    EquipAll(partsIds, orgEquippedPartsIds);
}

void SpineRenderer::EquipAllEvent() {
    ResetEquipsSkin();
    for (const auto& [part, path] : EventCostume)
        Equip(part, Sprite::Load(path), false);
    ApplyEquip();
}

void SpineRenderer::ResetEquipsSkin() {
    // Starting from the default skin lets every attachment that gets no new picture keep its
    // default one.
    equipsSkin = GetSkeleton()->Data().DefaultSkin();
}

void SpineRenderer::EquipRow(int partsId, bool equippedBefore, bool reportMissing) {
    for (const PartPicture& picture : PicturesOf(partsId)) {
        const Sprite sprite = Sprite::Load(picture.Path);
        if (!sprite && reportMissing) Log::Error(Format("{0} is not exist!!", picture.Path));
        Equip(picture.Part, sprite, equippedBefore);
    }
}

void SpineRenderer::Equip(std::string_view partName, Sprite sprite, bool equippedBefore) {
    const EquipHook* hook = FindHook(partName);
    // A part that this figure has no hook for is passed over without a log line.
    if (!hook) return;
    if (equippedBefore) {
        // The cache is keyed by part name, and its picture replaces the one passed in. If the
        // cache lacks the part, the sprite becomes empty and the default picture stays.
        const auto cached = CachedAttachments.find(std::string(partName));
        sprite = cached == CachedAttachments.end() ? Sprite() : cached->second;
    }
    const std::optional<int> attachment = FindAttachment(*hook);
    if (!sprite || !attachment) {
        JLog::Log(LogCategory::Warning, "attachment is null");
        return;
    }
    // Covers a call that comes before any reset, when the skin has no attachments to replace yet.
    if (equipsSkin.empty()) ResetEquipsSkin();
    equipsSkin.at(*attachment) = sprite;
}

void SpineRenderer::ApplyEquip() {
    // Until this call the changes exist only in equipsSkin and the skeleton goes on showing its
    // former skin.
    GetSkeleton()->SetSkin(equipsSkin);
}

const EquipHook* SpineRenderer::FindHook(std::string_view partName) const {
    // When two hooks name the same part, the first one listed is used.
    for (const EquipHook& hook : equippables)
        if (EnumName(hook.parts) == partName) return &hook;
    return nullptr;
}

std::optional<int> SpineRenderer::FindAttachment(const EquipHook& hook) const {
    const SkeletonData data = GetSkeleton()->Data();
    const std::optional<int> slot = data.FindSlot(hook.slot);
    return slot ? data.FindAttachment(*slot, hook.templateAttachment) : std::nullopt;
}

// The forced list takes precedence over onlyEquipment, and a forced list that is empty still
// counts, leaving the cache empty. Without a store the cache is emptied too.
void SpineRenderer::UpdateCachedRemappedAttachment(bool onlyEquipment, const std::optional<PartsIds>& forcedPartsList) {
    const Ref<JEquipmentData> store = JEquipmentData::Instance;
    if (!store)
        CacheAttachments({});
    else if (forcedPartsList)
        CacheAttachments(*forcedPartsList);
    else if (onlyEquipment)
        CacheAttachments(store->FindEquippedPartsIdAll(PlayerHid));
    else
        CacheAttachments(store->GetEquippedPartsIdWithCostume(PlayerHid));
}

void SpineRenderer::UpdateCachedRemappedAttachmentForInfinite(const PartsIds& equipParts,
                                                              const PartsIds& costumeParts) {
    CacheAttachments(JEquipmentData::GetEquippedPartsIdWithCostume(equipParts, costumeParts));
}

void SpineRenderer::CacheAttachments(const PartsIds& partsIds) {
    CachedAttachments.clear();
    // Where two parts ids bring the same part name, the later one stays in the cache, just as the
    // later picture wins in Equip.
    for (const int partsId : partsIds)
        for (const PartPicture& picture : PicturesOf(partsId))
            if (FindHook(picture.Part)) CachedAttachments[picture.Part] = Sprite::Load(picture.Path);
}
