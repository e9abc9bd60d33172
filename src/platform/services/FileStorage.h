#pragma once
/// Storage on a POSIX folder; writes are flushed to disk, renames are followed by a folder sync,
/// so a completed operation survives a power cut.

#include <cstddef>

#include "platform/services/Storage.h"

namespace fc {

class FileStorage : public Storage {
public:
    /// Reads refuse anything larger: the files kept here are a few kilobytes.
    static constexpr size_t kMaxReadBytes = 1u << 20;

    /// Uses `folder`, creating it when missing.
    explicit FileStorage(std::string folder);
    std::string folder() const override { return folder_; }
    /// Why files cannot be kept in the folder (it is no folder, or one that cannot be listed
    /// or written), or nullopt when it serves.
    std::optional<std::string> Unusable() const;
    std::string PathOf(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name, std::string* error) const override;
    StorageResult Write(const std::string& name, const std::string& text) override;
    StorageResult Replace(const std::string& from, const std::string& to) override;
    StorageResult Move(const std::string& from, const std::string& to) override;
    StorageResult Delete(const std::string& name) override;

private:
    StorageResult SyncFolder() const;
    std::string folder_;
};

}  // namespace fc
