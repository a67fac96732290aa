#pragma once

#include "game/framework/Singleton.h"

class RewardedAd;
struct AdLoadResult;

// The game's one gateway to rewarded ads. It keeps one ad loaded; a screen calls SetCallback and then Show. The reward
// callback takes the "pass" value for the server: 0 after an ordinary ad, 1 when the reward comes without one.
// It also decides which packages may be promoted, and opens their popups.
class JAdMob : public SingletonAllTime<JAdMob> {
public:
    enum class CloseResult { None, Closed, FailedToOpen };
    enum class LoadResult { None, Loaded, Failed };

    Completion<int> CallbackReward;
    Completion<> CallbackFail;

    bool IsInit = false;
    // The ads service reported that it cannot start. The start-up goes on all the same, and ads are still loaded.
    bool HasInitFailed = false;
    bool IsLoaded = false;
    bool IsLoadedSpecialMediation = false;
    bool PlayingVideo = false;
    bool EarnedReward = false;
    // Set by the package offer, shown in place of an ad, when it closes.
    bool IsShowPackageADs = false;
    // The ad unit of the last load.
    std::string adUnitId;
    CloseResult HasClosedResult = CloseResult::None;
    LoadResult HasLoadedResult = LoadResult::None;

    // Real seconds since the last load or show. Past the limit, the reward is given without an ad.
    float AdLoadTimer = 0;
    float AdLoadMaxTimer = 15;
    bool IsDoneLoadTime() const { return AdLoadTimer >= AdLoadMaxTimer; }

    void Init();
    void LoadAds();
    void SetCallback(const Completion<int>& success, const Completion<>& fail = {});
    // Whether an ad is shown. Without one and within the load limit, no callback runs.
    bool Show(bool isShowPackageADs = false);
    bool IsEnableToShow() const { return true; }
    static void ShowFailMessage();
    void OnLoadResult();
    void OnCloseResult();

    // A cid is a row of the table "shop_category". Appends the rows that may be promoted.
    static void SetPackageAdsCids(std::vector<int>& cids);
    // True for a row of another category. Otherwise whether any of its products (isCheckkAll) or all may be bought.
    static bool CheckEnableProduct(int cid, const std::string& colum, bool isCheckkAll);
    static bool GetPackageAdsCid(int cid, bool welcomeCheckAll);

    // Opens the popup of the packages that may be promoted, in place of an ad that is not there, and answers whether it
    // did. The shop fills it in; while it is empty, no popup opens.
    static bool (*ShowPackageAds)();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnAdLoaded(const AdLoadResult& result);
    void ListenTo(RewardedAd& ad);

    std::shared_ptr<RewardedAd> rewardedAd;
};
