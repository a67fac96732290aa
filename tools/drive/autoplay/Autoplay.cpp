#include "drive/autoplay/Autoplay.h"

#include "base/Format.h"
#include "base/Log.h"

#include "drive/Driver.h"
#include "drive/Gestures.h"
#include "drive/autoplay/MenuSense.h"
#include "drive/autoplay/Pilot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/pointer/HitTest.h"

namespace {

constexpr int FramesPerDecision = 4;
constexpr int DecisionsPerTap = 8;

} // namespace

bool Autoplay(Driver& driver, const std::function<bool()>& isGoalMet, float seconds, bool isIdle) {
    Pilot pilot(isIdle);
    const double start = Time::UnscaledNow, deadline = start + seconds;
    const auto report = [&](bool isMet) {
        Log::Info(Format("autoplay {0} after {1:F0} s", isMet ? "met its goal" : "gave up", Time::UnscaledNow - start));
        return isMet;
    };
    for (int decision = 1; !isGoalMet(); ++decision) {
        if (Time::UnscaledNow > deadline) return report(false);
        pilot.Steer();
        driver.RunFrames(FramesPerDecision);
        if (decision % DecisionsPerTap != 0 || isGoalMet()) continue;
        if (const Ref<SceneObject> target = NextThingToTap(decision / DecisionsPerTap))
            Gestures::TapAt(driver, HitTest::ScreenCenter(*target));
    }
    return report(true);
}
