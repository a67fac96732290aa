// One row of a leaderboard: the place with its share of the board, a medal for the first three, the nickname, the
// level, the mode's record and a button to the player's profile. A top-ranker row also shows the player's hero,
// dressed as the player dresses it. One widget serves the infinite, world-boss and dimension boards, each with its
// own fill. The recycling list moves a few of these along a long board.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/social/ranking/RankingData.h"

class Button;
class Image;
class SpineRenderer;
class Text;
class UI_UserProfile;

// The lists of a board's page in which a row finds its player's entries, which the profile button then opens.
struct RankingPageLists {
    const std::vector<RankingBaseData>* Bases = nullptr;
    const std::vector<EquipList>* Equips = nullptr;
    const std::vector<CostumeList>* Costumes = nullptr;
};

// Which of the popups shows a row, so that its profile button can hide that popup and open a top ranker through it.
enum class RankingPopupKind { Infinite, Dimension, WorldBoss };

class UI_ItemRanking : public Component {
public:
    Ref<Text> TextGrade, TextNickname, TextLevel, TextFloor, TextRecordTime;
    Ref<Image> ImageGrade, ImageBg; // may be absent
    std::vector<Sprite> grades;     // the medals of ranks 1, 2 and 3
    bool IsTopRanker = false;
    Ref<SceneObject> SlotChar;
    Ref<Button> ButtonUserInfo;
    Ref<UI_UserProfile> UserProfilePopupRes;
    RankingPopupKind Owner = RankingPopupKind::Infinite;

    Ref<class SpineRenderer> spineRenderer; // the top ranker's hero, made on first use
    RankingData RankingData;                // shown last
    EquipList EquipDataList;                // last passed in

    // `idx` finds the player in the page's lists; -1 leaves the profile button alone.
    void SetRankingData(const struct RankingData* data, int totalRank, int idx,
                        const EquipList* equipDataList = nullptr, const RankingPageLists& lists = {});
    void SetRankingDataForWorldBoss(const struct RankingData* data, int totalRank, int idx,
                                    const EquipList* equipDataList = nullptr, const RankingPageLists& lists = {});
    void SetRankingDataDimension(const struct RankingData* data, int totalRank, int idx,
                                 const EquipList* equipDataList = nullptr, const RankingPageLists& lists = {});
    // Dresses the top ranker's hero over the next frames.
    Routine SetTopRanker(EquipList equips, CostumeList costumeEquips);
    // Hides the hero, if there is one.
    void Refresh();
    // Takes the profile button's action away.
    void ClearUserInfo();

private:
    // The two cells that each kind of ranking fills with its own record; a row without one shows a dash in both.
    struct RecordCells {
        std::string Floor = "-", Record = "-";
    };

    // What the three fills share: the common cells, the record's and the player's entries.
    void Fill(const RecordCells& cells, const struct RankingData* data, int totalRank, int idx,
              const EquipList* equipDataList, const RankingPageLists& lists);
    void SetCommon(const struct RankingData* data, int totalRank, const EquipList* equipDataList);
    void BindUserInfo(int idx, const RankingPageLists& lists);
    void OpenUserInfo(const RankingBaseData* base, EquipList equips, CostumeList costumes);
};
