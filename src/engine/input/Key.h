#pragma once

#include "base/data/Enum.h"

// The keys of the keyboard and the buttons of a game pad. Letters and digits are each in order.
// clang-format off
ENUM(Key, None,
     A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
     Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
     Left, Right, Up, Down, Home, End, Escape, Enter, Space, Tab, Backspace, Delete, Backquote, Shift, Control,
     PadA, PadB, PadX, PadY, PadLeftShoulder, PadRightShoulder, PadBack, PadStart, PadLeft, PadRight, PadUp, PadDown)
// clang-format on

// The left stick of a game pad; right and up are positive.
ENUM(PadAxis, None, StickX, StickY)
