#include "game/shop/FlowTimeDataMgr.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(FlowTimeDataMgr, Component)

void FlowTimeDataMgr::StartFlowTime() { NotBuilt("FlowTimeDataMgr::StartFlowTime"); }
void FlowTimeDataMgr::InitRemainTime() { NotBuilt("FlowTimeDataMgr::InitRemainTime"); }
void FlowTimeDataMgr::OnApplicationPause(bool) { NotBuilt("FlowTimeDataMgr::OnApplicationPause"); }
void FlowTimeDataMgr::OnApplicationQuit() { NotBuilt("FlowTimeDataMgr::OnApplicationQuit"); }
void FlowTimeDataMgr::OnUpdate() {}
