// The profile of the player or of another player: the hero as dressed, the level, the nickname and the play
// statistics. It sits on a popup, whose close button takes it away.
#pragma once

#include "engine/scene/Component.h"
#include "game/social/ranking/RankingData.h"

class Button;
class Text;
class SpineRenderer;

class UI_UserProfile : public Component {
public:
    Ref<Button> ButtonChangeNickName, ButtonBan;
    Ref<SceneObject> CharSlot;
    int CurHid = 1001;
    // Set by the template of the player's own profile, which then fills itself as it starts.
    bool IsOwn = false;
    Ref<Text> TextTransTitle, TextTransChangeNickname, TextTransLevelBonus, TextTransPlayStats, TextTransMonsterKill,
        TextTransSpecialLevelup, TextTransBossKill, TextTransLogin, TextTransArcadeRanking, TextTransHardcoreRanking,
        TextTransWorldBossRanking, TextTransExp, TextTransLevel, TextTransBan;
    Ref<Text> TextDataNickname, TextDataLevel, TextDataExp, TextDataMonsterKill, TextDataSpecialLevelup,
        TextDataBossKill, TextDataLogin, TextDataArcadeRanking, TextDataHardcoreRanking, TextDataWorldBossRanking;
    Ref<Text> TextDataHead, TextDataWaepon, TextDataRing, TextDataDress, TextDataWing, TextDataNeck;

    // Fills it with the player's own profile.
    void ShowProfile();
    // Another player's. Either record may be null: `baseData` when nothing is known of the player's statistics, `data`
    // when the profile does not come from a board.
    void UpdateValues(const RankingBaseData* baseData, const RankingData* data, const EquipList& eData,
                      const CostumeList& cData, bool IsChat);
    // The player's own values again, as after a new nickname.
    void UpdateValues();
    void InitTextDataInit();
    void InitTrans();
    void InitButtonCallback();
    void SetChar();
    void SetChar(const EquipList& eData, const CostumeList& cData);
    void SetEquipmentItemInfo(const EquipData& eData, int& posnum, std::string& name) const;
    static std::string GradeStr(const std::string& str, int grade, bool includeColorCode);

private:
    void OnStart() override;
    void ShowEquipment(const EquipList& items);
    void ShowLevel(int level);
    Ref<SceneObject> MakeFigure();

    Ref<SceneObject> figure;
};
