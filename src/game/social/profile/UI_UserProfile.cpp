/*
 * Shows a player's statistics, worn items and dressed hero, by two separate paths. The player's
 * own profile goes through ShowProfile, which reads the live data singletons; another player's
 * comes in through the longer UpdateValues, which works from the records passed to it. Both first
 * write a dash into the value labels and then overwrite what they know, so a label still showing
 * the dash had no data. Each path also rebuilds the figure through its own SetChar.
 */
#include "game/social/profile/UI_UserProfile.h"

#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/framework/util/UserInfo.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/costumes/CostumeEquipData.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_UserProfile, Component, IsOwn, ButtonChangeNickName, ButtonBan, CharSlot, CurHid, TextTransTitle,
          TextTransChangeNickname, TextTransLevelBonus, TextTransPlayStats, TextTransMonsterKill,
          TextTransSpecialLevelup, TextTransBossKill, TextTransLogin, TextTransArcadeRanking, TextTransHardcoreRanking,
          TextTransWorldBossRanking, TextTransExp, TextTransLevel, TextTransBan, TextDataNickname, TextDataLevel,
          TextDataExp, TextDataMonsterKill, TextDataSpecialLevelup, TextDataBossKill, TextDataLogin,
          TextDataArcadeRanking, TextDataHardcoreRanking, TextDataWorldBossRanking, TextDataHead, TextDataWaepon,
          TextDataRing, TextDataDress, TextDataWing, TextDataNeck)

namespace {

// Also compared with the text that InfiniteData returns, to tell whether there is a hardcore
// place. A change here must agree with that text.
constexpr const char* Unknown = "-";
constexpr float FigureScale = 0.6f;
// Serves as the translation key in both InitTrans and ShowLevel, so the two must go on sharing it.
// Both slots receive the level minus one.
constexpr const char* LevelBonus = "레벨 보너스 : 공격력 + {0}%, 체력 + {1}%";

std::string Tr(const std::string& key) {
    return OrvikTrans::Str(key);
}

// A count, or "-" for none.
std::string CountOrNone(int count) {
    return count == 0 ? Unknown : ToText(count, "N0");
}

// A rank of 0 stands for none; a rank of 3 is put into the translated pattern.
std::string RankOrNone(int rank) {
    return rank == 0 ? Unknown : OrvikTrans::Str("{0}위", rank);
}

// A share of 0 or less leaves the line as it is. Otherwise the share follows in brackets as a
// percentage with two decimals.
std::string WithShare(const std::string& line, float share) {
    return share > 0 ? Format("{0}(~{1})", line, ToText(share, "P2")) : line;
}

} // namespace

void UI_UserProfile::OnStart() {
    // Another player's profile stays unfilled until a caller hands its data to the longer
    // UpdateValues.
    if (IsOwn) ShowProfile();
}

// The placeholders have to come first, or they would wipe the values. InitTrans has to follow
// them, because it shows the experience texts that they hide.
void UI_UserProfile::ShowProfile() {
    InitTextDataInit();
    UpdateValues();
    InitTrans();
    InitButtonCallback();
    SetChar();
}

void UI_UserProfile::InitTextDataInit() {
    for (const Ref<Text>& label :
         {TextDataNickname, TextDataLevel, TextDataMonsterKill, TextDataSpecialLevelup, TextDataBossKill, TextDataLogin,
          TextDataArcadeRanking, TextDataHardcoreRanking, TextDataWorldBossRanking, TextDataHead, TextDataWaepon,
          TextDataRing, TextDataDress, TextDataWing, TextDataNeck})
        label->SetText(Unknown);
    TextTransExp->Object().SetActive(false);
    TextDataExp->Object().SetActive(false);
}

void UI_UserProfile::InitTrans() {
    // Without a user the level counts as 1, which gives a bonus of 0%.
    const int level = JUser::Instance ? JUser::Instance->Level : 1;
    TextTransTitle->SetText(Tr("프로필"));
    TextTransChangeNickname->SetText(Tr("변경"));
    TextTransLevelBonus->SetText(OrvikTrans::Str(LevelBonus, level - 1, level - 1));
    TextTransPlayStats->SetText(Tr("플레이 통계"));
    TextTransMonsterKill->SetText(Tr("몬스터 처치"));
    TextTransSpecialLevelup->SetText(Tr("특수 스킬 레벨업"));
    TextTransBossKill->SetText(Tr("보스 처치"));
    // Its Korean is the sign-in button's word, but it heads the count of days logged in.
    TextTransLogin->SetText(OrvikTrans::StrIn("profile", "로그인"));
    TextTransArcadeRanking->SetText(Tr("무한던전 랭킹"));
    TextTransHardcoreRanking->SetText(Tr("무한던전 랭킹"));
    TextTransWorldBossRanking->SetText(Tr("성역 랭킹"));
    TextTransExp->SetText(Format("{0} :", Tr("경험치")));
    TextTransLevel->SetText(Tr("Lv."));
    TextTransBan->SetText(Tr("차단하기"));
    // Undoes the hiding done by InitTextDataInit, so the order of the two calls decides whether
    // experience is visible.
    TextTransExp->Object().SetActive(true);
    TextDataExp->Object().SetActive(true);
}

