#pragma once
/// Developer log with info, warning and error lines (spdlog); can keep the lines for tests.

#include <memory>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

namespace fc {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

/// One kept line.
struct LogLine {
    /// Its severity.
    LogLevel level;
    /// Its text.
    std::string text;
};

class Log {
public:
    /// A log named `name`; `toConsole` writes to standard error, `capture` keeps every line.
    explicit Log(const std::string& name = "forecourt", bool toConsole = true,
                 bool capture = false);
    ~Log();
    /// Writes an information line.
    void Info(const std::string& text);
    /// Writes a warning line.
    void Warning(const std::string& text);
    /// Writes an error line.
    void Error(const std::string& text);
    /// Lines kept so far (empty unless capturing).
    const std::vector<LogLine>& lines() const { return lines_; }
    /// True when some kept line at `level` contains `needle`.
    bool Contains(LogLevel level, const std::string& needle) const;
    /// Forgets the kept lines.
    void ClearCaptured() { lines_.clear(); }
    /// Lines below `level` no longer reach standard error (they are still kept when capturing).
    void SetConsoleLevel(LogLevel level);

private:
    void Write(LogLevel level, const std::string& text);
    std::shared_ptr<spdlog::logger> logger_;
    bool capture_;
    std::vector<LogLine> lines_;
};

}  // namespace fc
