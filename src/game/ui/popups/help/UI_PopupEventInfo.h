#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/popups/JPopup.h"

class Image;

// Introduces an event with a picture and up to six texts, each hidden until it is filled.
class UI_PopupEventInfo : public JPopup {
public:
    Ref<Text> Content_1, Content_2, Content_3, Content_4, Content_5, Content_6;
    Ref<SceneObject> ObjEmpty_1, ObjEmpty_2, ObjEmpty_3, ObjEmpty_4, ObjEmpty_5;
    Ref<Image> Image_1;
    Ref<SceneObject> ObjTitle, ObjImage_1;

    void SetContent_1(const std::string& text);
    void SetContent_2(const std::string& text);
    void SetImage_1(Sprite sprite);
    void SetContent_3(const std::string& text);
    void SetContent_4(const std::string& text);
    void SetContent_5(const std::string& text);
    void SetContent_6(const std::string& text);
    void SetUseTitle(bool active);
};
