// Stands between a character and its skeleton, on the skeleton's object. It turns a direction into a facing, starts
// animations by name, pauses, fades and blinks the figure, and dresses the hero in equipment and costumes.
// The previews of the screens use only the dressing.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "base/math/Color.h"
#include "engine/animation/SkeletonData.h"
#include "engine/scene/Component.h"
#include "game/figures/CharAni.h"
#include "game/figures/EquipHook.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Skeleton;
struct EquipData;

class SpineRenderer : public Component {
public:
    using PartsIds = std::vector<int>;

    // The animation last asked for, without and with the prefix of its direction.
    std::string CurAni = "idle";
    std::string CurAniFullName;
    // Figures are drawn facing left; this one is turned to the right.
    bool IsFlip = false;
    bool IsUI = false;
    std::vector<std::string> AnimationNames;
    // The figure has one facing, which is mirrored. Otherwise it has an animation for each direction, such as
    // "hf_idle".
    bool LockRotation = false;
    // Ignores every change of direction and animation.
    bool LockAnimation = false;
    std::vector<EquipHook> equippables;
    // The pictures of what is worn, by part name.
    OrderedMap<std::string, Sprite> CachedAttachments;

    // Until this has run, SetAni plays nothing.
    void Init();
    // The skeleton on the same object.
    Ref<Skeleton> GetSkeleton() const;

    // Slices are counted counter-clockwise from the one about +x.
    static int DirectionToIndex(Vec2 direction, int sliceCount);
    void InitDirection(Vec2 direction, CharAni ani, bool loop);
    void SetDirection(Vec2 direction);

    // Unless forced, the animation that is already the current one goes on undisturbed.
    void SetAni(CharAni ani, bool loop, bool forced = false);
    void SetAni(std::string_view name, bool loop, bool forced = false);
    std::string GetAniName(int slice, std::string_view name) const;
    // A looping animation is never done; one that the skeleton lacks is done at once.
    bool IsAniDone() const;

    void Pause(bool pause);
    void SetAniAlpha(float alpha);
    // The phase, from 0 to 1, is how far the figure is washed to the colour.
    void SetBlinkColor(Color color, float phase);

    // Each of these undresses the figure first. What is listed as equipped before is taken from the cache.
    void EquipAll(const PartsIds& partsIds, const PartsIds& orgEquippedPartsIds = {});
    void EquipAll(const std::vector<Shared<EquipData>>& items, const std::vector<std::string>& orgEquippedIds);
    void EquipAll(const std::vector<std::string>& ids, const std::vector<std::string>& orgEquippedIds);
    // The player's hero trying on one part in place of the one of its kind.
    void EquipAll(int partsId, const PartsIds& orgEquippedPartsIds);
    void EquipAllEvent();

    // Puts one picture into the outfit being assembled, which ApplyEquip then shows.
    void Equip(std::string_view partName, Sprite sprite, bool equippedBefore);
    void ApplyEquip();

    // Fills the cache from the forced list, or else from what the player's hero wears.
    void UpdateCachedRemappedAttachment(bool onlyEquipment, const std::optional<PartsIds>& forcedPartsList = {});
    // The same for another player's hero.
    void UpdateCachedRemappedAttachmentForInfinite(const PartsIds& equipParts, const PartsIds& costumeParts);

private:
    void Face(Vec2 direction);
    bool HasAnimation(std::string_view fullName) const;

    const EquipHook* FindHook(std::string_view partName) const;
    std::optional<int> FindAttachment(const EquipHook& hook) const;
    void ResetEquipsSkin();
    void EquipRow(int partsId, bool equippedBefore, bool reportMissing);
    void CacheAttachments(const PartsIds& partsIds);

    int lastDirection = 0;
    Skin equipsSkin;
};
