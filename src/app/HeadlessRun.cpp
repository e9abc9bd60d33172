/*
 * Drives one HeadlessSession from start to exit code: check the data folder, start, play, go to
 * the background, then report. The summary goes to standard output, and progress, violations and
 * errors go to standard error.
 */
#include "app/HeadlessRun.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "app/DataFolder.h"
#include "app/HeadlessSession.h"
#include "app/RunReport.h"

namespace fc {

namespace {

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the stream state
    // tested next. A failed open also ends up as false.
    out.close();
    return static_cast<bool>(out);
}

void PrintViolations(const RunReport& r) {
    for (const Violation& v : r.violations)
        std::fprintf(stderr, "forecourt: violation at %.1f s (%ld x): %s\n", v.time, v.count,
                     v.message.c_str());
    // Breaches can be counted without a listed violation; the total is printed then, so the
    // failing exit code has an explanation.
    const long shown = static_cast<long>(r.violations.size());
    if (r.breaches > 0 && shown == 0)
        std::fprintf(stderr, "forecourt: %ld invariant breaches\n", r.breaches);
}

}  // namespace

int RunHeadless(const AppOptions& options) {
    AppOptions opt = options;
    if (opt.dataDir.empty()) opt.dataDir = DefaultDataFolder();
    opt.consoleWarnings = true;
    HeadlessSession session(opt);
    // A run that cannot keep its save must not look like one that did.
    if (const auto problem = session.platform().storage.Unusable()) {
        std::fprintf(stderr, "forecourt: %s\n", UnsavableMessage(opt.dataDir, *problem).c_str());
        return kExitDataFolder;
    }
    std::string error;
    if (!session.Start(&error)) {
        std::fprintf(stderr, "forecourt: the station could not be built: %s\n", error.c_str());
        return 1;
    }
    auto progress = [](const RunReport& r) {
        std::fprintf(stderr, "%s\n", SummaryLine(r).c_str());
    };
    if (opt.autopilot)
        session.Run(opt.seconds, progress);
    else
        session.Run(opt.seconds);
    session.Background();
    const RunReport report = session.Report();
    std::printf("%s\n", SummaryLine(report).c_str());
    // Flushed so that the summary comes before the violations when both streams share one
    // destination.
    std::fflush(stdout);
    PrintViolations(report);
    int code = report.breaches == 0 ? 0 : 1;
    if (!opt.report.empty() && !WriteText(opt.report, ReportJson(report))) {
        std::fprintf(stderr, "forecourt: cannot write the report to %s\n", opt.report.c_str());
        code = 1;
    }
    return code;
}

}  // namespace fc
