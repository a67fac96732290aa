// The player's settings and one-time flags, stored on this device only. The field names are the keys of the stored
// file; a field that an older file lacks takes its default. Instants are milliseconds on the device's clock.
#pragma once

#include "base/math/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

struct OptionData {
    static constexpr int PresetNameCount = 10;
    // What the screens that set them can set: a stored value beyond these is not the game's own.
    static constexpr int SkillButtonCount = 2;       // the handles of the control settings
    static constexpr float SmallestSkillSize = 0.5f; // its size slider's ends
    static constexpr float LargestSkillSize = 1.5f;
    static constexpr float LeastSensitivity = 0.1f; // its sensitivity slider's ends
    static constexpr float MostSensitivity = 2;
    static constexpr int MostButtonTransparency = 90;  // its transparency slider's end
    static constexpr int JoystickTypeCount = 3;        // moving, half fixed and fixed
    static constexpr int MissileTransparencyCount = 3; // the options' choices
    static constexpr int InventorySortCount = 3;       // the equipment inventory's sort orders
    static constexpr int AutoUpgradePartChoices = 7;   // all parts, then each of the six
    static constexpr int AutoUpgradeGradeChoices = 5;
    static constexpr int CostumeMaterialChoices = 10;

    // Sound and language
    float bgm = 1;
    float effect = 1;
    bool bgmMute = false;
    bool effectMute = false;
    std::string lang = "ko";

    // Controls
    int joystick = 0; // 0: the pad follows the stick; otherwise it is fixed
    Vec2 joystickPosition{175, 175};
    float joystickSensitive = 1;
    bool joystickLeft = true;
    int diagonalType = 0;                                // 1 halves vertical movement
    int ButtonTransparency = 0;                          // per cent
    std::vector<Vec2> skillPositionList{{0, 0}, {0, 0}}; // both zero: not laid out yet
    std::vector<float> skillSizeList{1, 1};

    // Battle display
    bool damageUI = true;
    bool damageBox = false;
    int TransparencyMissileIdx = 0; // the hero's missiles: 0 plain, 1 at 40%, 2 at 10%
    bool ChatShow = true;

    // Choices that screens remember. -1 and an empty list mean that none has been made.
    int equippedPresetIdx = -1;
    std::vector<std::string> PresetName = std::vector<std::string>(PresetNameCount);
    int equipInvenSortIndex = -1;
    std::vector<int> autoUpgradePosNumSelectList;
    std::vector<int> autoUpgradeGradeSelectList;
    std::vector<bool> AutoUpgradeCostumeMaterial;
    int lastPlayAbyssFloor = -1;
    int latestSelectPetIDForEvent = 0;

    // Hints and offers that are shown once
    std::vector<int> IsTutorialExplanList;
    bool IsOpenEventInfo_1 = false;
    bool IsOpenAbyssHelp_1 = false;
    bool IsOpenPetSettingHelp = false;
    bool IsFirstLumenPassChapterChallenge = false;
    bool IsFirstSubSkillConbine = false;
    bool IsFirstCosumeFour = false;
    bool IsFirstChangeCheckTime = true; // unlike the others, true while the notice is still to be shown
    bool IsOpenFirstAnniversary = false;
    bool IsOpenSecondAnniversary = false;
    int IsOpenPackagePromotion = 0; // the highest lobby index of the packages promoted so far
    bool IsNotTeenager = false;

    // When something last happened
    int64_t lastReviewAt = 0;
    int64_t lastPromotionMonthlyAt = 0;
    int64_t lastPromotionWelcomeAt = 0;
    int64_t lastPromotionLimitedAt = 0;
    int64_t lastVoteEventAt = 0;
    int64_t lastFreeGachaStartAt = 0;
    int64_t lastAppQuitAt = 0;

    // Local notifications
    bool IsNotifyAll = true;
    bool GachaNormalNotify = true;
    bool GachaSpecialNotify = true;
    bool GachaLuckyNotify = true;
    bool GachaSpecialPetNotify = true;
    bool CompleteResearchNotify = true;
    bool FullStaminaNotify = true;
    bool FullInfiniteNotify = true;
    bool ExpirationMonthlyAmountNotify = true;
    bool LumenPassLeft3Notify = true;
    bool LumenPassLeft1Notify = true;

    // Sign-in
    std::string LoginType;
    std::string GuestUID; // a guest account whose data is still to be carried over

    // Kept in the file, though nothing reads them
    int handed = 1;
    Vec2 skillPosition{-135, 135};
    bool openControlSettingHelpPopup = false;
    bool IsFirstGoldLack = false;
    bool IsTransparencyMissile = false;
    bool IsFirstLumenPassInfinite = false;
    bool IsOpenVoteEvent = false;
    bool IsVoteEventInflow = false;
    bool IsOpenCostumePackage = false;
    int64_t lastPromotionGoldAt = 0;
};
