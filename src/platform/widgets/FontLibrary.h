#pragma once
/// Finds font files on the system at run time and keeps the Font records that labels point at.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/Font.h"

namespace fc {

/// A font file by name (or a path relative to a font folder) and the Debian package shipping it.
struct FontSource {
    /// "Name.ttf", or a path relative to a font folder such as "dejavu/Name.ttf".
    std::string fileName;
    /// The package to install when the file is missing.
    std::string package;
};

/// Owns the Font records; labels keep plain pointers to them for the library's lifetime.
class FontLibrary {
public:
    /// The system font folder, /usr/share/fonts (truetype and opentype below it).
    static std::vector<std::filesystem::path> DefaultFolders();

    /// Looks for files in `folders`, in that order, including their subfolders.
    explicit FontLibrary(std::vector<std::filesystem::path> folders = DefaultFolders());

    /// Registers `name` as rendered by `source`; nullptr when no such file exists (see lastError).
    /// Records keep their address for the library's lifetime; a second Add of a name replaces
    /// nothing and returns the first record.
    const Font* Add(const std::string& name, const FontSource& source);
    /// The record registered as `name`, or nullptr.
    const Font* Get(const std::string& name) const;
    /// Why the last Add failed: the missing file, where it was looked for, the package to install.
    const std::string& lastError() const { return lastError_; }

private:
    std::filesystem::path Locate(const std::string& fileName) const;

    std::vector<std::filesystem::path> folders_;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::string lastError_;
};

}  // namespace fc