void UI_UserProfile::InitButtonCallback() {
    // Nobody bans themselves: this setup runs only on the path of the player's own profile.
    ButtonBan->Object().SetActive(false);
    // ShowProfile can be called again on the same object. Without this, the second call would add
    // a second handler, and one touch would ask for two popups.
    ButtonChangeNickName->OnClick.RemoveAll();
    ButtonChangeNickName->OnClick.Add({this, [this] {
                                           if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
                                           // The callback rereads the texts after the popup, so
                                           // that a new nickname appears; the figure is not
                                           // rebuilt.
                                           JPopupMgr::Instance->MakeNickNamePopup("nickname",
                                                                                  {this, [this] { UpdateValues(); }});
                                       }});
}

void UI_UserProfile::UpdateValues() {
    // All or nothing: if one of the three is missing, the labels keep what they had, which is the
    // dash on a first showing.
    if (!JUser::Instance || !JEventData::Instance || !InfiniteData::Instance) return;
    const JUser& user = *JUser::Instance;
    const JEventData& events = *JEventData::Instance;
    const InfiniteData& infinite = *InfiniteData::Instance;
    TextDataNickname->SetText(user.Nickname);
    TextDataLevel->SetText(ToText(user.Level));
    TextDataExp->SetText(Format(" {0}/{1}", user.Exp, Common::UserInfo::NeedExp(user.Level)));
    TextDataMonsterKill->SetText(ToText(events.GetQuestValue("mcnt"), "N0"));
    TextDataSpecialLevelup->SetText(
        ToText(JSkillData::Instance ? JSkillData::Instance->GetTotalLevelupCount(true) : 0));
    TextDataBossKill->SetText(ToText(events.GetQuestValue("bcnt"), "N0"));
    TextDataLogin->SetText(ToText(events.GetQuestValue("lc"), "N0"));
    const std::string rankFormat = Tr("{0}위");
    TextDataArcadeRanking->SetText(infinite.GetArcadeRankAndFloorStr(rankFormat, true));
    std::string hardcore = infinite.GetHardcoreRankAndFloorStr(rankFormat, true);
    // The dash is left alone, since a share without a place would say nothing.
    if (hardcore != Unknown) hardcore = WithShare(hardcore, infinite.GetRankingPercent());
    TextDataHardcoreRanking->SetText(hardcore);
    if (BossBattleData::Instance) {
        const BossBattleData& bosses = *BossBattleData::Instance;
        // A place of 0, before any ranked fight, is written as a place too.
        TextDataWorldBossRanking->SetText(
            WithShare(OrvikTrans::Str("{0}위", bosses.WorldRank), bosses.GetWorldBossPercent()));
    }
    if (JEquipmentData::Instance) ShowEquipment(JEquipmentData::Instance->FindEquippedAll(CurHid));
}

// Either pointer may be null, and the labels it would fill then keep their dash. The world boss
// place is not among the values passed, so it stays a dash.
void UI_UserProfile::UpdateValues(const RankingBaseData* baseData, const RankingData* data, const EquipList& eData,
                                  const CostumeList& cData, bool IsChat) {
    // The reverse of the order in ShowProfile: here the placeholders come last and leave the
    // experience texts hidden.
    InitTrans();
    InitTextDataInit();
    ButtonChangeNickName->Object().SetActive(false);
    if (baseData) {
        TextDataNickname->SetText(baseData->nickName);
        ShowLevel(baseData->level);
        TextDataMonsterKill->SetText(CountOrNone(baseData->monsterCnt));
        TextDataSpecialLevelup->SetText(CountOrNone(baseData->skillUpgradeCnt));
        TextDataBossKill->SetText(CountOrNone(baseData->bossCnt));
        TextDataLogin->SetText(CountOrNone(baseData->tlogin));
        TextDataArcadeRanking->SetText(RankOrNone(baseData->arcadeRank));
        TextDataHardcoreRanking->SetText(RankOrNone(baseData->hardcoreRank));
    }
    // Comes second and therefore wins over the base data: levels of 10 there and 12 here end as
    // 12, with a bonus of 11%.
    if (data) {
        TextDataNickname->SetText(data->nickname);
        ShowLevel(data->level);
    }
    ShowEquipment(eData);
    SetChar(eData, cData);
    // Only a profile opened from the chat offers the ban.
    ButtonBan->Object().SetActive(IsChat);
}

