#pragma once

#include "game/framework/Singleton.h"

// A developer's text box that stays on screen for the whole run.
class DebugTextBox : public SingletonAllTime<DebugTextBox> {};
