#pragma once

#include "game/ui/popups/JPopup.h"

class Image;

// A notice that must be read: its maker hides the Yes button, and a countdown stands in its place until the time is up.
class JPopup_HelpWothTime : public JPopup {
public:
    Ref<Text> Content_1, Content_2, Content_3, Content_4;
    Ref<SceneObject> ObjEmpty_1, ObjEmpty_2, ObjEmpty_3, ObjEmpty_4;
    Ref<Text> TextButtonBlock;
    // What was given back: skill points and gold.
    Ref<SceneObject> ObjSp, ObjGold;
    Ref<Text> TextSp, TextSpValue, TextGoldValue;
    Ref<Image> ImgGold;
    float WaitTime = 0;

    void SetContent_1(const std::string& text);
    void SetContent_2(const std::string& text);
    void SetContent_3(const std::string& text);
    void SetContent_4(const std::string& text);

private:
    void OnUpdate() override;
};
