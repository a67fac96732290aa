/*
 * Tests the player's purse and progress against the cost of each kind of upgrade, and shows a
 * shortcut button for those that pass. The tests are static and read the shared player data afresh
 * on each call, so they can be asked without opening the popup. A click raises a flag in
 * JDungeonData that names the screen to open, then drops the battle and the run and loads the
 * lobby. The flag is the one thing that carries the choice across the change of scene.
 */
#include "game/battle/hud/results/JPopup_FailGudie.h"

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/JRealTimeDB.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/Parts.h"
#include "rules/items/ShopIds.h"

#include <optional>

COMPONENT(JPopup_FailGudie, JPopup, ButtonEquipmentUpgrade, ButtonSubSkillUp, ButtonSpeicalSkillUp,
          ButtonPassiveSkillUp, ButtonGacha, TextTransDesc)

namespace {

constexpr int HeroId = 1001;
constexpr int PassiveSkillPoints = 4, PassiveGoldPerElixir = 20000;
// Positions in the order in which they are suggested: weapon, wing, first ring, armor, head,
// second ring. The numbers index PartScreens below, so both must follow EquipData::PosNum.
constexpr int PartsByPriority[] = {2, 3, 4, 1, 0, 5};
constexpr bool JDungeonData::* PartScreens[] = {&JDungeonData::IsEquipHeadOpen,   &JDungeonData::IsEquipArmorOpen,
                                                &JDungeonData::IsEquipWeaponOpen, &JDungeonData::IsEquipWingOpen,
                                                &JDungeonData::IsEquipRingOpen,   &JDungeonData::IsEquipRing2Open};

bool HasReached(const std::string& check) {
    return JEventData::Instance->GetCheckQuest(check);
}

bool CanEnhance(const EquipData& item) {
    using namespace Common::EquipmentInfo;
    const JUser& user = *JUser::Instance;
    // Indexed by position like PartScreens. Both ring positions draw on the same stones, hence the
    // repeated last entry.
    const int stones[] = {user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon,
                          user.MagicStone_Wing, user.MagicStone_Ring,  user.MagicStone_Ring};
    return At(stones, item.PosNum()) > EnchantStone(item.lv, item.grade) &&
           user.Gold > EnchantGold(item.lv, item.grade) && item.lv < GetMaxLevel(item.grade, item.ac);
}

// Gives the special skill with the lowest level, the first in the table on a tie. The search
// starts from the limit, so a skill whose next level would reach it is passed over. If none is
// left the row stays empty, and IsSpecialSkillUp tests for that.
TableRow LowestSpecialSkill() {
    TableRow lowest;
    int lowestNextLevel = JSkillData::LimitLevelSpecialSkill;
    for (const TableRow& skill : Tables::Get("skill")) {
        if (skill["type"] != "special") continue;
        if (const int next = JSkillData::Instance->GetLevel(skill["sid"]) + 1; next < lowestNextLevel) {
            lowest = skill;
            lowestNextLevel = next;
        }
    }
    return lowest;
}

bool IsWithinReach(const TableRow& passive, const std::vector<std::string>& owned) {
    if (Contains(owned, passive.Key()) || passive["ops"] == "0") return false;
    for (const int needed : passive.Ints("prev_sid")) {
        // A 0 stands for no requirement and settles the matter at once; the entries after it are
        // not looked at. Without a 0, each listed skill must be owned.
        if (needed == 0) return true;
        if (!Contains(owned, ToText(needed))) return false;
    }
    return true;
}

// Empty when no passive is within reach, which differs from a cost of zero.
std::optional<int> CheapestPassiveInElixirs() {
    const std::vector<std::string> owned = JUser::Instance->GetPotentialSkillIds();
    std::optional<int> cheapest;
    for (const TableRow& passive : Tables::Get("skill_passive")) {
        if (!IsWithinReach(passive, owned)) continue;
        // The cost grows with the square of the grade and doubles for a main skill: grade 3 costs
        // 9 elixirs, or 18 as a main skill.
        const int grade = passive.Int("grade"), cost = grade * grade * (passive["is_main"] == "1" ? 2 : 1);
        if (!cheapest || cost < *cheapest) cheapest = cost;
    }
    return cheapest;
}

} // namespace

// The part is compared with -1 because 0 is a valid answer, the head.
bool JPopup_FailGudie::GetIsGudied() {
    return IsEquipUp() != -1 || IsSubSkillUp() || IsSpecialSkillUp() || IsPassiveSkillUp();
}

int JPopup_FailGudie::IsEquipUp() {
    const auto worn = JEquipmentData::Instance->FindEquippedAll(HeroId);
    // The priority is the outer loop, so the order in which the worn items are listed does not
    // matter between parts.
    for (const int part : PartsByPriority)
        for (const Shared<EquipData>& item : worn)
            if (item->PosNum() == part && CanEnhance(*item)) return part;
    return -1;
}

