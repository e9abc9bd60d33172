#pragma once
/// The save file: writes the progress to one JSON file and restores it at start.
///
/// A save writes a temporary file and swaps it in with one rename, so the live file is always
/// whole. A live file that cannot be read is kept aside (never overwritten by the next save)
/// and the game starts as on a first start; one read with values dropped or corrected is
/// copied aside before the next save replaces it.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class GameManager;
class GameObject;
class PlayerController;
class Storage;
class Wash;
class benzin;
struct SaveData;

class LocalSaveManager : public Behaviour {
private:
    std::string saveFilePath;

public:
    /// The attendant.
    PlayerController* playerController = nullptr;
    /// Game state.
    GameManager* gameManager = nullptr;
    /// The service slots in their fixed order; entries 0 to 8 are saved.
    std::vector<fc::benzin*> benzin;
    /// The car wash.
    Wash* wash = nullptr;

    /// Fixes the save file's path.
    void OnLoad() override;
    /// Writes the save file.
    void SavePlayerData(int coinAmount, int mevcutlevel, const Vec3& playerPosition);
    /// Restores from the save file, or sets up a first start when there is none.
    void LoadPlayerData();
    /// Lays again the coin piles that the slots' and the wash's counters count.
    void Money();

private:
    Storage* storage() const;
    SaveData Collect(int coinAmount, int mevcutlevel, const Vec3& playerPosition) const;
    // Both return whether a value had to be corrected on the way in.
    bool Restore(const SaveData& d);
    bool RestoreZone(const SaveData& d);
    void RestoreCounters(const SaveData& d);
    void FirstStart();
    bool KeepUnreadable(const std::string& reason);
    void KeepCopy(const std::string& text);
    std::optional<std::string> FreeAsideName() const;
    fc::benzin* slot(int index) const;
    // An unreadable save that could not be moved aside: saves leave it alone until it can be.
    bool unreadableInPlace_ = false;
    std::string unreadableReason_;
};

}  // namespace fc
