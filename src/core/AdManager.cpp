#include "core/AdManager.h"

#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"

namespace fc {

bool AdManager::IsInternetAvailable() const {
    const Device* device = scene().services().device;
    return !device || device->IsNetworkReachable();
}

void AdManager::LoadRewardedAd() {
    ++rewardedLoadRequests_;
    scene().services().log->Info("Loading the rewarded ad.");
}

void AdManager::ShowRewardedAd(int odulturu) {
    currentReward = odulturu;
    // No rewarded ad is held yet (ads are not loaded through a service here), so there is
    // nothing to show and no reward follows.
}

}  // namespace fc
