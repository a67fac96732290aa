/*
 * Init passes its own name to NotBuilt and ignores the tags.
 */
#include "game/lobby/help/SpeechMgr.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(SpeechMgr, Component, ObjSpeech_1)

void SpeechMgr::Init(const std::vector<std::string>&) {
    NotBuilt("SpeechMgr::Init");
}
