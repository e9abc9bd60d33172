/*
 * Turns a RunReport into text, either one summary line for the console or an indented JSON
 * document. Both only read the report; the one figure worked out here beyond a unit change is the
 * simulation speed.
 */
#include "app/RunReport.h"

#include <nlohmann/json.hpp>

#include "fmt/format.h"

namespace fc {

// Time is rounded to one decimal, so 65 seconds prints as t=65.0s; the remaining figures are
// printed as they are.
std::string SummaryLine(const RunReport& r) {
    return fmt::format(
        "t={:.1f}s coin={} fund={} level={} served fuel={} charge={} tyre={} wash={} waiting={}",
        r.simulatedSeconds, r.coin, r.fund, r.level, r.served.fuel, r.served.charge, r.served.tyre,
        r.served.wash, r.carsWaiting);
}

std::string ReportJson(const RunReport& r) {
    // ordered_json keeps keys in the order they are inserted, so the assignments below fix the
    // layout of the report; a plain json object would sort them by name.
    nlohmann::ordered_json j;
    j["seed"] = r.seed;
    j["simulatedSeconds"] = r.simulatedSeconds;
    j["frames"] = r.frames;
    j["level"] = r.level;
    j["coin"] = r.coin;
    j["fund"] = r.fund;
    j["served"] = {{"fuel", r.served.fuel},
                   {"charge", r.served.charge},
                   {"tyre", r.served.tyre},
                   {"wash", r.served.wash}};
    j["workers"] = {{"fuel", r.workers.fuel},
                    {"washConfirm", r.workers.washConfirm},
                    {"washButton", r.workers.washButton},
                    {"slept", r.workers.slept},
                    {"woken", r.workers.woken}};
    j["carsWaiting"] = r.carsWaiting;
    j["longestServiceWait"] = {{"seconds", r.longestServiceWait}, {"at", r.longestServiceWaitAt}};
    j["coinUnits"] = {{"laid", r.unitsLaid}, {"collected", r.unitsCollected}};
    j["coinsCredited"] = {{"balance", r.credited.coin},
                          {"fund", r.credited.fund},
                          {"fundCapped", r.fundCapped},
                          {"inFlight", r.creditsInFlight}};
    j["zonePayments"] = r.zonePayments;
    // Started as an explicit object so that a run without rewards writes {}; a default-constructed
    // value would be written as null. The ad calls, actions and sounds below do the same.
    nlohmann::ordered_json byKind = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : r.rewardsByKind)
        byKind[kind] = count;
    j["rewards"] = {{"balance", r.rewards.coin}, {"fund", r.rewards.fund}, {"byKind", byKind}};
    nlohmann::ordered_json adCalls = nlohmann::ordered_json::object();
    for (const auto& [op, count] : r.adCalls)
        adCalls[op] = count;
    j["adCalls"] = adCalls;
    nlohmann::ordered_json actions = nlohmann::ordered_json::object();
    for (const auto& [name, count] : r.actions)
        actions[name] = count;
    j["actions"] = actions;
    nlohmann::ordered_json sounds = nlohmann::ordered_json::object();
    for (const auto& [name, count] : r.sounds)
        sounds[name] = count;
    j["sounds"] = sounds;
    // An explicit array for the same reason: no violations gives [] rather than null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Violation& v : r.violations)
        list.push_back(
            {{"rule", v.key}, {"time", v.time}, {"count", v.count}, {"message", v.message}});
    j["violations"] = list;
    j["breaches"] = r.breaches;
    // The speed is 0 when no wall time was measured, which avoids a division by zero; 3600
    // simulated seconds in 12 wall seconds give 300. The worst frame is converted from seconds to
    // milliseconds.
    j["wall"] = {
        {"seconds", r.wallSeconds},
        {"worstFrameMs", r.worstFrameSeconds * 1000.0},
        {"simulatedPerWallSecond", r.wallSeconds > 0 ? r.simulatedSeconds / r.wallSeconds : 0.0},
        {"peakMemoryKiB", r.peakMemoryKiB}};
    // Two spaces of indent per level, and a final newline because dump adds none.
    return j.dump(2) + "\n";
}

}  // namespace fc
