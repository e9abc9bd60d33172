// libFuzzer target of the save reader. Besides crashes and sanitizer reports it stops on any
// record that breaks the rules a restore relies on, and on one that does not survive being
// written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/SaveData.h"

namespace {

bool WithinRules(const fc::SaveData& d) {
    if (d.coin < 0 || d.coin > fc::kMaxBalance) return false;
    if (d.level < 0 || d.level > fc::kMaxLevel) return false;
    if (d.angerpara < 0 || d.angerpara > fc::kMaxFund) return false;
    if (d.totalreduc < 0 || !(d.currenttime <= fc::kMaxCountdown)) return false;
    for (size_t i = 0; i < fc::kParamiktariFields.size(); ++i) {
        const int units = d.*fc::kParamiktariFields[i];
        const int anger = d.*fc::kAngerparamiktariFields[i];
        if (units < 0 || units > fc::kMaxWaitingUnits || anger < 0 || anger > units) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const fc::SaveDataReading reading = fc::ParseSaveData(text);
    if (!reading.data) return 0;
    if (!WithinRules(*reading.data)) __builtin_trap();
    const std::string written = fc::ToJson(*reading.data);
    const fc::SaveDataReading again = fc::ParseSaveData(written);
    if (!again.data || !again.warnings.empty() || fc::ToJson(*again.data) != written)
        __builtin_trap();
    return 0;
}
