#include "game/ui/popups/JPopupMgr.h"

#include "base/NotBuilt.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/framework/BookingMgr.h"
#include "game/ui/popups/JPopup.h"

namespace {

// The wait is longer when another choice follows, so that the chosen card has landed by then.
constexpr float DelayAfterLastChoice = 1, DelayBetweenChoices = 2;

void BookNextChoice() {
    const float delay = GameMgr::Instance->Hero->Sp > 0 ? DelayBetweenChoices : DelayAfterLastChoice;
    BookingMgr::Instance->Add([] { GameMgr::Instance->OpenSkillSelectPopup(); }, delay);
}

} // namespace

Ref<JPopup> JPopupMgr::MakeSkillSelectPopup(const std::vector<std::string>&, const std::vector<int>&, bool, bool, bool,
                                            bool) {
    NotBuilt("JPopupMgr::MakeSkillSelectPopup");
    return nullptr;
}

Ref<JPopup> JPopupMgr::MakeSkillSelectPopupWithClear(const std::vector<std::string>&, const std::vector<int>&, bool,
                                                     bool, bool, bool) {
    NotBuilt("JPopupMgr::MakeSkillSelectPopupWithClear");
    return nullptr;
}

Ref<JPopup> JPopupMgr::MakeSkillSelectAbyssPopup(const std::vector<std::string>&, const std::vector<int>&, int, bool,
                                                 bool, bool) {
    NotBuilt("JPopupMgr::MakeSkillSelectAbyssPopup");
    return nullptr;
}

void JPopupMgr::FinishSkillSelect(const Ref<JPopup>& popup, bool isFirst) {
    if (!isFirst) --GameMgr::Instance->Hero->Sp;
    popup->ClosedAction.Add({this, [this, isFirst] {
                                 if (!isFirst && !GameMgr::Instance->IsDodgeMode) BookNextChoice();
                                 IsLevelUp = false;
                             }});
    popup->TryDestroy();
}

void JPopupMgr::FinishMultiSelect(const Ref<JPopup>& popup) {
    IsLevelUp = false;
    popup->TryDestroy();
}

Ref<JPopup> JPopupMgr::MakeSkillLevelupPopupForSupporter(const std::vector<std::string>& sids,
                                                         const std::vector<int>& levels,
                                                         const Completion<>& endAction) {
    NotBuilt("JPopupMgr::MakeSkillLevelupPopupForSupporter");
    endAction();
    return nullptr;
}
