#pragma once

#include "game/ui/popups/JPopup.h"

class LayoutElement;
class ParticleSystem;
class Toggle;
struct CostumeEquipData;
struct EquipData;

// Shows one piece of equipment or one costume with its options, as a question before working on it or as the result.
// Its maker puts the icon into slot 0, calls one of the Init functions and adds its own listeners; the popup itself
// changes nothing.
class JPopup_UpgradeResult : public JPopup {
public:
    Ref<SceneObject> ObjMainOption, ObjMythicOption;
    std::vector<Ref<SceneObject>> ObjSubOptions;
    Ref<Text> TextMainOption, TextMainOptionValue, TextMythicOption, TextMythicOptionValue;
    std::vector<Ref<Text>> TextSubOptions, TextSubOptionValues;
    // The title stands alone on its banner.
    Ref<Text> TextTransTitle, TextTransContents, TextTransName;
    Ref<LayoutElement> LayoutPopup;
    Ref<ParticleSystem> EffectUpgrade;

    // Rows of the option change, whose children 0, 2 and 4 are the label, the description and the roll's grade.
    Ref<SceneObject> ResOptionChange, ObjMythicOptionChange;

    // The chooser of a mythic option, beside the item.
    Ref<SceneObject> ObjSelectMythicOption, TransMythicOptionScroll;
    Ref<Toggle> ResMythicOption;
    Ref<Text> TextSelectMythicOptionTitle, TextSelectMythicOptionContents;
    // The id of the option picked there; empty until there is one.
    std::string SelectedMythicOption;
    bool IsRefreshPopup = false;

    Ref<SceneObject> IconSlot() const { return Slot(0); }
    // Moves the sparkles onto the icon.
    void Celebrate(const Ref<Component>& icon);

    // Results
    void Init(const Shared<EquipData>& oldData, const Shared<EquipData>& newData);
    void Init(const Shared<EquipData>& data, const std::string& title, bool orderSubOption);
    // A `forcedLevel` below 1 means the costume's own.
    void InitGetCostume(const Shared<CostumeEquipData>& data, const std::string& title, int forcedLevel);
    void InitCostume(const Shared<CostumeEquipData>& oldData, const Shared<CostumeEquipData>& newData);

    // Questions
    void Init_UpgradeInfo(const Shared<EquipData>& data);
    void Init_AwakenInfo(const Shared<EquipData>& data);
    void InitOptionChange(const Shared<EquipData>& data);
    // `eid` is the costume, and `equip_id` the item that making it uses up.
    void Init_CostumeUpgradeInfo(int eid, const std::string& equip_id);

    // Shares the screen's width between the item and the chooser beside it.
    void RefreshPopupWidth();

private:
    struct Line {
        std::string Description, Increase = "";
    };

    void OnPopupStart() override;
    void OnUpdate() override;

    void BeginResult(const std::string& title);
    void BeginQuestion(const std::string& title, const std::string& question);
    void AskAboutItem(const EquipData& item, std::string_view question);
    void ShowMainLine(const Line& line);
    void ShowSubLines(const std::vector<Line>& lines);
    void ShowSubLines(const EquipData& item, const std::vector<int>& options);
    void ShowMythicLine(const EquipData& item);
    void ShowPassives(int cid, int levelLimit, bool skipsZero);
    bool OfferMythicOptions(const EquipData& item, bool isOffered, int captionGrade, const std::vector<int>& owned);
    void PickMythicOption(const std::string& id);
    void ShowChangeCosts(const EquipData& item);
    Routine EffectOff();
};
