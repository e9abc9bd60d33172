#pragma once
/// The ad network's unit ids of the build, and their form: the network's fixed prefix
/// "ca-app-pub-", a 16-digit publisher number, a slash and a 10-digit unit number.

#include <string>

namespace fc {

/// The three unit ids the ads use.
struct AdUnitIds {
    /// The banner.
    std::string banner;
    /// The rewarded ad.
    std::string rewarded;
    /// The app-open ad.
    std::string appOpen;
};

/// The ids this build was configured with (the network's public test ids unless set).
AdUnitIds BuildAdUnitIds();

/// True when `id` has the unit-id form.
bool IsAdUnitId(const std::string& id);

}  // namespace fc
