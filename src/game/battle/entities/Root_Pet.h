// The object under which the pets live, so that they survive the scene's reloads between waves.
#pragma once

#include "game/framework/Singleton.h"

class Root_Pet : public SingletonAllTime<Root_Pet> {};
