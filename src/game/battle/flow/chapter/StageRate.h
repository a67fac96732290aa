// The odds from which a chapter's map is drawn.
#pragma once

// A possible size of the first floor.
struct NumberRate {
    int num = 0;
    int rate = 0;
};

// The weights of the node kinds on one floor.
struct StageRate {
    int Floor = 0; // from 1
    int RateNormalStage = 0;
    int RateEliteStage = 0;
    int RateBossStage = 0;
    int RateBossRushStage = 0;
    int RateBossSingleStage = 0;
    int RateSupporterStage = 0;
    int RateBonusGoldStage = 0;
    int RateBonusStoneStage = 0;
    int RateBonusSoulStoneStage = 0;
    int RateBonusPetStage = 0;
    int RateShopStage = 0;
    int RateIconToRandom = 0;
};
