/*
 * Builds translated lines about record, rank and time left, from values the caller has already
 * formatted or from the event data.
 */
#include "game/modes/infinite/RankTexts.h"

#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"

namespace RankTexts {

std::string BestRecord(const std::string& record) {
    return OrvikTrans::Str("최고 기록") + " " + record;
}

std::string MyRanking(const std::string& rank, float share) {
    const std::string line = OrvikTrans::Str("내 랭킹 {0}", rank);
    // A share of 0 or less leaves the rank on its own, without brackets.
    return share > 0 ? Format("{0}(~{1})", line, ToText(share, "P2")) : line;
}

std::string EventTimeLeft() {
    return Format("{0} : {1}", OrvikTrans::Str("종료까지"),
                  LimitedEventData::Instance->GetRemainEventTimeStr(LimitedEvent::dungeon, 0));
}

} // namespace RankTexts
