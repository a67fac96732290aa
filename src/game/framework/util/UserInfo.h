// What the screens need to know about account levels.
#pragma once

#include "rules/AccountLevel.h"

namespace Common {

class UserInfo {
public:
    static int NeedExp(int lv) { return AccountLevel::NeedExp(lv); }
};

} // namespace Common
