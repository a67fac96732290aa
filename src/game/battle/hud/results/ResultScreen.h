// The reveal that every mode's result page shares: the score fades in, the rank gauges fill, the experience runs
// through each level gained, and OK shows once the level-up popup and any ranking warning are out of the way. A mode's
// page supplies the figures and its own texts; a part that its template lacks is skipped. The keys are the base's own:
// once OK shows, the back key and Enter press it, and a mode's page starts in `Begin`.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class BattleData;
class Button;
class Image;
class JPopup;
class Skeleton;
class Text;
class UI_Gauge;
class UI_SkillIcon;

class ResultScreen : public Component {
public:
    Ref<UI_SkillIcon> ResSkillIconOpen;
    Ref<JPopup> ResSkillOpen;
    Ref<Text> TextTransResult, TextTransScore, TextTransPlayerLevel, TextTransButtonOk;
    Ref<Text> TextScore, TextTransBestScore, TextOldBestScore, TextTransRank, TextRank;
    Ref<Text> TextLevel, TextExp, TextSp, TextLevelBonus;
    Ref<UI_Gauge> GaugeRank, GaugeRankMirror, GaugeExp;
    Ref<SceneObject> ObjBestScore, ObjOldBest, ObjLevelup, ObjLevelupBonus;
    Ref<Skeleton> EffBest, EffLevelup;
    std::vector<Sprite> SpriteBgByDiff;
    Ref<Image> ImageBg;
    Ref<Button> ButtonOK;
    std::vector<Ref<SceneObject>> gaugeAnims; // each plays its clip when it is shown
    bool UsesRealTime = false;                // the battle stands still behind the page

    int OldLv = 1, OldExp = 0, OldStamina = 0, GotUserExp = 0, Lv = 1, Exp = 0;
    int64_t Score = 0;
    bool IsSuccess = true, IsBestScore = false, IsLevelUp = false, IsRecordable = true;
    float Rank = 1; // the player's place as a fraction of all places: small is good

    virtual void InitDatas() {}
    virtual void InitTrans();
    void InitActive();
    void InitItems();
    Routine ShowScore(float delay);
    Routine ShowRank(float delay);
    Routine ShowUserExp(float delay);
    void SetSp(int lv, int oldLv);
    void OpenPopupRanking();

    Routine ReserveOpenSkillPopup(float delay);
    void MakeOpenSkillPopup();
    bool CheckLevelupPopup() const { return IsLevelUp && !OpenedSkills().empty(); }

    float _GetExpGaugeDuration() const;
    float _GetRankGaugeDuration() const;

protected:
    void OnCreate() override;
    // Takes the back key and Enter for OK, and then begins the page.
    void OnStart() final;
    // The layer under which the page holds the back key.
    virtual std::string BackKeyLayer() const { return "ui_result"; }
    // The page's first frame, once it holds its keys: the set-up and the reveal.
    virtual void Begin();
    // Everything short of the reveal.
    void SetUp();
    // `oldLv` and `oldExp` are the account's before the run.
    void ReadAccount(const BattleData& record, int oldLv, int oldExp);
    void WriteRank(const std::string& value);
    void WriteRankPercentage();
    void WriteRetry();

    // Writes the score and the rank as the reveal starts.
    virtual void WriteFigures() {}
    virtual bool CelebratesBest() const { return IsBestScore; }
    virtual void OnBestShown() {}
    virtual bool ShowsOldBest() const { return !IsBestScore; }
    // What follows the experience gained: the subscriptions' bonus, unless the mode says otherwise.
    virtual std::string ExpSuffix() const;
    virtual std::string RankingWarning() const { return {}; }
    virtual bool OpensSkillOfLevel(int level) const { return OldLv < level && level <= Lv; }

private:
    Routine Wait(float seconds) const;
    Routine IncNumber(int start, int end, float delay, float duration, Ref<Text> target, std::string format);
    Routine MakeLevelupPopup(float delay);
    void ShowStartingExp();
    void StepToLevel(int level);
    void ShowOk();
    std::vector<std::string> OpenedSkills() const;
};
