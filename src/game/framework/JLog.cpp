/*
 * Decides whether a category's lines are written, and adds an object's scene path to a message, as
 * in "Saved (Root/Popup)".
 */
#include "game/framework/JLog.h"

#include "engine/scene/Reflect.h"

RECORD(EnableLog, category, enable)
COMPONENT(JLog, Component, enableLogs)

bool JLog::IsEnableCategory(LogCategory category) const {
    for (const EnableLog& entry : enableLogs)
        if (entry.category == category) return entry.enable;
    return true;
}

std::string JLog::WithContext(const std::string& message, const SceneObject& context) {
    return Format("{0} ({1})", message, context.Path());
}
