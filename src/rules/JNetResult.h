#pragma once

#include "base/data/Enum.h"

// The result code that every reply of a server function carries under "fc_result". The game gives the last few to a
// call that failed without a reply: the storage's three to a call that the server's database refused, because the disk
// is full, its folder may not be written, or it cannot be opened.
ENUM(JNetResult, None = 0, Success = 1000, ShortOfEnergy = 1001, ShortOfCash = 1002, ShortOfGold = 1003, NoUser = 1004,
     ShortOfSkillPoint = 1005, NoItem = 1006, ShortOfStone = 1007, NotFreeGachaBoxTime = 1008,
     ShortOfInfiniteEnergy = 1009, ShortOfEventEnergy = 1010, ShortOfBossDoubleEnergy = 1011, ShortOfMythicStone = 1012,
     ShortOfMythicRes = 1013, MaxAwakenLevel = 1014, OnCooltime = 1015, ShortOfMagicPowerStone = 1016,
     NotMatchAttr = 1017, ShortOfCommonEnergy = 1018, ShortOfPassiveUpgradeRes = 1019, ShortOfDimensionEnergy = 1020,
     SyncError = 1050, AlreadyDone = 1100, UnknownError = 2000, SameGroupCouponUsed = 3002, UsedCoupon = 3003,
     ExpiredCoupon = 3004, LimitedCoupon = 3005, DuplicatedCoupon = 3006, NoCoupon = 3007, Maintenance = 5000,
     NeedToRestart = 5001, NeedToUpdate = 5002, AlreadyPurchased = 5003, PurchaseVerifyError = 5007,
     InfiniteDungeonIsClosed = 6001, RedisErrorTryAgain = 6010, StrangeEquipment = 6020, SessionError = 6021,
     StorageReadOnly = 99995, StorageFull = 99996, StorageUnavailable = 99997, GooglePlayLoginFailed = 99998,
     InternalNetworkError = 99999)
