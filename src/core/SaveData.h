#pragma once
/// The save file's record and its JSON text: a flat object of 34 keys in a fixed order.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Economy.h"

namespace fc {

/// Waiting coin units (or anger units) a service point may hold after a restore.
inline constexpr int kMaxWaitingUnits = 10000;
/// The highest balance a restore takes: far beyond play, far below the int limit, so credits
/// on top of it cannot overflow.
inline constexpr int kMaxBalance = 1000000000;
/// The penalty fund's ceiling.
inline constexpr int kMaxFund = economy::kFundCap;
/// Seconds of a full penalty-fund countdown.
inline constexpr float kMaxCountdown = 180.0f;
/// The highest level: every zone open.
inline constexpr int kMaxLevel = 13;
/// Service slots whose counters are saved (the car wash comes after them).
inline constexpr int kSavedSlots = 9;

/// One save: what the file holds, field for field, in the file's order.
struct SaveData {
    /// Coin balance.
    int coin = 0;
    /// Zones opened.
    int level = 0;
    /// Attendant's world position, x.
    float positionX = 0.0f;
    /// Attendant's world position, y.
    float positionY = 0.0f;
    /// Attendant's world position, z.
    float positionZ = 0.0f;
    /// Local y of the progress square of the zone being bought.
    float kareposy = 0.0f;
    /// Price still to pay on the zone being bought.
    int totalreduc = 0;
    /// That zone's time since its last payment step.
    float steptime = 0.0f;
    /// Heading of the attendant's body, degrees.
    float rotationY = 0.0f;
    /// Coin units waiting at slot 0.
    int paramiktari1 = 0;
    /// Coin units waiting at slot 1.
    int paramiktari2 = 0;
    /// Coin units waiting at slot 2.
    int paramiktari3 = 0;
    /// Coin units waiting at slot 3.
    int paramiktari4 = 0;
    /// Coin units waiting at slot 4.
    int paramiktari5 = 0;
    /// Coin units waiting at slot 5.
    int paramiktari6 = 0;
    /// Coin units waiting at slot 6.
    int paramiktari7 = 0;
    /// Coin units waiting at slot 7.
    int paramiktari8 = 0;
    /// Coin units waiting at slot 8.
    int paramiktari9 = 0;
    /// Coin units waiting at the car wash.
    int paramiktari10 = 0;
    /// Anger units waiting at slot 0.
    int angerparamiktari1 = 0;
    /// Anger units waiting at slot 1.
    int angerparamiktari2 = 0;
    /// Anger units waiting at slot 2.
    int angerparamiktari3 = 0;
    /// Anger units waiting at slot 3.
    int angerparamiktari4 = 0;
    /// Anger units waiting at slot 4.
    int angerparamiktari5 = 0;
    /// Anger units waiting at slot 5.
    int angerparamiktari6 = 0;
    /// Anger units waiting at slot 6.
    int angerparamiktari7 = 0;
    /// Anger units waiting at slot 7.
    int angerparamiktari8 = 0;
    /// Anger units waiting at slot 8.
    int angerparamiktari9 = 0;
    /// Anger units waiting at the car wash.
    int angerparamiktari10 = 0;
    /// The first wash is done.
    bool otoyikadi = false;
    /// A fuel nozzle has been taken once.
    bool pompatakti = false;
    /// Penalty fund.
    int angerpara = 0;
    /// The rate popup has been shown.
    bool oyladi = false;
    /// Seconds left on the penalty-fund countdown.
    float currenttime = 0.0f;
};

/// Coin-unit counters of slots 0 to 8, then the car wash.
inline constexpr std::array<int SaveData::*, kSavedSlots + 1> kParamiktariFields = {
    &SaveData::paramiktari1, &SaveData::paramiktari2, &SaveData::paramiktari3,
    &SaveData::paramiktari4, &SaveData::paramiktari5, &SaveData::paramiktari6,
    &SaveData::paramiktari7, &SaveData::paramiktari8, &SaveData::paramiktari9,
    &SaveData::paramiktari10};
/// Anger-unit counters of slots 0 to 8, then the car wash.
inline constexpr std::array<int SaveData::*, kSavedSlots + 1> kAngerparamiktariFields = {
    &SaveData::angerparamiktari1, &SaveData::angerparamiktari2, &SaveData::angerparamiktari3,
    &SaveData::angerparamiktari4, &SaveData::angerparamiktari5, &SaveData::angerparamiktari6,
    &SaveData::angerparamiktari7, &SaveData::angerparamiktari8, &SaveData::angerparamiktari9,
    &SaveData::angerparamiktari10};

/// The record as pretty-printed JSON (one key per line); floats read back to the same values.
std::string ToJson(const SaveData& data);

/// Outcome of reading a save file's text.
struct SaveDataReading {
    /// The record, or nullopt when the text is not a JSON object.
    std::optional<SaveData> data;
    /// Why the text could not be read.
    std::string error;
    /// Values that were ignored or corrected, one line each.
    std::vector<std::string> warnings;
};

/// Parses a save file. A key that is missing, of the wrong type or not a finite number leaves
/// its field at 0 or false (an integer key takes a float with an integral value). Values are
/// then kept to what the game can reach, each correction with a warning: the balance within 0
/// and kMaxBalance, the level within 0 and kMaxLevel, counters within 0 and kMaxWaitingUnits
/// with no more anger units than units, the fund within 0 and kMaxFund, the zone's remaining
/// price at 0 or more and the countdown at most kMaxCountdown.
SaveDataReading ParseSaveData(const std::string& text);

}  // namespace fc
