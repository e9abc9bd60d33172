#pragma once
/// The app's persistent data folder: whole-file reads and writes by file name.

#include <optional>
#include <string>

namespace fc {

/// Outcome of a storage operation: ok, or the failure's message.
struct StorageResult {
    bool ok = true;
    std::string message;
    static StorageResult Ok() { return {}; }
    static StorageResult Fail(std::string m) { return {false, std::move(m)}; }
};

class Storage {
public:
    virtual ~Storage() = default;
    /// The folder's path.
    virtual std::string folder() const = 0;
    /// The folder joined with `name`.
    virtual std::string PathOf(const std::string& name) const = 0;
    /// Something is there under `name` (or it cannot be told that nothing is).
    virtual bool Exists(const std::string& name) const = 0;
    /// The whole file, or nullopt (with the reason in `error`) when it cannot be read: only a
    /// regular file of bounded size is read, and reading never waits for a writer.
    virtual std::optional<std::string> Read(const std::string& name, std::string* error = nullptr) const = 0;
    /// Writes the whole file, replacing it, and flushes it to the device before returning.
    virtual StorageResult Write(const std::string& name, const std::string& text) = 0;
    /// Atomically replaces `to` with `from` and makes the rename durable.
    virtual StorageResult Replace(const std::string& from, const std::string& to) = 0;
    /// Renames `from` to `to` (which must not exist) and makes it durable.
    virtual StorageResult Move(const std::string& from, const std::string& to) = 0;
    virtual StorageResult Delete(const std::string& name) = 0;
};

}  // namespace fc
