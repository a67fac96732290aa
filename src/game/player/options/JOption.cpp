#include "game/player/options/JOption.h"

#include "base/Log.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "game/framework/Hooks.h"
#include "game/framework/data/JData.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/Loadouts.h"
#include "game/ui/JApp.h"
#include "rules/tables/TransLanguage.h"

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

// What the screens take by index: the selected preset and its name, and the two skill buttons' places and sizes; a
// language that the texts have; and a sensitivity that the stick's touch distance is divided by, which the settings'
// slider keeps above zero. A record that lacks them is not the game's own, and counts as unreadable.
bool IsSound(const OptionData& option) {
    const int preset = option.equippedPresetIdx;
    return preset >= -1 && preset < Loadouts::PresetCount && Count(option.PresetName) >= OptionData::PresetNameCount &&
           Count(option.skillPositionList) >= 2 && Count(option.skillSizeList) >= 2 &&
           TryParseEnum<TransLanguage>(option.lang) && option.joystickSensitive > 0;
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
    if (!stored) Option.lang = OrvikTrans::Localization();
    if (HasStarted()) LayOutSkillButtons(Option);
}

void JOption::Save() {
    JData::_SaveJsonFile(GetSaveFilePath(), Option, true, true, false);
    if (Option.lang == OrvikTrans::Language) return;
    if (OfferLanguageReload) return OfferLanguageReload();
    Log::Warning(Format("the texts stay in {0}, not {1}: JOption::OfferLanguageReload is empty, which "
                        "UI_GameOptionLanguage.cpp fills in",
                        OrvikTrans::Language, Option.lang));
}

void JOption::Refresh() const {
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->Refresh();
    OrvikTrans::Init(Option.lang, false);
}

std::string JOption::GetSaveFilePath() {
    return JData::PathOf("/option");
}
