/*
 * Runs the review request as a chain of callbacks: StartReview asks the service for a flow,
 * OnFlowReady launches it, and OnFlowClosed records the time. The network overlay goes up before
 * the request and comes down where the chain ends, on an error or on closing. Only a flow that
 * closes without an error starts the cool-down.
 */
#include "game/ui/IAReview.h"

#include "base/StaticReset.h"
#include "game/framework/JLog.h"
#include "game/framework/JServerTime.h"
#include "game/player/events/JEventData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "services/ReviewService.h"
#include "services/Services.h"

namespace OrvikUtils {
namespace {

using FlowStep = Action<const std::string&>;

int64_t LastReviewAt() {
    return JOption::Instance->Option.lastReviewAt;
}

// The game cannot tell whether the player wrote anything; a flow that closes counts as a request made.
void OnFlowClosed(const std::string& error) {
    UI_Root::Instance->ShowNetBackImage(false);
    if (error.empty())
        IAReview::SaveReviewTick(JServerTime::Instance->Now());
    else
        JLog::Simple("[Review] launch error code = {0}", error);
}

void OnFlowReady(const Ref<Component>& parent, const std::string& error) {
    if (error.empty()) return Services::Review().LaunchFlow(FlowStep(parent, OnFlowClosed));
    JLog::Simple("[Review] request error code = {0}", error);
    UI_Root::Instance->ShowNetBackImage(false);
}

} // namespace

bool IAReview::NeedToOpenReviewPopup = false;
STATIC_RESET(IAReview::NeedToOpenReviewPopup = false)

void IAReview::SetNeedToOpenReviewPopup(int legendaryWeaponCount) {
    // The count predates the reply while the quest value must already include it; zero before and
    // above zero now means the first weapon. Players at level 1 never raise the flag.
    if (legendaryWeaponCount == 0 && JUser::Instance->Level > 1 && JEventData::Instance->GetQuestValue("lwc") > 0)
        NeedToOpenReviewPopup = true;
}

bool IAReview::EnableToReview() {
    // Both times are in milliseconds, and the wait is 259,200,000 of them, or three days; exactly
    // that long is enough.
    return JServerTime::Instance->Now() - LastReviewAt() >= COOLTIME_REQUIRE_REVIEW;
}

void IAReview::StartReview(const Ref<Component>& parent) {
    // Lowered before the cool-down is checked, so a milestone reached during the cool-down is used
    // up, not postponed.
    NeedToOpenReviewPopup = false;
    if (!EnableToReview()) return JLog::Simple("[IAReview] cooltime is running");
    JLog::Simple("[IAReview] Review Success");
    UI_Root::Instance->ShowNetBackImage(true);
    Services::Review().RequestFlow(
        FlowStep(parent, [parent](const std::string& error) { OnFlowReady(parent, error); }));
}

void IAReview::SaveReviewTick(int64_t value) {
    if (!JOption::Instance) return;
    JOption::Instance->Option.lastReviewAt = value;
    JOption::Instance->Save();
}

void IAReview::ShowPassedReviewTime() {
    auto dateText = [](bool applyGmtOffset) {
        return JServerTime::GetDateTimeString(
            JServerTime::Instance->MilliSecondsToDateTime(LastReviewAt(), applyGmtOffset));
    };
    JLog::Simple("last review at = {0}", LastReviewAt());
    JLog::Simple("review at utc = {0}, review_at gmt+9 = {1}", dateText(false), dateText(true));
}

} // namespace OrvikUtils
