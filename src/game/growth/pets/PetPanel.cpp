/*
 * Fills the name, level, gauge, rarity and element widgets of one pet from its table row, its
 * record and its icon, and hands back the piece count that the gauge was measured against.
 */
#include "game/growth/pets/PetPanel.h"

#include "base/math/Numeric.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/pets/PetData.h"
#include "game/player/pets/PetTexts.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "rules/tables/Table.h"

namespace PetPanel {

int ShowBase(UI_IconPet& icon, const Shared<Pet>& pet, const TableRow& row, Text& name, Text& level, UI_Gauge& gauge,
             Image& rarity, Image& element) {
    int need = 0;
    name.SetText(OrvikTrans::ConvertStr(row["t_name"]));
    if (pet) {
        icon.Refresh(pet);
        level.SetText(PetTexts::LevelText(pet->grade, pet->lv));
        // A record without a level is still gathering the pieces of level 1, which level 0 would count as none.
        need = PetData::GetNeedExp(Max(pet->lv, 1), icon.Rare);
        // The casts keep the fraction: 5 pieces of 20 give 0.25, where integer division would give
        // 0.
        gauge.SetPercentage(float(pet->exp) / float(need), true, 1);
    } else {
        level.SetText(OrvikTrans::Str("미획득"));
        gauge.SetPercentage(0.f, true, 1);
    }
    // Read after the refresh above, so an owned pet shows its current sprites; without a record
    // the icon is used as the caller left it.
    rarity.SetSprite(icon.ImageRare->GetSprite());
    element.SetSprite(icon.ImageAttribute->GetCurIdxSprite());
    return need;
}

} // namespace PetPanel
