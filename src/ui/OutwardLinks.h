#pragma once
/// The links the settings and credits open: settings of the build (see the FORECOURT_URL_*
/// cache variables in CMakeLists.txt), never read from the device or the save file.

#include <string>

namespace fc {

struct OutwardLinks {
    /// Terms and conditions page.
    std::string terms;
    /// Privacy-policy page.
    std::string privacy;
    /// The game's page in the store (rating again after the first time opens it).
    std::string store;
    /// The maker's company page.
    std::string company;
    /// The contact address as a mailto: link.
    std::string mail;

    /// The links this build was configured with.
    static OutwardLinks OfBuild();
};

}  // namespace fc
