#include "platform/services/FileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fc {

namespace fs = std::filesystem;

static std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

std::string FileStorage::PathOf(const std::string& name) const {
    return (fs::path(folder_) / name).string();
}

bool FileStorage::Exists(const std::string& name) const {
    std::error_code ec;
    return fs::exists(PathOf(name), ec);
}

std::optional<std::string> FileStorage::Read(const std::string& name, std::string* error) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) {
        if (error) *error = ErrnoText("cannot open", PathOf(name));
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + PathOf(name);
        return std::nullopt;
    }
    return ss.str();
}

StorageResult FileStorage::Write(const std::string& name, const std::string& text) {
    const std::string path = PathOf(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return StorageResult::Fail(ErrnoText("cannot open", path));
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            auto r = StorageResult::Fail(ErrnoText("cannot write", path));
            ::close(fd);
            return r;
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on the device before a rename makes it the live file.
    if (::fsync(fd) != 0) {
        auto r = StorageResult::Fail(ErrnoText("cannot flush", path));
        ::close(fd);
        return r;
    }
    if (::close(fd) != 0) return StorageResult::Fail(ErrnoText("cannot close", path));
    return StorageResult::Ok();
}

StorageResult FileStorage::SyncFolder() const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return StorageResult::Fail(ErrnoText("cannot open folder", folder_));
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) return StorageResult::Fail(ErrnoText("cannot flush folder", folder_));
    return StorageResult::Ok();
}

StorageResult FileStorage::Replace(const std::string& from, const std::string& to) {
    if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0)
        return StorageResult::Fail(ErrnoText("cannot replace", PathOf(to)));
    return SyncFolder();
}

StorageResult FileStorage::Move(const std::string& from, const std::string& to) {
    if (Exists(to)) return StorageResult::Fail("cannot move to " + PathOf(to) + ": it exists");
    if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0)
        return StorageResult::Fail(ErrnoText("cannot move", PathOf(from)));
    return SyncFolder();
}

StorageResult FileStorage::Delete(const std::string& name) {
    std::error_code ec;
    if (!fs::remove(PathOf(name), ec) && ec)
        return StorageResult::Fail("cannot delete " + PathOf(name) + ": " + ec.message());
    return StorageResult::Ok();
}

}  // namespace fc
