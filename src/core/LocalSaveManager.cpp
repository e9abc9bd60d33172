/*
 * Turns the running game's progress into JSON text and puts it back at start. Saving gathers the
 * state into one SaveData, writes it under a temporary name and then swaps that onto the live
 * name; loading parses the live file and hands its values to the game state, the zone being
 * bought, the slots, the wash and the attendant. Collect and Restore mirror each other, so a field
 * added to one needs its counterpart in the other. The two directions also share a flag: when
 * loading could not move an unreadable file aside, saving must retry that move before it may
 * write.
 */
#include "core/LocalSaveManager.h"

#include <algorithm>
#include <optional>

#include "cars/BenzinlikAc.h"
#include "core/CoinPilePrefab.h"
#include "core/Economy.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "core/SaveData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/Storage.h"
#include "service/Wash.h"
#include "service/benzin.h"

namespace fc {

namespace {
const std::string kSaveName = "saveData.json";
const std::string kTempName = "tempSaveData.json";
const std::string kAsideName = "saveData.json.corrupt";
const std::string kSavedLine = "Oyuncu verisi güvenli bir şekilde kaydedildi: ";
const std::string kFailedLine = "Kayıt işlemi sırasında bir hata oluştu: ";
constexpr int kFirstStartCoins = economy::kFirstStartCoins;
constexpr int kMaxKeptCopies = 1000;
const std::string kNoFreeName = "no free name beside the save file";
// With every zone open there is no zone being bought; zone 0 stands in for it in the file.
constexpr int kLastZone = kMaxLevel - 1;
// The progress square keeps its x and z; only its height is saved.
constexpr float kSquareX = -0.2f;
constexpr float kSquareZ = 0.2f;
// The attendant's child 0 carries the heading, while the position belongs to the attendant's own
// object; saving and restoring both follow this split.
constexpr int kBodyChild = 0;
}  // namespace

Storage* LocalSaveManager::storage() const {
    return scene().services().storage;
}

// The list may be shorter than the number of saved slots; a missing entry gives nullptr, which
// callers test for.
fc::benzin* LocalSaveManager::slot(int index) const {
    return index < static_cast<int>(benzin.size()) ? benzin[static_cast<size_t>(index)] : nullptr;
}

// The full path serves only the log line after a save; the storage calls take the bare file name.
void LocalSaveManager::OnLoad() {
    if (Storage* s = storage()) saveFilePath = s->PathOf(kSaveName);
}

// An object that is not wired leaves its fields at SaveData's defaults, so a partly wired scene
// still yields a complete record.
SaveData LocalSaveManager::Collect(int coinAmount, int mevcutlevel,
                                   const Vec3& playerPosition) const {
    SaveData d;
    d.coin = coinAmount;
    d.level = mevcutlevel;
    d.positionX = playerPosition.x;
    d.positionY = playerPosition.y;
    d.positionZ = playerPosition.z;
    GameObject* body =
        playerController ? playerController->gameObject()->child(kBodyChild) : nullptr;
    if (body) d.rotationY = body->transform().localEulerAngles().y;
    for (int i = 0; i < kSavedSlots; ++i) {
        if (const fc::benzin* s = slot(i)) {
            d.*kParamiktariFields[i] = s->paramiktari;
            d.*kAngerparamiktariFields[i] = s->angerparamiktari;
        }
    }
    // The wash shares the slots' field tables and takes the entry right after the last slot, at
    // index kSavedSlots. RestoreCounters relies on the same layout.
    if (wash) {
        d.*kParamiktariFields[kSavedSlots] = wash->paramiktari;
        d.*kAngerparamiktariFields[kSavedSlots] = wash->angerparamiktari;
    }
    if (!gameManager) return d;
    d.angerpara = gameManager->Angerpara();
    d.currenttime = gameManager->currentTime;
    d.otoyikadi = gameManager->otoyikadi;
    d.pompatakti = gameManager->pompatakti;
    d.oyladi = gameManager->oyladi;
    // Past the last zone the values written are zone 0's; RestoreZone skips such a level, so they
    // are not applied on load.
    if (const BenzinlikAc* ac = gameManager->zoneAc(mevcutlevel > kLastZone ? 0 : mevcutlevel)) {
        d.steptime = ac->stepTimer;
        d.totalreduc = ac->totalReduction;
        if (ac->sr) d.kareposy = ac->sr->transform().localPosition.y;
    }
    return d;
}

void LocalSaveManager::SavePlayerData(int coinAmount, int mevcutlevel, const Vec3& playerPosition) {
    Log& log = *scene().services().log;
    Storage* s = storage();
    if (!s) {
        log.Error(kFailedLine + "kayıt klasörü yok");
        return;
    }
    // The flag speaks of a file on disk. Once that file is gone there is nothing left to protect,
    // and saving goes on normally.
    if (unreadableInPlace_ && !s->Exists(kSaveName)) unreadableInPlace_ = false;
    // Tries the move again with the reason remembered from loading. If it fails, this save is
    // given up so that the unreadable file stays as it is.
    if (unreadableInPlace_ && !KeepUnreadable(unreadableReason_)) {
        log.Error(kFailedLine + "okunamayan kayıt dosyası kenara alınamadı, üzerine yazılmadı");
        return;
    }
    const std::string text = ToJson(Collect(coinAmount, mevcutlevel, playerPosition));
    // Write flushes the file; Replace and Move sync the folder, so a power cut leaves either the
    // old save or the new one.
    StorageResult result = s->Write(kTempName, text);
    // There is no live file on the very first save or after an unreadable one was moved aside;
    // then the temporary file is moved into place instead of replacing one.
    if (result.ok)
        result =
            s->Exists(kSaveName) ? s->Replace(kTempName, kSaveName) : s->Move(kTempName, kSaveName);
    if (result.ok)
        log.Info(kSavedLine + saveFilePath);
    else
        log.Error(kFailedLine + result.message);
    // A successful swap uses up the temporary name, so this clears up after a failed write or
    // swap.
    if (s->Exists(kTempName)) s->Delete(kTempName);
}

void LocalSaveManager::LoadPlayerData() {
    Storage* s = storage();
    if (!s || !gameManager) return;
    if (!s->Exists(kSaveName)) {
        FirstStart();
        return;
    }
    std::string error;
    const std::optional<std::string> text = s->Read(kSaveName, &error);
    SaveDataReading reading;
    if (text) reading = ParseSaveData(*text);
    // No data means either that reading failed or that the text did not parse; whether there is
    // text decides which error is reported.
    if (!reading.data) {
        KeepUnreadable(text ? reading.error : error);
        FirstStart();
        return;
    }
    for (const std::string& warning : reading.warnings)
        scene().services().log->Warning(warning);
    const bool zoneCorrected = Restore(*reading.data);
    if (!reading.warnings.empty() || zoneCorrected) KeepCopy(*text);
}

std::optional<std::string> LocalSaveManager::FreeAsideName() const {
    // Earlier kept copies stay: the first free name of saveData.json.corrupt, ...corrupt1, ...
    // A folder that cannot be looked into shows every name as taken: the search is bounded.
    for (int n = 0; n < kMaxKeptCopies; ++n) {
        const std::string aside = n == 0 ? kAsideName : kAsideName + std::to_string(n);
        if (!storage()->Exists(aside)) return aside;
    }
    // The last name tried ends in 999. Both callers turn an empty result into a failed
    // StorageResult, so it is logged like any other storage error.
    return std::nullopt;
}

void LocalSaveManager::KeepCopy(const std::string& text) {
    // The next save writes what was taken; the file as it was must survive that.
    Storage* s = storage();
    Log& log = *scene().services().log;
    const std::optional<std::string> aside = FreeAsideName();
    const StorageResult kept = aside ? s->Write(*aside, text) : StorageResult::Fail(kNoFreeName);
    if (kept.ok)
        log.Warning("Kayıt dosyasının bazı değerleri alınmadı; dosyanın kopyası kenara alındı: " +
                    s->PathOf(*aside));
    else
        log.Error("Kayıt dosyasının bazı değerleri alınmadı; kopyası kenara alınamadı: " +
                  kept.message);
}

bool LocalSaveManager::KeepUnreadable(const std::string& reason) {
    Storage* s = storage();
    Log& log = *scene().services().log;
    const std::optional<std::string> aside = FreeAsideName();
    const StorageResult moved =
        aside ? s->Move(kSaveName, *aside) : StorageResult::Fail(kNoFreeName);
    // Set on failure and cleared on success, so a later save that manages the move also lifts the
    // block.
    unreadableInPlace_ = !moved.ok;
    unreadableReason_ = reason;
    if (moved.ok)
        log.Error("Kayıt dosyası okunamadı (" + reason + "), kenara alındı: " + s->PathOf(*aside));
    else
        log.Error("Kayıt dosyası okunamadı (" + reason + ") ve kenara alınamadı: " + moved.message);
    return moved.ok;
}

// Relies on LoadPlayerData having checked the game manager.
void LocalSaveManager::FirstStart() {
    gameManager->Coin(kFirstStartCoins);
    if (gameManager->level <= kLastZone) gameManager->ShowZonePrice(gameManager->level);
    // The countdown runs from the first start too, or the fund could not be collected before
    // the first restart.
    gameManager->StartTimer();
}

bool LocalSaveManager::Restore(const SaveData& d) {
    GameManager& gm = *gameManager;
    // The level goes first because setting the coins can reveal the next zone, and the level is
    // that zone's index.
    gm.level = d.level;
    gm.Coin(d.coin);
    const bool zoneCorrected = RestoreZone(d);
    RestoreCounters(d);
    // StartTimer counts on from this value, so it must be set before the call; with 0 left the
    // countdown starts again at its full length.
    gm.currentTime = d.currenttime;
    gm.StartTimer();
    gm.otoyikadi = d.otoyikadi;
    gm.pompatakti = d.pompatakti;
    gm.oyladi = d.oyladi;
    gm.LoadLevel();
    // Lays piles from the slots' and wash's counters, so it has to follow RestoreCounters.
    Money();
    gm.Angerpara(d.angerpara);
    if (!playerController) return zoneCorrected;
    if (GameObject* body = playerController->gameObject()->child(kBodyChild))
        body->transform().SetLocalEulerAngles(Vec3(0.0f, d.rotationY, 0.0f));
    playerController->PlaceBody(Vec3(d.positionX, d.positionY, d.positionZ));
    return zoneCorrected;
}

bool LocalSaveManager::RestoreZone(const SaveData& d) {
    if (d.level > kLastZone) return false;
    BenzinlikAc* ac = gameManager->zoneAc(d.level);
    if (!ac) return false;
    if (ac->sr) ac->sr->transform().localPosition = Vec3(kSquareX, d.kareposy, kSquareZ);
    // The scene's price is the most a zone can still ask.
    const bool corrected = d.totalreduc > ac->totalReduction;
    if (corrected)
        scene().services().log->Warning(
            "Kayıt dosyasındaki \"totalreduc\" değeri (" + std::to_string(d.totalreduc) +
            ") bölgenin fiyatından büyük, " + std::to_string(ac->totalReduction) + " kullanıldı.");
    else
        ac->totalReduction = d.totalreduc;
    ac->stepTimer = d.steptime;
    // Comes after the price is settled, since the label shows the remaining price.
    gameManager->ShowZonePrice(d.level);
    return corrected;
}

void LocalSaveManager::RestoreCounters(const SaveData& d) {
    for (int i = 0; i < kSavedSlots; ++i) {
        if (fc::benzin* s = slot(i)) {
            s->paramiktari = d.*kParamiktariFields[i];
            s->angerparamiktari = d.*kAngerparamiktariFields[i];
        }
    }
    if (wash) {
        wash->paramiktari = d.*kParamiktariFields[kSavedSlots];
        wash->angerparamiktari = d.*kAngerparamiktariFields[kSavedSlots];
    }
}

void LocalSaveManager::Money() {
    if (!playerController) return;
    auto lay = [this](GameObject* spot, int piles) {
        if (!spot) return;
        // The index p is the pile's height in the stack, from the bottom up. CoinGeldi ignores
        // indices from kMaxVisiblePiles on, so the cap only spares useless calls; the counters
        // themselves stay unchanged.
        for (int p = 0; p < std::min(piles, kMaxVisiblePiles); ++p)
            playerController->CoinGeldi(spot->transform().position(), p);
    };
    for (int i = 0; i < kSavedSlots; ++i)
        if (const fc::benzin* s = slot(i)) lay(s->coinalma, s->paramiktari);
    if (wash) lay(wash->coinalma, wash->paramiktari);
}

}  // namespace fc
