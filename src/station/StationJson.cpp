/*
 * Reads values out of a parsed JSON document through small readers, each holding a pointer to a
 * value, its path text and a reference to a shared error string. Readers derived with operator[]
 * or At pass that reference on, so a whole chain of reads reports to one place and the caller can
 * check once at the end. A bad step yields a reader on a null value instead of stopping. Neither
 * the document nor the error string is copied, so both must outlive the readers.
 */
#include "station/StationJson.h"

#include <cmath>

namespace fc {

namespace {

// Target for readers whose value is absent or of the wrong kind. It is static because readers keep
// its address after the call returns.
const nlohmann::json& Null() {
    static const nlohmann::json kNull;
    return kNull;
}

const char* TypeName(const nlohmann::json* v) {
    return v ? v->type_name() : "nothing";
}

}  // namespace

StationJson::StationJson(const nlohmann::json& value, std::string path, std::string& error)
    : StationJson(&value, std::move(path), error) {}

StationJson::StationJson(const nlohmann::json* value, std::string path, std::string& error)
    : value_(value), path_(std::move(path)), error_(error) {}

// Keeping the first message matters because one bad parent makes the chained reads below it fail
// too, and those would otherwise hide the cause.
void StationJson::Fail(const std::string& what) const {
    if (error_.empty()) error_ = (path_.empty() ? std::string("document") : path_) + ": " + what;
}

bool StationJson::Has(const std::string& key) const {
    return value_ && value_->is_object() && value_->contains(key);
}

StationJson StationJson::operator[](const std::string& key) const {
    // The path grows as reads descend: key "size" under "slots[3].volume" gives
    // "slots[3].volume.size", while a key at the root stands alone.
    const std::string sub = path_.empty() ? key : path_ + "." + key;
    if (!value_ || !value_->is_object()) {
        Fail(std::string("expected an object, found ") + TypeName(value_));
        return StationJson(&Null(), sub, error_);
    }
    auto it = value_->find(key);
    if (it == value_->end()) {
        StationJson missing(&Null(), sub, error_);
        // Called on the new reader, not on this one, so that the message names the absent member
        // and not its parent.
        missing.Fail("missing");
        return missing;
    }
    return StationJson(&*it, sub, error_);
}

StationJson StationJson::At(size_t index) const {
    const std::string sub = path_ + "[" + std::to_string(index) + "]";
    if (!value_ || !value_->is_array() || index >= value_->size()) {
        Fail("no element " + std::to_string(index));
        return StationJson(&Null(), sub, error_);
    }
    return StationJson(&(*value_)[index], sub, error_);
}

size_t StationJson::ArraySize() const {
    if (!value_ || !value_->is_array()) {
        Fail(std::string("expected an array, found ") + TypeName(value_));
        return 0;
    }
    return value_->size();
}

float StationJson::Float(float fallback) const {
    if (!value_ || !value_->is_number()) {
        Fail(std::string("expected a number, found ") + TypeName(value_));
        return fallback;
    }
    const double d = value_->get<double>();
    if (!std::isfinite(d)) {
        Fail("expected a finite number");
        return fallback;
    }
    return static_cast<float>(d);
}

int StationJson::Int(int fallback) const {
    if (!value_ || !value_->is_number_integer()) {
        Fail(std::string("expected a whole number, found ") + TypeName(value_));
        return fallback;
    }
    const auto v = value_->get<long long>();
    // Checked while still a long long: 3000000000 would not fit a 32-bit int after the cast.
    if (v < -1000000000LL || v > 1000000000LL) {
        Fail("whole number out of range");
        return fallback;
    }
    return static_cast<int>(v);
}

bool StationJson::Bool(bool fallback) const {
    if (!value_ || !value_->is_boolean()) {
        Fail(std::string("expected true or false, found ") + TypeName(value_));
        return fallback;
    }
    return value_->get<bool>();
}

std::string StationJson::String(const std::string& fallback) const {
    if (!value_ || !value_->is_string()) {
        Fail(std::string("expected a string, found ") + TypeName(value_));
        return fallback;
    }
    return value_->get<std::string>();
}

Vec3 StationJson::Vector3(const Vec3& fallback) const {
    if (!value_ || !value_->is_array() || value_->size() != 3) {
        Fail("expected an array of 3 numbers");
        return fallback;
    }
    // Going through At lets a bad element be named by its index. It becomes 0 while its neighbours
    // keep their values; the fallback covers only a wrong shape.
    return Vec3(At(0).Float(), At(1).Float(), At(2).Float());
}

Vec2 StationJson::Vector2(const Vec2& fallback) const {
    if (!value_ || !value_->is_array() || value_->size() != 2) {
        Fail("expected an array of 2 numbers");
        return fallback;
    }
    return Vec2(At(0).Float(), At(1).Float());
}

float StationJson::Float(const std::string& key, float fallback) const {
    // Unlike operator[], an absent key records nothing here, but a present value of the wrong type
    // still does.
    return Has(key) ? (*this)[key].Float(fallback) : fallback;
}

int StationJson::Int(const std::string& key, int fallback) const {
    return Has(key) ? (*this)[key].Int(fallback) : fallback;
}

std::string StationJson::String(const std::string& key, const std::string& fallback) const {
    return Has(key) ? (*this)[key].String(fallback) : fallback;
}

Vec3 StationJson::Vector3(const std::string& key, const Vec3& fallback) const {
    return Has(key) ? (*this)[key].Vector3(fallback) : fallback;
}

}  // namespace fc
