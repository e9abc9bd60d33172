#pragma once
/// A font asset: a name the game refers to and the font file that renders it.

#include <string>

namespace fc {

struct Font {
    /// The name the game refers to it by ("latin", "arabic", ...).
    std::string name;
    /// Absolute path of the font file (found at start-up).
    std::string file;
};

}  // namespace fc
