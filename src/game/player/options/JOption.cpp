#include "game/player/options/JOption.h"

#include "base/Hooks.h"
#include "base/Log.h"
#include "base/data/Bounds.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "game/backend/JAuth.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/Loadouts.h"
#include "game/ui/JApp.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopupNickname.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TransLanguage.h"

#include <limits>

RECORD(OptionData, bgm, effect, bgmMute, effectMute, joystick, handed, joystickPosition, skillPosition,
       joystickSensitive, ButtonTransparency, joystickLeft, openControlSettingHelpPopup, lang, lastReviewAt,
       IsOpenEventInfo_1, damageUI, diagonalType, damageBox, IsOpenAbyssHelp_1, IsOpenPetSettingHelp,
       IsTutorialExplanList, skillPositionList, skillSizeList, IsFirstGoldLack, IsTransparencyMissile,
       IsFirstLumenPassChapterChallenge, IsFirstSubSkillConbine, IsFirstLumenPassInfinite, IsFirstCosumeFour,
       IsFirstChangeCheckTime, lastPromotionMonthlyAt, lastPromotionWelcomeAt, latestSelectPetIDForEvent,
       lastVoteEventAt, IsOpenVoteEvent, IsVoteEventInflow, equippedPresetIdx, lastPromotionLimitedAt,
       lastPromotionGoldAt, lastPlayAbyssFloor, autoUpgradePosNumSelectList, autoUpgradeGradeSelectList,
       lastFreeGachaStartAt, lastAppQuitAt, equipInvenSortIndex, IsOpenCostumePackage, IsOpenFirstAnniversary,
       TransparencyMissileIdx, IsOpenPackagePromotion, IsNotifyAll, GachaNormalNotify, GachaSpecialNotify,
       GachaLuckyNotify, GachaSpecialPetNotify, CompleteResearchNotify, FullStaminaNotify, FullInfiniteNotify,
       ExpirationMonthlyAmountNotify, LumenPassLeft3Notify, LumenPassLeft1Notify, ChatShow, PresetName, LoginType,
       GuestUID, AutoUpgradeCostumeMaterial, IsNotTeenager, IsOpenSecondAnniversary)
COMPONENT(JOption, Component)

using Common::JData;

namespace {

// The default places are measured from the right edge; with the joystick there, the buttons move to the left one.
Vec2 OppositeJoystick(Vec2 place, bool joystickLeft) {
    return joystickLeft ? place : Vec2(-Common::JApp::GetRealWidth() - place.X, place.Y);
}

void LayOutSkillButtons(OptionData& option) {
    if (option.skillPositionList == std::vector<Vec2>(2))
        option.skillPositionList = {OppositeJoystick(JOption::DefaultSkillPos_1, option.joystickLeft),
                                    OppositeJoystick(JOption::DefaultSkillPos_2, option.joystickLeft)};
    if (option.skillSizeList == std::vector<float>(2))
        option.skillSizeList = {JOption::DefaultSkillSize_1, JOption::DefaultSkillSize_2};
}

bool IsChoice(int value, int count) {
    return IsWithin(value, 0, count - 1);
}

bool AreChoices(const std::vector<int>& ticks, int count) {
    return Count(ticks) <= count && AllWithin(ticks, 0, 1);
}

// A skill button's place is measured from the lower right corner, and the stick's from the lower left one, towards the
// screen's inside. How far inside depends on the window that the player set it in, and any window may have been
// (SkillPlaceOnScreen).
bool IsSkillPlace(Vec2 place) {
    return IsWithin(place.X, -std::numeric_limits<float>::max(), 0) &&
           IsWithin(place.Y, 0, std::numeric_limits<float>::max());
}

bool IsStickPlace(Vec2 place) {
    return AllWithin(std::vector{place.X, place.Y}, 0, std::numeric_limits<float>::max());
}

// Both zero stands for a layout still to be made (LayOutSkillButtons).
bool AreSkillSizes(const std::vector<float>& sizes) {
    return sizes == std::vector<float>(OptionData::SkillButtonCount) ||
           AllWithin(sizes, OptionData::SmallestSkillSize, OptionData::LargestSkillSize);
}

bool AreInstants(std::initializer_list<int64_t> instants) {
    return std::ranges::all_of(instants, JServerTime::IsStoredInstant);
}

// Instants ahead of the clocks count as now. The free draw's timer and the quit move back together, so that what was
// played before the quit counts on.
void CountInstants(OptionData& option) {
    for (int64_t* instant : {&option.lastReviewAt, &option.lastPromotionMonthlyAt, &option.lastPromotionWelcomeAt,
                             &option.lastVoteEventAt, &option.lastPromotionLimitedAt, &option.lastPromotionGoldAt})
        *instant = JServerTime::CountedInstant(*instant);
    const int64_t ahead = option.lastAppQuitAt - JServerTime::CountedInstant(option.lastAppQuitAt);
    option.lastAppQuitAt -= ahead;
    if (option.lastFreeGachaStartAt > 0)
        option.lastFreeGachaStartAt = Max(option.lastFreeGachaStartAt - ahead, int64_t(1));
    option.lastFreeGachaStartAt = JServerTime::CountedInstant(option.lastFreeGachaStartAt);
}

// An unnamed preset, or a name that the naming popup takes.
bool IsPresetName(const std::string& name) {
    return name.empty() || JPopupNickname::HasNameShape(name);
}

// What the screens write: choices among theirs, the controls' sizes within what the control settings can set and
// places on the screen's side of its edges, volumes from silent to full, instants from 1970 on, and lists of their
// length without repeats. A member that holds anything else is not the game's own, and takes its default (JData); the
// language takes the device's, as in a new record. (Which ids the tables hold is not known yet when the options load:
// those are held to their form only.)
bool IsSound(const OptionData& option) {
    const int preset = option.equippedPresetIdx;
    const std::vector<float> volumes{option.bgm, option.effect};
    return AllWithin(volumes, 0, 1) && IsChoice(option.joystick, OptionData::JoystickTypeCount) &&
           IsChoice(option.handed, 2) && IsStickPlace(option.joystickPosition) && IsSkillPlace(option.skillPosition) &&
           IsWithin(option.joystickSensitive, OptionData::LeastSensitivity, OptionData::MostSensitivity) &&
           IsWithin(option.ButtonTransparency, 0, OptionData::MostButtonTransparency) &&
           IsChoice(option.diagonalType, 2) && Count(option.skillPositionList) == OptionData::SkillButtonCount &&
           std::ranges::all_of(option.skillPositionList, IsSkillPlace) &&
           Count(option.skillSizeList) == OptionData::SkillButtonCount && AreSkillSizes(option.skillSizeList) &&
           AllWithin(option.IsTutorialExplanList, 1, INT32_MAX) && !HasRepeats(option.IsTutorialExplanList) &&
           option.latestSelectPetIDForEvent >= 0 && preset >= -1 && preset < Loadouts::PresetCount &&
           IsWithin(option.lastPlayAbyssFloor, -1, ModeRules::LastAbyssStage) &&
           AreChoices(option.autoUpgradePosNumSelectList, OptionData::AutoUpgradePartChoices) &&
           AreChoices(option.autoUpgradeGradeSelectList, OptionData::AutoUpgradeGradeChoices) &&
           Count(option.AutoUpgradeCostumeMaterial) <= OptionData::CostumeMaterialChoices &&
           IsWithin(option.equipInvenSortIndex, -1, OptionData::InventorySortCount - 1) &&
           IsChoice(option.TransparencyMissileIdx, OptionData::MissileTransparencyCount) &&
           option.IsOpenPackagePromotion >= 0 && Count(option.PresetName) == OptionData::PresetNameCount &&
           std::ranges::all_of(option.PresetName, IsPresetName) &&
           (option.LoginType.empty() || option.LoginType == JAuth::StringLoginGuest) &&
           (option.GuestUID.empty() || JAuth::IsUserId(option.GuestUID)) &&
           AreInstants({option.lastReviewAt, option.lastPromotionMonthlyAt, option.lastPromotionWelcomeAt,
                        option.lastVoteEventAt, option.lastPromotionLimitedAt, option.lastPromotionGoldAt,
                        option.lastFreeGachaStartAt, option.lastAppQuitAt});
}

std::optional<SoundLevels> ReadSoundLevels() {
    if (!JOption::Instance) return std::nullopt;
    const OptionData& option = JOption::Instance->Option;
    return SoundLevels{option.bgm, option.effect, option.bgmMute, option.effectMute};
}

} // namespace