bool JPopup_FailGudie::IsSubSkillUp() {
    const JSkillData& skills = *JSkillData::Instance;
    return HasReached("skill_shoppackage_costume") && skills.HasSkillToLevelup() && JUser::Instance->SkillPoint > 0 &&
           JUser::Instance->Gold > skills.GetLevelupPrice();
}

bool JPopup_FailGudie::IsSpecialSkillUp() {
    if (!HasReached("skill_shoppackage_costume")) return false;
    const JUser& user = *JUser::Instance;
    const JSkillData& skills = *JSkillData::Instance;
    const TableRow skill = LowestSpecialSkill();
    // The row must be tested first, as its columns mean nothing when no skill was found. Just the
    // lowest skill is judged, even if the player could pay for another one.
    return skill && user.Level >= skill.Int("open_lv") && user.Gold >= skills.GetLevelupSpecialPrice(skill["sid"]) &&
           user.SkillStone >= skills.GetLevelupSpecialPriceStone(skill["sid"]);
}

bool JPopup_FailGudie::IsPassiveSkillUp() {
    if (!HasReached("lab")) return false;
    const JUser& user = *JUser::Instance;
    // Testing the cheapest is enough, since the gold rises with the elixirs and the skill points
    // are a flat fee. A cost of 18 elixirs asks for 4 points, 18 elixirs and 18 * 20000 = 360000
    // gold.
    const std::optional<int> elixirs = CheapestPassiveInElixirs();
    return elixirs && user.SkillPoint >= PassiveSkillPoints && user.Elixir >= *elixirs &&
           user.Gold >= *elixirs * PassiveGoldPerElixir;
}

bool JPopup_FailGudie::IsGachaUp() {
    if (!HasReached("shopbox")) return false;
    // Being able to pay in the chest's own currency is enough. Failing that, a free draw still
    // counts.
    const TableRow chest = Tables::Get("shop", ShopIds::SpecialChest);
    if (chest["price_type"] == "point_b" && JUser::Instance->BossPoint >= chest.Int("price")) return true;
    if (chest["price_type"] == "dia" && JUser::Instance->Cash() >= chest.Int("price")) return true;
    return JRealTimeDB::Instance->IsGachaSpecialFree();
}

void JPopup_FailGudie::OnPopupStart() {
    Init();
}

void JPopup_FailGudie::Init() {
    InitButtonCallback();
    InitTransText();
    InitButtonActive();
}

void JPopup_FailGudie::InitButtonCallback() {
    // Does not go through LeadTo, because the screen depends on the part, which is worked out at
    // the moment of the click. With no part left the click still leads to the lobby, without a
    // flag.
    ButtonEquipmentUpgrade->OnClick.Add({this, [this] {
                                             if (const int part = IsEquipUp(); part != -1)
                                                 (*JDungeonData::Instance).*PartScreens[part] = true;
                                             OnButtonClickedReset();
                                         }});
    LeadTo(ButtonSubSkillUp, &JDungeonData::IsSubSkillOpen);
    LeadTo(ButtonSpeicalSkillUp, &JDungeonData::IsSpecialSkillOpen);
    LeadTo(ButtonPassiveSkillUp, &JDungeonData::IsPassiveSkillOpen);
    LeadTo(ButtonGacha, &JDungeonData::IsGachaOpen);
}

void JPopup_FailGudie::LeadTo(const Ref<Button>& button, bool JDungeonData::* screen) {
    // The member pointer is captured by value, as the click comes long after this method has
    // returned.
    button->OnClick.Add({this, [this, screen] {
                             (*JDungeonData::Instance).*screen = true;
                             OnButtonClickedReset();
                         }});
}

void JPopup_FailGudie::InitTransText() {
    TextTitle->SetText(OrvikTrans::Str("더 강해진 후 재도전 하세요!"));
    TextTransDesc->SetText(OrvikTrans::Str("여러가지 방법으로 아린을 더 강하게 만들 수 있습니다.") + "\n" +
                           OrvikTrans::Str("(현재 가능한 방법에 '바로 가기' 버튼이 표시됩니다.)"));
}

void JPopup_FailGudie::InitButtonActive() {
    Hud::Show(ButtonEquipmentUpgrade, IsEquipUp() != -1);
    Hud::Show(ButtonSubSkillUp, IsSubSkillUp());
    Hud::Show(ButtonSpeicalSkillUp, IsSpecialSkillUp());
    Hud::Show(ButtonPassiveSkillUp, IsPassiveSkillUp());
    Hud::Show(ButtonGacha, IsGachaUp());
}

// The click handlers raise their flag before they call this, so both Clear calls have to leave the
// screen flags standing. GameMgr may already be gone, but JDungeonData and JScene must exist.
void JPopup_FailGudie::OnButtonClickedReset() {
    if (GameMgr::Instance) GameMgr::Instance->DestroySingletonAllObjects();
    JDungeonData::Instance->Clear();
    JDungeonData::Instance->ClearChapterClearData();
    JScene::Instance->NextScene("Lobby");
    Ui::ClickSound();
}
