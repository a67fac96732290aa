// The menus that carry a "new" mark until they are first opened. The numbers are stored on the device.
#pragma once

#include "base/data/Enum.h"

ENUM(MenuNotificationType, LAB, LAB_SMELTER, LAB_PASSIVE, LAB_EQUIPMENT_CONVERSTION, LAB_EQUIPMENT_INIT, COSTUME,
     COSTUME_SPECAIL, EQUIPMENT, SKILL, PET, ABYSSOPEN, INFINITEOPEN, DIMENSIONOPEN, ELITEOPEN, DOUBLEOPEN, WBOSSOPEN,
     WAREHOUSE, LAB_DISASSEMBLE, NONE)