FILL_HOOK(JSoundMgr::ReadLevels, ReadSoundLevels)

void JOption::OnCreate() {
    SingletonAllTime::OnCreate();
    Load();
    Refresh();
}

// The layout waits for the first frame, when the canvas has its width.
void JOption::OnStart() {
    LayOutSkillButtons(Option);
}

void JOption::Load() {
    const std::optional<OptionData> stored = JData::TryLoadJsonFile<OptionData>(GetSaveFilePath(), true, true, IsSound);
    Option = stored.value_or(OptionData());
    const bool isLanguage = stored && TryParseEnum<TransLanguage>(Option.lang);
    if (stored && !isLanguage)
        Log::Warning(Format("the save file {0} holds no language of the game's", GetSaveFilePath()));
    if (!isLanguage) Option.lang = OrvikTrans::Localization();
    CountInstants(Option);
    if (HasStarted()) LayOutSkillButtons(Option);
}

Vec2 JOption::SkillPlaceOnScreen(Vec2 stored) {
    if (!UI_Root::Instance) return stored;
    const Vec2 farthest(FarEdgeMargin - Common::JApp::GetRealWidth(), Common::JApp::GetRealHeight() - FarEdgeMargin);
    return {Max(stored.X, Min(farthest.X, 0.0f)), Min(stored.Y, Max(farthest.Y, 0.0f))};
}

Vec2 JOption::StickPlaceOnScreen(Vec2 stored) {
    if (!UI_Root::Instance) return stored;
    const Vec2 farthest(Common::JApp::GetRealWidth() - FarEdgeMargin, Common::JApp::GetRealHeight() - FarEdgeMargin);
    return {Min(stored.X, Max(farthest.X, 0.0f)), Min(stored.Y, Max(farthest.Y, 0.0f))};
}

void JOption::Save() {
    JData::_SaveJsonFile(GetSaveFilePath(), Option, true, true, false);
    if (Option.lang == OrvikTrans::Language) return;
    if (HOOK_IS_FILLED(JOption::OfferLanguageReload, "UI_GameOptionLanguage.cpp",
                       Format("the texts stay in {0}, not {1}", OrvikTrans::Language, Option.lang)))
        OfferLanguageReload();
}

void JOption::Refresh() const {
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->Refresh();
    OrvikTrans::Init(Option.lang, false);
}

std::string JOption::GetSaveFilePath() {
    return JData::PathOf("/option");
}
