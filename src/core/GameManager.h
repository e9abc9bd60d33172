#pragma once
/// The station's economy and progress: coin balance, penalty fund, level, first-time flags and
/// the countdown that gates the penalty fund; also the camera fly-over to the next zone.
///
/// Its object's children are the expansion zones in opening order (child i is zone i).

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"

namespace fc {

class AdManager;
class BenzinlikAc;
class Button;
class GameObject;
class Image;
class Label;
class LanguageManager;
class PlayerController;

/// `amount` added to a coin count, held at the int limits instead of wrapping round (a balance
/// restored near the limit, or a fund that grows uncapped offline).
int AddCoins(int count, int amount);

class GameManager : public Behaviour {
public:
    /// Shows the coin balance.
    Label* cointext = nullptr;
    /// Shows the penalty fund; its grandparent is the penalty-fund panel.
    Label* angertext = nullptr;
    /// The attendant: its camera flag.
    PlayerController* playerController = nullptr;
    /// The attendant's camera holder (its child 1), where the rig returns after a fly-over.
    GameObject* cameraHolder = nullptr;
    /// Zones opened so far, which is also the index of the next zone to open.
    int level = 0;

private:
    int _coin = 0;

public:
    /// The camera rig moved by the fly-over.
    GameObject* cameraa = nullptr;
    /// Seconds an electric charge takes.
    float elektriklisure = 60.0f;
    /// The first wash is done.
    bool otoyikadi = false;
    /// The attendant has taken a fuel nozzle once.
    bool pompatakti = false;
    /// The rate popup has been shown.
    bool oyladi = false;
    /// The pump tutorial arrow.
    GameObject* arrow = nullptr;
    /// The penalty-fund popup panel, scaled between 0 and 1.
    GameObject* fon = nullptr;
    /// Length of the countdown in seconds.
    float countdownTime = 180.0f;
    /// Seconds left on the countdown.
    float currentTime = 0.0f;
    /// Shows the countdown; its parent carries the countdown button.
    Label* timerText = nullptr;
    /// The camera rig's local position, remembered while the fly-over is away.
    Vec3 camlocalpos{0.0f};

private:
    float moveDistance = 1.0f;
    float moveDuration = 1.0f;
    float rotationSpeed = 90.0f;
    int _angercoin = 0;

public:
    /// Ads: network check and the rewarded ad.
    AdManager* ad = nullptr;
    /// The amount line of the penalty-fund popup.
    Label* kazananger = nullptr;
    /// Language texts (the word for collecting).
    LanguageManager* lm = nullptr;

    /// The coin balance.
    int Coin() const { return _coin; }
    /// Sets the balance; reveals the next zone (with a fly-over) when it is still hidden.
    void Coin(int v);
    /// The penalty fund.
    int Angerpara() const { return _angercoin; }
    /// Sets the fund; while online, shows or hides its panel and caps it at 200.
    void Angerpara(int v);

    /// Re-opens the zones already bought.
    void LoadLevel();
    /// Flies the camera rig to the next zone and back.
    void CamLook();
    /// Hands the camera rig back to the attendant.
    void CamSerbest();
    /// Starts the endless bob and spin of the tutorial arrow.
    void AnimateArrow();
    /// Opens the penalty-fund popup.
    void OnClick_Punish();
    /// Closes the penalty-fund popup.
    void OnClick_Close();
    /// Adds 100 coins.
    void OnClick_100();
    /// (Re)starts the countdown from `currentTime` (from `countdownTime` when none is left).
    void StartTimer();
    /// Writes the countdown label.
    void UpdateTimerUI();
    /// Ends the countdown: the fund may be collected.
    void TimerFinished();

    /// Number of expansion zones (children of this object).
    int zoneCount() const;
    /// The zone at `index`, or nullptr when there is none.
    GameObject* zone(int index) const;
    /// The expansion behaviour of zone `index`, or nullptr.
    BenzinlikAc* zoneAc(int index) const;
    /// Writes the zone's remaining price into its price label.
    void ShowZonePrice(int index) const;

private:
    Routine CountdownRoutine();
    GameObject* AngerPanel() const;
    Button* TimerButton() const;
    Image* DimImage() const;
    // Set for the whole trip of a fly-over, so that a second one does not remember the rig's
    // detached placement as its home position.
    bool camAway_ = false;
};

}  // namespace fc
