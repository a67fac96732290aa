// Measurements of the main UI root, in canvas units, for code that lays things out.
#pragma once

namespace Common {

class JApp {
public:
    static float GetRealWidth();
    static float GetRealHeight();
    // How far the screen reaches beyond a layout 1280 wide, on each side.
    static float GetAdderHalfWidth();
};

} // namespace Common
