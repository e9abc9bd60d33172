#pragma once
/// Advertisements: banner, app-open and rewarded ads, and the network check the game uses.

#include "platform/scene/Behaviour.h"

namespace fc {

class AdManager : public Behaviour {
public:
    /// The reward kind of the rewarded ad being shown.
    int currentReward = 0;

    /// True unless the device reports the network as not reachable.
    bool IsInternetAvailable() const;
    /// Replaces the held rewarded ad with a newly loaded one.
    void LoadRewardedAd();
    /// Shows the held rewarded ad for reward kind `odulturu` (1: the cash desk's extra coins).
    void ShowRewardedAd(int odulturu);
    /// How many rewarded-ad loads have been asked for.
    int rewardedLoadRequests() const { return rewardedLoadRequests_; }

private:
    int rewardedLoadRequests_ = 0;
};

}  // namespace fc
