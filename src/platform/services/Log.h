#pragma once
/// Developer log with info, warning and error lines (spdlog); can keep the lines for tests.

#include <memory>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

namespace fc {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    /// A log named `name`; `toConsole` writes to standard error, `capture` keeps every line.
    explicit Log(const std::string& name = "forecourt", bool toConsole = true, bool capture = false);
    ~Log();
    void Info(const std::string& text);
    void Warning(const std::string& text);
    void Error(const std::string& text);
    /// Lines kept so far (empty unless capturing).
    const std::vector<LogLine>& lines() const { return lines_; }
    /// True when some kept line at `level` contains `needle`.
    bool Contains(LogLevel level, const std::string& needle) const;
    void ClearCaptured() { lines_.clear(); }

private:
    void Write(LogLevel level, const std::string& text);
    std::shared_ptr<spdlog::logger> logger_;
    bool capture_;
    std::vector<LogLine> lines_;
};

}  // namespace fc
