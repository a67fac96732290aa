#include "game/shop/FlowTimeDataMgr.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(FlowTimeDataMgr, Component)

void FlowTimeDataMgr::StartFlowTime() {
    NotBuilt("FlowTimeDataMgr::StartFlowTime");
}