// Replaces the bonus line that InitTrans has just worked out from the local user's level. Level 21
// gives 20% twice, and level 0 counts as unknown and gives dashes.
void UI_UserProfile::ShowLevel(int level) {
    TextDataLevel->SetText(CountOrNone(level));
    TextTransLevelBonus->SetText(level == 0 ? Unknown : OrvikTrans::Str(LevelBonus, level - 1, level - 1));
    TextTransExp->Object().SetActive(false);
    TextDataExp->Object().SetActive(false);
}

void UI_UserProfile::ShowEquipment(const EquipList& items) {
    // The order is the meaning of pos_num in the equipment table: 0 is the head, 1 the dress, 2
    // the weapon, up to 5 for the neck. Reordering this array would put names under the wrong
    // slots.
    const Ref<Text> labels[] = {TextDataHead, TextDataDress, TextDataWaepon, TextDataWing, TextDataRing, TextDataNeck};
    for (const Shared<EquipData>& item : items) {
        if (!item) continue;
        int posnum = -1;
        std::string name;
        SetEquipmentItemInfo(*item, posnum, name);
        // The range test drops items without a table row, whose position is -1. Slots without an
        // item are not touched, and of two items in one slot the later one stays.
        if (posnum >= 0 && posnum < int(std::size(labels))) labels[posnum]->SetText(GradeStr(name, item->grade, true));
    }
}

// Hands both results back through the references. An unknown eid gives an empty name with the
// level after it and a position of -1, so the caller skips it.
void UI_UserProfile::SetEquipmentItemInfo(const EquipData& eData, int& posnum, std::string& name) const {
    const TableRow row = Tables::Get("equipment", eData.eid);
    name = Format("{0} +{1}", OrvikTrans::ConvertStr(row ? row["t_name"] : ""), eData.lv);
    posnum = row ? row.Int("pos_num") : -1;
}

// Wraps the name in a colour by grade. Grade 1, like any grade outside 2 to 7, keeps the grey set
// before the switch; without the colour code the text returns unchanged.
std::string UI_UserProfile::GradeStr(const std::string& str, int grade, bool includeColorCode) {
    if (!includeColorCode) return str;
    const char* tag = "<color=#8C8C8C>";
    switch (grade) {
    case 2: tag = "<color=#14C400>"; break;
    case 3: tag = "<color=#477EFF>"; break;
    case 4: tag = "<color=#E666FF>"; break;
    case 5: tag = "<color=#E8E800>"; break;
    case 6: tag = "<color=#FFA800>"; break;
    case 7: tag = "<color=#FF591F>"; break;
    default: break;
    }
    return tag + str + "</color>";
}

Ref<SceneObject> UI_UserProfile::MakeFigure() {
    // At most one figure stands in the slot: the old one goes before its successor is made, so a
    // renderer taken from it earlier must not be kept.
    if (figure) Destroy(*figure);
    const Ref<Skeleton> made = HeroFactory::MakeHeroSpineForUI(ToText(CurHid), CharSlot, FigureScale);
    made->Play("idle", true);
    figure = &made->Object();
    return figure;
}

void UI_UserProfile::SetChar() {
    CurHid = JUser::MainHeroId;
    // Left before MakeFigure, so without equipment data an existing figure stays in place.
    if (!JEquipmentData::Instance) return;
    const Ref<SpineRenderer> renderer = MakeFigure()->GetComponent<SpineRenderer>();
    renderer->IsUI = true;
    renderer->UpdateCachedRemappedAttachment(false);
    // One merged list of item and costume parts, which EquipAll receives for both of its
    // arguments.
    const std::vector<int> parts = JEquipmentData::Instance->GetEquippedPartsIdWithCostume(CurHid);
    renderer->EquipAll(parts, parts);
}

// Leaves CurHid as it is, unlike the overload above, so the hero drawn is the one already set
// there.
void UI_UserProfile::SetChar(const EquipList& eData, const CostumeList& cData) {
    const Ref<SpineRenderer> renderer = MakeFigure()->GetComponent<SpineRenderer>();
    renderer->IsUI = true;
    std::vector<int> equipParts, costumeParts;
    // Part ids depend on the grade as well as the item, and for costumes on the step. Null entries
    // are dropped, so the lists can be shorter than those passed in.
    for (const Shared<EquipData>& item : eData)
        if (item) equipParts.push_back(Common::EquipmentInfo::EidToPartsId(item->eid, item->grade));
    for (const Shared<CostumeEquipData>& costume : cData)
        if (costume) costumeParts.push_back(CostumeData::EidToPartsId(costume->cid, costume->step));
    // Needs the two lists apart, hence the call before they are merged.
    renderer->UpdateCachedRemappedAttachmentForInfinite(equipParts, costumeParts);
    const std::vector<int> parts = JEquipmentData::GetEquippedPartsIdWithCostume(equipParts, costumeParts);
    renderer->EquipAll(parts, parts);
}
