// Ring exchange: one of the player's rings becomes a ring of another element, keeping its grade, level, awakening,
// main roll and options. The mail box opens it for an exchange ticket; it calls back with the ring once the server
// has exchanged it, and destroys itself. Closing it without exchanging leaves the mail unread.
#pragma once

#include "game/equipment/workshop/UI_PageEquipment.h"

#include <map>

class UI_Equipment_ItemInfo;

class UI_PageEquipExchange : public UI_PageEquipment {
public:
    using Exchanged = Action<const Shared<EquipData>&>;

    Ref<Text> TextMainTitle, TextSelectEquip;
    std::vector<Ref<UI_IconEquipment>> SelectChangeData;
    std::vector<Ref<SceneObject>> SelectEquipImage;
    Ref<SceneObject> ItemInfoSlot;
    Shared<EquipData> SelectedOriginChangeItem;
    Shared<EquipData> SelectedTargetChangeItem;
    Exchanged MailCallback;
    std::map<int, int> unique_ops1, unique_ops3;
    Ref<UI_Equipment_ItemInfo> ItemInfo_right;

    // The ticket's grade is not used: every ring is offered.
    void InitChangeEquip(int targetGrade, const Exchanged& callback);
    void SetChangeOptions();

    void SetButtonsCallback() override;
    void InitTransText() override;
    void SetExtraOption() override;
    EquipList GetTargetMainList() override;
    void RefreshChangeSelectIcon(const Ref<UI_IconEquipment>& icon) override;
    void SetTopbarObj(bool enable, int posNum) override;
    void RunAction() override;

    void RefreshChangeEqiups(const Ref<UI_IconEquipment>& selectedIcon);
    void SelectChangeEquip(const Ref<UI_IconEquipment>& selectedIcon);
    void ResetResult(const Value& data);

    // The preview of `ring` turned into the ring of `key`: same grade, level, rolls and awakening, and its element's
    // own options in place of the ring's.
    static Shared<EquipData> MakePreview(const EquipData& ring, int key, const std::map<int, int>& ops1,
                                         const std::map<int, int>& ops3);

private:
    // Opened over the mail box, the page holds the back key, which closes it as its close button does.
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
};
