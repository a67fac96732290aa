// A lighter view of another player, from one row of a board and what the player wears: nickname, level and its bonus,
// the place, and the hero as dressed. The statistics stay empty.
#pragma once

#include "engine/frame/Routine.h"
#include "engine/scene/Component.h"
#include "game/social/ranking/RankingData.h"

class SpineRenderer;
class Text;

class UI_OtherUserProfile : public Component {
public:
    Ref<Text> TextTransTitle, TextTransLevelBonus, TextTransPlayStats, TextTransMonsterKill, TextTransSpecialLevelup,
        TextTransBossKill, TextTransLogin, TextTransArcadeRanking, TextTransHardcoreRanking;
    Ref<Text> TextDataNickname, TextDataLevel, TextDataExp, TextDataMonsterKill, TextDataSpecialLevelup,
        TextDataBossKill, TextDataLogin, TextDataArcadeRanking, TextDataHardcoreRanking;
    Ref<SpineRenderer> spineRenderer;
    Ref<SceneObject> SlotChar;
    ::RankingData RankingData;

    void InitTrans();
    void InitButtonCallback() {}
    // Nothing happens without a row; without items the figure stays as it was.
    void SetDate(const ::RankingData* data, const EquipList* equipdatalist);
    void Refresh();
    Routine SetProfileImage(EquipList equips);

private:
    void OnStart() override { InitTrans(); }
};
