// The pause screen of the battle.
#pragma once

#include "game/framework/Singleton.h"

class UI_GamePause : public Singleton<UI_GamePause> {};
