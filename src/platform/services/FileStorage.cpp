#include "platform/services/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fc {

namespace fs = std::filesystem;

static std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

std::optional<std::string> FileStorage::Unusable() const {
    struct stat st {};
    if (::stat(folder_.c_str(), &st) != 0) return std::string(std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) return std::string("it is not a folder");
    // Permissions, read-only mounts and quotas only show when tried: make and remove a file.
    const std::string probe = PathOf(".forecourt-probe");
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    ::close(fd);
    if (::unlink(probe.c_str()) != 0) return std::string(std::strerror(errno));
    if (::access(folder_.c_str(), R_OK | X_OK) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

std::string FileStorage::PathOf(const std::string& name) const {
    return (fs::path(folder_) / name).string();
}

bool FileStorage::Exists(const std::string& name) const {
    // A dangling link is something there all the same, and a name that cannot be looked up
    // (no permission) may hide a save: only "no such file" counts as absent.
    struct stat st {};
    if (::lstat(PathOf(name).c_str(), &st) == 0) return true;
    return errno != ENOENT && errno != ENOTDIR;
}

std::optional<std::string> FileStorage::Read(const std::string& name, std::string* error) const {
    const std::string path = PathOf(name);
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Non-blocking, so a FIFO (or a link to one) fails here instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(ErrnoText("cannot open", path));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(ErrnoText("cannot inspect", path));
    // Devices (/dev/zero), folders and pipes are never a file of ours.
    if (!S_ISREG(st.st_mode)) return fail("not a regular file: " + path);
    if (st.st_size > static_cast<off_t>(kMaxReadBytes))
        return fail("larger than " + std::to_string(kMaxReadBytes) + " bytes: " + path);
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ErrnoText("cannot read", path));
        }
        if (n == 0) break;
        // The size may grow while reading; the bound holds for what is read, too.
        if (text.size() + static_cast<size_t>(n) > kMaxReadBytes)
            return fail("larger than " + std::to_string(kMaxReadBytes) + " bytes: " + path);
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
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
