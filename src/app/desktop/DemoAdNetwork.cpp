#include "app/desktop/DemoAdNetwork.h"

namespace fc {

namespace {
// The code a network reports for a failed request.
constexpr int kNetworkErrorCode = 2;
}  // namespace

DemoAdNetwork::DemoAdNetwork(MainQueue& queue, AdsMode mode, double loadSeconds)
    : ads(queue), mode_(mode) {
    if (mode == AdsMode::Fail)
        ads.loadError = AdError{kNetworkErrorCode, "Demonstration network told to fail"};
    ads.fetch = [this, loadSeconds](std::function<void()> answer) {
        timer_.After(loadSeconds, std::move(answer));
    };
}

DemoAdNetwork::~DemoAdNetwork() {
    timer_.Stop();  // no fetch answers once the network is going
    ads.fetch = nullptr;
}

}  // namespace fc
