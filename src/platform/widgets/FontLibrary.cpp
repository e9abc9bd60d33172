/*
 * Resolves font names to files on disk and keeps one Font record per name. Add returns a known
 * record at once; otherwise Locate tries the exact relative path in every folder before searching
 * subfolders. A miss stores an explanation in lastError_ and registers nothing, so the same name
 * can be tried again.
 */
#include "platform/widgets/FontLibrary.h"

#include <system_error>

namespace fc {

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& p) {
    // With an error_code, a missing or unreadable path counts as "no file" instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The smallest matching path below `folder`, so the choice does not depend on directory order.
fs::path SearchBelow(const fs::path& folder, const fs::path& fileName) {
    fs::path best;
    std::error_code ec;
    // A folder that cannot be opened sets `ec`, so the loop never runs and the result is empty.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() != fileName || !IsFile(it->path())) continue;
        if (best.empty() || it->path() < best) best = it->path();
    }
    return best;
}

}  // namespace

std::vector<fs::path> FontLibrary::DefaultFolders() {
    return {"/usr/share/fonts"};
}

FontLibrary::FontLibrary(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

fs::path FontLibrary::Locate(const std::string& fileName) const {
    for (const auto& folder : folders_)
        if (IsFile(folder / fileName)) return folder / fileName;
    // Drops any subfolder, so "dejavu/Name.ttf" is still found as "truetype/dejavu/Name.ttf".
    const fs::path bare = fs::path(fileName).filename();
    for (const auto& folder : folders_) {
        fs::path found = SearchBelow(folder, bare);
        if (!found.empty()) return found;
    }
    return {};
}

const Font* FontLibrary::Add(const std::string& name, const FontSource& source) {
    if (const Font* known = Get(name)) return known;
    const fs::path file = source.fileName.empty() ? fs::path() : Locate(source.fileName);
    if (file.empty()) {
        std::string where;
        for (const auto& folder : folders_)
            where += (where.empty() ? "" : ", ") + folder.string();
        lastError_ = "Font \"" + name + "\": file " + source.fileName + " not found under " +
                     (where.empty() ? "no folder" : where) + "; install the Debian package " +
                     source.package + " (apt-get install " + source.package + ")";
        return nullptr;
    }
    // Each Font has its own allocation, so growth of the vector leaves pointers already handed out
    // valid.
    fonts_.push_back(std::make_unique<Font>(Font{name, fs::absolute(file).string()}));
    lastError_.clear();
    return fonts_.back().get();
}

const Font* FontLibrary::Get(const std::string& name) const {
    for (const auto& f : fonts_)
        if (f->name == name) return f.get();
    return nullptr;
}

}  // namespace fc
