#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/popups/JPopup.h"

class Image;
class ScrollBar;
class ScrollView;

// A guide of headings (the odd slots), texts (the even ones) and two pictures, each hidden until it is filled.
class JPopup_HelpWithImage : public JPopup {
public:
    Ref<Text> Content_1, Content_2, Content_3, Content_4, Content_5, Content_6;
    Ref<SceneObject> ObjEmpty_1, ObjEmpty_2, ObjEmpty_3, ObjEmpty_4, ObjEmpty_5;
    Ref<Image> Image_1, Image_2;
    Ref<SceneObject> ObjImage_1, ObjImage_2;
    bool UseScrollBar = false;
    Ref<ScrollView> Scroll;
    Ref<ScrollBar> Bar;

    void SetContent_1(const std::string& text);
    void SetContent_2(const std::string& text);
    void SetImage_1(Sprite sprite);
    void SetContent_3(const std::string& text);
    void SetContent_4(const std::string& text);
    void SetImage_2(Sprite sprite);
    void SetContent_5(const std::string& text);
    void SetContent_6(const std::string& text);
};
