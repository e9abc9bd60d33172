#pragma once
/// A small checked reader over a JSON document: every getter names the place it reads (for
/// example "slots[3].girisyeri.position") and the first problem found is kept as the error, so a
/// malformed station file is reported once and clearly instead of crashing the builder.

#include <nlohmann/json.hpp>

#include <string>

#include "platform/base/Math.h"

namespace fc {

class StationJson {
public:
    /// A reader at `value`, whose place in the document is `path`; errors go to `error`.
    StationJson(const nlohmann::json& value, std::string path, std::string& error);

    /// True while no error has been recorded.
    bool ok() const { return error_.empty(); }
    /// The place this reader stands at.
    const std::string& path() const { return path_; }
    /// True when this is an object holding `key`.
    bool Has(const std::string& key) const;
    /// Reader of a member; a missing member is an error.
    StationJson operator[](const std::string& key) const;
    /// Reader of an array element.
    StationJson At(size_t index) const;
    /// Number of elements of an array (0 and an error when it is not one).
    size_t ArraySize() const;

    /// Typed values; on a type error the fallback is returned and the error recorded.
    float Float(float fallback = 0.0f) const;
    int Int(int fallback = 0) const;
    bool Bool(bool fallback = false) const;
    std::string String(const std::string& fallback = {}) const;
    Vec3 Vector3(const Vec3& fallback = Vec3(0.0f)) const;
    Vec2 Vector2(const Vec2& fallback = Vec2(0.0f)) const;

    /// Member helpers: the member's value, or `fallback` when the member is absent.
    float Float(const std::string& key, float fallback) const;
    int Int(const std::string& key, int fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    Vec3 Vector3(const std::string& key, const Vec3& fallback) const;

    /// Records an error at this place (the first one wins).
    void Fail(const std::string& what) const;

private:
    StationJson(const nlohmann::json* value, std::string path, std::string& error);
    const nlohmann::json* value_;
    std::string path_;
    std::string& error_;
};

}  // namespace fc
