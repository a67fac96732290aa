// The passive-skill tree in four branches (attack, defence, special, ultimate). Each skill is activated once for
// gold, elixir and skill points, after the skills before it; all of them can be reset together for a fee, which
// refunds what they cost. Once per player the tree is reset for free, announced as a rework.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/frame/Routine.h"
#include "game/lab/UI_PageLab.h"

#include <string>
#include <vector>

// Declares a skill-tree page made of icons, where an icon carries its own skill id, branch, state
// and the ids of the skills before it, and the page keeps icons in a dictionary keyed by string.
// OpenInfo takes an icon, and one popup class serves four screens: details with price, reset
// confirmation, activation result and reset result. Activation and reset replies come back to the
// page as two separate routines.
class AnimationClip;
class Button;
class ClipPlayer;
class Image;
class JPopup;
class TableRow;
class Value;
class icon_potential_skill;
class popup_potentialInfo;

// Only 0 to 3 name a branch; NOT_YET and NONE are markers. NOT_YET is 4 here but 3 in
// PotenialActiveType, so a number taken from one enum must not be cast to the other.
enum class PotentialType { ATTACK = 0, DEFENCE = 1, SPECIAL = 2, ULTIMATE = 3, NOT_YET = 4, NONE = 5 };
enum class PotenialActiveType { ACTIVE = 0, NON_ACTIVE = 1, ACTIVE_READY = 2, NOT_YET = 3, NONE = 4 };

class icon_potential_skill : public Component {
public:
    std::string sid, type, grade;
    bool Is_Main = false;
    std::string iconRes;
    Ref<Image> IconImage, IconImageBack;
    Ref<Button> ButtonIcon;
    Ref<SceneObject> ActiveImage;
    Ref<ClipPlayer> Animation;
    Ref<AnimationClip> AnimationClip_Main, AnimationClip_Sub;
    Ref<icon_potential_skill> SubSkill_Left, SubSkill_Right;
    // Held as ids and not as references, so reaching the skills themselves takes a lookup by id.
    std::vector<std::string> PrevSkillSidList;
    // Branch and state both start as NONE, which tells an icon that has not been set up from one
    // that has.
    PotentialType PotenrialType = PotentialType::NONE;
    PotenialActiveType ActiveType = PotenialActiveType::NONE;

    void Init();
    void SetAnimation(bool isMain);
    void SetBackImage(bool isMain);
    void SetIconActive();
    void StartAnimation();
    bool CheckAnimation() const;
};

class UI_PageLab_Potential : public UI_PageLab {
public:
    // These four share one component type. Each has to be filled through the matching Init method
    // of popup_potentialInfo, since that class holds a separate group of fields for each screen.
    Ref<popup_potentialInfo> ResPotentialInfo, ResPotentialInit, ResPotentialResult, ResPotentialInitResult;
    Ref<icon_potential_skill> ResIconPotentialSkill;
    Ref<SceneObject> AttackTrans, DefenceTrans, SpecialTrans, UltimateTrans;
    float Interval_Sub = 85, Interval_Main = 85, Interval_Ultimate = 90;
    int PotentialMaxCount = 46;
    OrderedMap<std::string, Ref<icon_potential_skill>> iconDic;
    Ref<Button> ButtonPotentialInit, ButtonPotentialFreeTest;
    Ref<Text> TextTransActive, TextTransActiveValue, TextTransButtonInit, TextTransSkillPoint, TextTransSkillPointValue;

    void Init() override;
    void Refresh();
    void InitPotentialForced();
    void StartAnimation(const std::string& sid);
    // The id and the reply are taken by value, so the routine keeps its own copies if it runs on
    // after the caller's have gone.
    Routine OnSkillEnable(std::string sid, Value reply);
    Routine OnSkillDisable(Value reply, bool isFree);
    void RefreshIcon(const Ref<icon_potential_skill>& icon) {}
    void InitTransText() override;
    void InitButtonCallback() override;
    void OpenInfo(const Ref<icon_potential_skill>& icon);

protected:
    void OnCreate() override;
    void OnHide() override;

private:
    Ref<SceneObject> BranchParent(PotentialType branch) const;
    void PlaceIcon(const Ref<icon_potential_skill>& icon, const TableRow& row, PotentialType branch);
};

class popup_potentialInfo : public Component {
public:
    enum class PriceType { GOLD = 0, SKILL_POINT = 1, ELIXIR = 2 };

    // Information
    Ref<SceneObject> ButtonObj;
    Ref<Button> ButtonActive, ButtonClose;
    Ref<Text> TextTransName, TextTransDesc, TextTransInfo, TextTransButton, TextValueGold, TextValueElixir, TextValueSp;
    Ref<Image> IconImage;
    int NeedGold = 100'000, NeedElixir = 5;
    // Static, so one value is shared by all popups, while NeedGold and NeedElixir belong to a
    // single popup. Changing it changes the price for them all.
    static inline int NeedSkillPoint = 4;
    // Reset confirmation
    Ref<Button> ButtonInit, ButtonCancel;
    Ref<Text> TextTransInit, TextTransInitDesc, TextTransCaution, TextTransQuestion, TextTransGoldValue,
        TextTransElixirValue;
    // Activation result
    Ref<Button> ButtonOK;
    Ref<Text> TextTransButtonOk, TextTransResultTitle;
    std::vector<Ref<SceneObject>> SkillObjecList;
    std::vector<Ref<Image>> SkillIconImageList;
    std::vector<Ref<Text>> SkillNameList, SkillDescList;
    // Reset result
    Ref<Button> ButtonConfirm;
    Ref<Text> TextTransButtonConfirm, TextTransInitTitle, TextTransInitpDesc_1, TextTransInitpDesc_2,
        TextTransInitResultGoldValue, TextTransInitResultElixirValue, TextTransInitResultSpValue;
    Ref<JPopup> MyPopup;

    void InitPotentialInfo(const Ref<icon_potential_skill>& icon);
    static std::string GetDesc(const std::string& sid);
    void SetTextPrice(const Ref<Text>& text, int value, PriceType type);
    void InitPotentialInit();
    // Takes a list, so one result screen can report several skills.
    void InitPotentialResult(const std::vector<std::string>& sids);
    void InitPotentialInitResult(int gold, int elixir, int sp, bool isFree);
    // What one activation of the skill costs.
    static int64_t Gold(const std::string& sid);
    // Static like Gold, so a cost can be read with no popup open.
    static int Elixir(const std::string& sid);

protected:
    void OnCreate() override;
};
