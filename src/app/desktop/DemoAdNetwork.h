#pragma once
/// The desktop's demonstration ad network: not a real network, nothing is fetched or paid. It
/// serves banners, rewarded and app-open ads after a short delay counted on a thread of its own,
/// so the frame never waits; every answer reaches the game through the main queue. Told to
/// fail, every load fails with a network error; told "none", the game has no ad service.
///
///   DemoAdNetwork net(queue, AdsMode::Ok);
///   services.ads = net.service();           // nullptr with AdsMode::None

#include "app/AppOptions.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/services/BackgroundTimer.h"

namespace fc {

class MainQueue;

class DemoAdNetwork {
public:
    /// Seconds a load takes.
    static constexpr double kLoadSeconds = 2.0;

    DemoAdNetwork(MainQueue& queue, AdsMode mode, double loadSeconds = kLoadSeconds);
    ~DemoAdNetwork();
    DemoAdNetwork(const DemoAdNetwork&) = delete;
    DemoAdNetwork& operator=(const DemoAdNetwork&) = delete;

    /// The service to hand to the scene, or nullptr when told "none".
    AdService* service() { return mode_ == AdsMode::None ? nullptr : &ads; }
    AdsMode mode() const { return mode_; }

    /// The ads it serves and what is on the screen (for the placeholder that "plays" them).
    ScriptedAds ads;

private:
    AdsMode mode_;
    // Declared last: its thread stops before the ads it answers for are freed.
    BackgroundTimer timer_;
};

}  // namespace fc
