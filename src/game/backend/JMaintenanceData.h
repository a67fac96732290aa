#pragma once

#include "base/time/DateTime.h"
#include "game/framework/Singleton.h"

class Value;

// What the server says about the service as a whole: the next maintenance window, and which versions of the game each
// store offers. AOS is the main store, AOSO the second one. Versions are decimals, such as "1.23".
class JMaintenanceData : public SingletonAllTime<JMaintenanceData> {
public:
    JMaintenanceData();

    // On the device's wall clock.
    DateTime StartAt, EndAt;
    std::string Contents_ko, Contents_en, Contents_ja, Contents_de, Contents_fr, Contents_es, Contents_zh_cn,
        Contents_zh_tw;

    std::string AppVerAOS = "0.0", AppVerMinAOS = "0.0";
    std::string AppVerAOSO = "0.0", AppVerMinAOSO = "0.0";
    std::string AppVerIOS = "0.0", AppVerMinIOS = "0.0";
    int SystemVer = 0;
    std::string UrlDownloadAOS, UrlDownloadAOSO, UrlDownloadIOS;

    bool BlockIOSCoupon = false;
    // Set when this build is newer than the store's, as it is while the store reviews it.
    bool BlockAOSCoupon = false;

    void ApplyNoticeData(const Value& data);
    void ApplyVerData(const Value& data);

    // Starts a repeating toast when maintenance is near or under way.
    void CheckMaintenance() const;
    // Forces or offers an update when the store has a newer version.
    void CheckVer();

    // This build's page in its store.
    const std::string& StoreUrl() const;
};
