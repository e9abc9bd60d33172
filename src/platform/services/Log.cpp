/*
 * Sends each line to an spdlog logger and, when capturing, also to a list that Contains searches.
 * The logger writes to standard error or to a null sink, so the rest of the code need not ask
 * which is in use.
 */
#include "platform/services/Log.h"

#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace fc {

Log::Log(const std::string& name, bool toConsole, bool capture) : capture_(capture) {
    // Loggers are kept out of spdlog's global registry so that scenes never share one.
    if (toConsole) {
        logger_ = std::make_shared<spdlog::logger>(
            name, std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    } else {
        logger_ = std::make_shared<spdlog::logger>(name,
                                                   std::make_shared<spdlog::sinks::null_sink_mt>());
    }
    logger_->set_pattern("[%l] %v");
}

Log::~Log() = default;

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

// The text goes in as a finished message, not a format string, so braces in it are printed as they
// stand. The list is filled whatever the logger's level.
void Log::Write(LogLevel level, const std::string& text) {
    switch (level) {
        case LogLevel::Info: logger_->info(text); break;
        case LogLevel::Warning: logger_->warn(text); break;
        case LogLevel::Error: logger_->error(text); break;
    }
    if (capture_) lines_.push_back({level, text});
}

// With Warning, info lines are dropped while warnings and errors still pass.
void Log::SetConsoleLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info: logger_->set_level(spdlog::level::info); break;
        case LogLevel::Warning: logger_->set_level(spdlog::level::warn); break;
        case LogLevel::Error: logger_->set_level(spdlog::level::err); break;
    }
}

// The level must match exactly: an error line is not found when asking for Warning.
bool Log::Contains(LogLevel level, const std::string& needle) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace fc
