#pragma once

#include "game/ui/popups/JPopup.h"

// A page of help in numbered slots that stay hidden until they are filled. The odd ones are headings; each even one
// is the text below its heading and brings a spacer.
class JPopup_Help : public JPopup {
public:
    Ref<Text> Content_1, Content_2, Content_3, Content_4, Content_5, Content_6, Content_7, Content_8, Content_9,
        Content_10, Content_11, Content_12, Content_13, Content_14, Content_15, Content_16;
    Ref<SceneObject> ObjEmpty_1, ObjEmpty_2, ObjEmpty_3, ObjEmpty_4, ObjEmpty_5, ObjEmpty_6, ObjEmpty_7, ObjEmpty_8;

    void SetContent_1(const std::string& text);
    void SetContent_2(const std::string& text);
    void SetContent_3(const std::string& text);
    void SetContent_4(const std::string& text);
    void SetContent_5(const std::string& text);
    void SetContent_6(const std::string& text);
    void SetContent_7(const std::string& text);
    void SetContent_8(const std::string& text);
    void SetContent_9(const std::string& text);
    void SetContent_10(const std::string& text);
    void SetContent_11(const std::string& text);
    void SetContent_12(const std::string& text);
    void SetContent_13(const std::string& text);
    void SetContent_14(const std::string& text);
    void SetContent_15(const std::string& text);
    void SetContent_16(const std::string& text);
};
