#include "core/SaveData.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>

namespace fc {

namespace {

// The writer holds floats as floats, so it prints the short text of the float itself (0.05,
// not 0.05000000074505806). The reader takes numbers as doubles, so a value beyond the float
// range is still a readable number that can be reported, and turns them back into floats
// through their text (FloatOf).
using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, float>;
using ReadJson = nlohmann::json;

using Member = std::variant<int SaveData::*, float SaveData::*, bool SaveData::*>;

struct Field {
    const char* key;
    Member member;
};

// The file's keys, in the file's order.
const Field kFields[] = {
    {"coin", &SaveData::coin},
    {"level", &SaveData::level},
    {"positionX", &SaveData::positionX},
    {"positionY", &SaveData::positionY},
    {"positionZ", &SaveData::positionZ},
    {"kareposy", &SaveData::kareposy},
    {"totalreduc", &SaveData::totalreduc},
    {"steptime", &SaveData::steptime},
    {"rotationY", &SaveData::rotationY},
    {"paramiktari1", &SaveData::paramiktari1},
    {"paramiktari2", &SaveData::paramiktari2},
    {"paramiktari3", &SaveData::paramiktari3},
    {"paramiktari4", &SaveData::paramiktari4},
    {"paramiktari5", &SaveData::paramiktari5},
    {"paramiktari6", &SaveData::paramiktari6},
    {"paramiktari7", &SaveData::paramiktari7},
    {"paramiktari8", &SaveData::paramiktari8},
    {"paramiktari9", &SaveData::paramiktari9},
    {"paramiktari10", &SaveData::paramiktari10},
    {"angerparamiktari1", &SaveData::angerparamiktari1},
    {"angerparamiktari2", &SaveData::angerparamiktari2},
    {"angerparamiktari3", &SaveData::angerparamiktari3},
    {"angerparamiktari4", &SaveData::angerparamiktari4},
    {"angerparamiktari5", &SaveData::angerparamiktari5},
    {"angerparamiktari6", &SaveData::angerparamiktari6},
    {"angerparamiktari7", &SaveData::angerparamiktari7},
    {"angerparamiktari8", &SaveData::angerparamiktari8},
    {"angerparamiktari9", &SaveData::angerparamiktari9},
    {"angerparamiktari10", &SaveData::angerparamiktari10},
    {"otoyikadi", &SaveData::otoyikadi},
    {"pompatakti", &SaveData::pompatakti},
    {"angerpara", &SaveData::angerpara},
    {"oyladi", &SaveData::oyladi},
    {"currenttime", &SaveData::currenttime},
};
static_assert(std::size(kFields) == 34);

constexpr int kIndent = 4;

std::string Ignored(const std::string& key, const char* why) {
    return "Kayıt dosyasındaki \"" + key + "\" değeri " + why + ", yok sayıldı.";
}

std::string Corrected(const std::string& key, long long was, int now) {
    return "Kayıt dosyasındaki \"" + key + "\" değeri (" + std::to_string(was) + ") geçersiz, " +
           std::to_string(now) + " kullanıldı.";
}

// The float a number of the file stands for. Going through the shortest text of the double
// rounds the written decimal to float once; a plain cast would round twice and miss a few
// floats (7.038531e-26 among them). Nothing when it is beyond the float range.
std::optional<float> FloatOf(double value) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    float f = 0.0f;
    const auto read = std::from_chars(text, written.ptr, f);
    if (read.ec != std::errc() || !std::isfinite(f)) return std::nullopt;
    return f;
}

// The whole number a JSON number stands for: an integer, or a float with an integral value
// (1e3, 10.0), as other writers put integers. Values beyond the int64 range come back as the
// nearest bound, which the caller's range check refuses all the same.
std::optional<long long> WholeNumber(const ReadJson& v) {
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (!v.is_number_float()) return std::nullopt;
    const double f = v.get<double>();
    if (!std::isfinite(f) || std::trunc(f) != f) return std::nullopt;
    if (f >= 9.2e18) return LLONG_MAX;
    if (f <= -9.2e18) return LLONG_MIN;
    return static_cast<long long>(f);
}

// Reads one value into the record; a value it cannot take leaves the field as it is.
void ReadField(const std::string& key, const ReadJson& v, SaveData& d, Member member,
               std::vector<std::string>& warnings) {
    if (auto* m = std::get_if<int SaveData::*>(&member)) {
        const std::optional<long long> whole = WholeNumber(v);
        if (!whole) return warnings.push_back(Ignored(key, "tam sayı değil"));
        if (*whole < INT_MIN || *whole > INT_MAX)
            return warnings.push_back(Ignored(key, "sınır dışında"));
        d.*(*m) = static_cast<int>(*whole);
    } else if (auto* f = std::get_if<float SaveData::*>(&member)) {
        if (!v.is_number()) return warnings.push_back(Ignored(key, "sayı değil"));
        const std::optional<float> value = FloatOf(v.get<double>());
        if (!value) return warnings.push_back(Ignored(key, "sonlu bir sayı değil"));
        d.*(*f) = *value;
    } else {
        if (!v.is_boolean()) return warnings.push_back(Ignored(key, "true ya da false değil"));
        d.*std::get<bool SaveData::*>(member) = v.get<bool>();
    }
}

void Clamp(const std::string& key, int& value, int lo, int hi, std::vector<std::string>& warnings) {
    if (value >= lo && value <= hi) return;
    const int was = value;
    value = value < lo ? lo : hi;
    warnings.push_back(Corrected(key, was, value));
}

void ClampFloat(const std::string& key, float& value, float lo, float hi,
                std::vector<std::string>& warnings) {
    if (value >= lo && value <= hi) return;
    const float was = value;
    value = value < lo ? lo : hi;
    warnings.push_back("Kayıt dosyasındaki \"" + key + "\" değeri (" + std::to_string(was) +
                       ") geçersiz, " + std::to_string(value) + " kullanıldı.");
}

// Hand-edited or damaged values must not give a state that the game's own rules never reach:
// millions of piles, a level past the zones, more angry payments than payments at a spot, a
// balance or fund out of range (one at the int limit overflows at the next credit), a
// countdown that never ends.
void ClampRanges(SaveData& d, std::vector<std::string>& warnings) {
    Clamp("coin", d.coin, 0, kMaxBalance, warnings);
    Clamp("level", d.level, 0, kMaxLevel, warnings);
    Clamp("totalreduc", d.totalreduc, 0, INT_MAX, warnings);
    for (int i = 0; i <= kSavedSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        int& units = d.*kParamiktariFields[i];
        Clamp("paramiktari" + n, units, 0, kMaxWaitingUnits, warnings);
        Clamp("angerparamiktari" + n, d.*kAngerparamiktariFields[i], 0, units, warnings);
    }
    Clamp("angerpara", d.angerpara, 0, kMaxFund, warnings);
    // Below zero is the game's own (the last countdown step may overshoot); it restarts.
    ClampFloat("currenttime", d.currenttime, -FLT_MAX, kMaxCountdown, warnings);
}

}  // namespace

std::string ToJson(const SaveData& data) {
    SaveJson j = SaveJson::object();
    for (const Field& field : kFields)
        std::visit([&](auto member) { j[field.key] = data.*member; }, field.member);
    return j.dump(kIndent) + "\n";
}

SaveDataReading ParseSaveData(const std::string& text) {
    SaveDataReading reading;
    const ReadJson j = ReadJson::parse(text, nullptr, false);
    if (j.is_discarded()) {
        reading.error = "geçerli bir JSON metni değil";
        return reading;
    }
    if (!j.is_object()) {
        reading.error = "bir JSON nesnesi değil";
        return reading;
    }
    SaveData d;
    for (const Field& field : kFields) {
        const auto it = j.find(field.key);
        if (it != j.end()) ReadField(field.key, *it, d, field.member, reading.warnings);
    }
    ClampRanges(d, reading.warnings);
    reading.data = d;
    return reading;
}

}  // namespace fc
