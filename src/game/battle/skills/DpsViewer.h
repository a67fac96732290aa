// The window of test play that lists the damage meter's sources, each with a gauge relative to the greatest.
#pragma once

#include "base/math/Color.h"
#include "game/framework/Singleton.h"

class Button;
class Image;
class Text;
struct SkillInfo;

// One row of the window.
class DpsItem : public Component {
public:
    std::string sid;
    Ref<Text> TextSkillInfo, TextSkillName, TextSkillData;
    Ref<Image> Gauge;
    std::vector<Color> ColorList; // fire, ice, light, none, wind, and anything else

    void Init(const std::string& name, const std::string& skillId);
    void Refresh(const std::string& name, int64_t damage);
    void Refresh(const std::string& name, int64_t damage, float share);
    // Both are percentages: of the gauge, and of all the damage.
    void RefreshForGauge(const SkillInfo& entry, float amount, float share);
    Color GetGaugeColor(const std::string& skillId) const;
};

class DpsViewer : public Singleton<DpsViewer> {
public:
    std::vector<Ref<DpsItem>> ListDamageItem; // in the order of the meter's DPSDatas
    Ref<SceneObject> Contents, MainViewObj;
    Ref<DpsItem> ItemRes;
    Ref<Button> ClearButton, PowerButton;

    void RefreshWindow();
    void ShowDpsAll();
    void RefreshAllDps();
    void ShowDps(std::string_view sid);

private:
    void OnStart() override;
};
