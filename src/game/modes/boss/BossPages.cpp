/*
 * Holds the helpers that the boss pages share for labels, rewards, portraits and tips. The entry
 * writers first let JUser recalculate a pool, then hand its numbers to WriteEntriesLeft, whose
 * result tells the caller whether a countdown is still running. The rest looks values up in the
 * tables or in the boss record and returns or shows them.
 */
#include "game/modes/boss/BossPages.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/items/CurrencyKeys.h"

namespace BossPages {
namespace {

// Row i names the type and value columns of reward slot i.
constexpr const char* RewardColumns[RewardSlots][2] = {{"dtype", "dvalue"},
                                                       {"stype_a1", "svalue_a1"},
                                                       {"stype_a2", "svalue_a2"},
                                                       {"stype_a3", "svalue_a3"},
                                                       {"stype_b", "svalue_b"}};

// The hell chapters to clear before the danger area opens.
constexpr int HellChaptersForDanger = 1;

} // namespace

// Dereferences the instance unchecked, so the boss record must exist before any page calls this.
BossBattleData& Bosses() {
    return *BossBattleData::Instance;
}

bool WriteEntriesLeft(Text& label, int count, int64_t untilFull, int64_t refillPeriod) {
    const std::string line = Format("{0} : {1}", OrvikTrans::Str("남은 시작 횟수"), count);
    if (untilFull < 1) {
        label.SetText(line);
        return false;
    }
    // The remainder turns the time until full into the time until the next entry: with a period of
    // 3600 and 8000 left, 800 is shown. A period of zero or less shows 0 and avoids a division by
    // zero.
    label.SetText(Format("{0} ({1})", line,
                         JServerTime::GetTimeHoursMinutesSeconds(refillPeriod > 0 ? untilFull % refillPeriod : 0)));
    return true;
}

bool WriteDoubleBossEntries(Text& label) {
    JUser& user = *JUser::Instance;
    // Must run before the count and the time are read below, or the label would show the pool as
    // last calculated.
    user.CalcDoubleBossStamina();
    return WriteEntriesLeft(label, user.StaminaDoubleBoss, user.GetRemainDoubleBossRefillTime(),
                            JUser::StaminaDoubleBossRefillTime);
}

bool WriteWorldBossEntries(Text& label) {
    JUser& user = *JUser::Instance;
    user.CalcWorldBossStamina();
    return WriteEntriesLeft(label, user.StaminaWorldBoss, user.GetRemainWorldbossRefillTime(),
                            JUser::StaminaWorldBossRefillTime);
}

RewardCell RewardOf(const std::string& eid, int slot) {
    // The slot is not checked and must lie between 0 and RewardSlots - 1.
    const auto& [type, value] = RewardColumns[slot];
    return {Tables::GetAsString("boss_reward", eid, type), Tables::GetAsString("boss_reward", eid, value)};
}

Sprite Portrait(const std::string& eid) {
    const std::string path = Tables::GetAsString("enemy", eid, "res_icon");
    // The preloader serves the portrait when it exists; otherwise the sprite is loaded by its
    // path.
    return Preloader_UIBoss::Instance ? Preloader_UIBoss::Instance->GetBossPortraitIcon(path) : Sprite::Load(path);
}

void ShowTip(const SceneObject& over, float up, const std::string& title, const std::string& contents) {
    UI_PopupHelp::Instance->Show(true, over.Position() + Vec3(0, up), title, contents);
}

void ShowTodayEssenceTip(const SceneObject& over) {
    const std::string row = CurrencyKeys::Essence(Bosses().TodayEssence);
    ShowTip(over, 1.5f, OrvikTrans::ConvertStr(Tables::GetAsString("item_desc", row, "t_title")),
            OrvikTrans::ConvertStr(Tables::GetAsString("item_desc", row, "t_desc")));
}

void ShowTodayEssence(const std::vector<Ref<SceneObject>>& marks) {
    for (const Ref<SceneObject>& mark : marks)
        mark->SetActive(false);
    // An essence with no mark in the list leaves them all hidden.
    if (IsIndexOf(marks, Bosses().TodayEssence)) marks[Bosses().TodayEssence]->SetActive(true);
}

void ExplainHellLock() {
    JPopupMgr::Instance->MakePopup("lock_todayreward", true,
                                   OrvikTrans::Str("지옥 {0}챕터 클리어 시 해금", HellChaptersForDanger));
}

} // namespace BossPages
