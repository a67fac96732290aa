// The pages of the laboratory: each is made from a template when its tab is chosen and destroyed when another is.
// The host fills the title line (`InitLabPannel`) and lets a page save what it holds before it goes (`SetData`).
#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Text;
class UI_IconEquipment;

class UI_PageLab : public Component {
public:
    Ref<Text> TextTransTitle;

    virtual void InitTransText() {}
    virtual void InitButtonCallback() {}
    virtual void Init() {}
    virtual void SetData() {}
    virtual void InitLabPannel(int idx);

protected:
    void OnCreate() override;
    // Marks the page seen, and the host's tab marks follow.
    static void MarkSeen(int menuNotificationType);
};

// A page with no behaviour of its own.
class UI_PageLab_Achievement : public UI_PageLab {};

// A catalogue of every equipment kind, drawn at grade 6.
class UI_LabItemList : public Component {
public:
    Ref<UI_IconEquipment> ResIconEquipment;
    Ref<SceneObject> Contents;
    std::vector<Ref<UI_IconEquipment>> ListIconEquipment;

    void InitTableData();

private:
    void OnCreate() override { InitTableData(); }
};
