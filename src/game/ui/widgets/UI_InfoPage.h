// A page of numbered labels, each hidden until it is given a text.
#pragma once

#include "engine/scene/Component.h"

class Text;

class UI_InfoPage : public Component {
public:
    std::vector<Ref<class Text>> Text;

    void Init();
    // A page without labels ignores it.
    void SetText(int idx, const std::string& desc, int pontSize = 40);
};
