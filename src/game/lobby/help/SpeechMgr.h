// Speech balloons that show lines of the table "speech", one after another.
#pragma once

#include "game/framework/Singleton.h"

class SpeechMgr : public Singleton<SpeechMgr> {
public:
    Ref<SceneObject> ObjSpeech_1;
    float Timer = 0;

    static Ref<SpeechMgr> Create(const Ref<SpeechMgr>& res, const Ref<SceneObject>& parent) {
        return Instantiate(res, parent);
    }
    void Init(const std::vector<std::string>& tags);
};
