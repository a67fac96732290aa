// Keeps the player's settings. It loads and applies them when it is created; screens change `Option` in place and
// call Save(). (What an item's options do to the stats is Common::JOption.)
#pragma once

#include "game/framework/Singleton.h"
#include "game/player/options/OptionData.h"

#include <string>

class JOption : public SingletonAllTime<JOption> {
public:
    static constexpr Vec2 DefaultSkillPos_1{-135, 335};
    static constexpr Vec2 DefaultSkillPos_2{-135, 135};
    static constexpr float DefaultSkillSize_1 = 1;
    static constexpr float DefaultSkillSize_2 = 1;

    OptionData Option;
    // Set on leaving the control settings, so that the lobby opens the options again.
    bool IsOpenControlSetting = false;

    // How far inside the window's far edges a control of the layout stands at least: half a control settings' handle.
    static constexpr float FarEdgeMargin = 80;

    // Without a readable file: the defaults, in the device's language.
    void Load();
    // Where a skill button's stored place (from the lower right corner) and the stick's (from the lower left one) stand
    // in this window. A place that the player set in a wider or taller window comes in over this one's far edges, just
    // far enough for the whole control to show; the stored place stays as it was set, and shows so in that window.
    static Vec2 SkillPlaceOnScreen(Vec2 stored);
    static Vec2 StickPlaceOnScreen(Vec2 stored);
    // Also offers to reload the lobby when the chosen language is not the running one.
    void Save();
    // That offer, which a screen makes, as it opens a popup and may leave a battle: the options screen fills it in
    // (UI_GameOptionLanguage.cpp). While it is empty, a save logs that the texts stay as they are.
    static inline void (*OfferLanguageReload)() = nullptr;
    // Applies the sound settings and, unless one is loaded already, the language.
    void Refresh() const;
    static std::string GetSaveFilePath();

private:
    void OnCreate() override;
    void OnStart() override;
};
