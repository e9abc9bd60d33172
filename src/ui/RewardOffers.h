#pragma once
/// The VIP-time and fast-charge offers. Each has a button on the heads-up display, shown only
/// while a rewarded ad can be shown and the reward is not running already (fast charging also
/// needs an open charger); pressing it opens the offer's popup behind the dim panel, whose watch
/// control plays the ad for reward kind 2 or 3 and whose body closes it.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace fc {

class AdManager;
class CarSpawner;
class GameManager;
class GameObject;
class UIScript;
class benzin;

class RewardOffers : public Behaviour {
public:
    /// Reward kinds of the two offers.
    static constexpr int kVipReward = 2;
    static constexpr int kFastChargeReward = 3;

    /// Ads: whether a rewarded ad is ready, and showing it.
    AdManager* ad = nullptr;
    /// The customer spawner: VIP time running.
    CarSpawner* spawner = nullptr;
    /// Game state: the charge time (fast charging running).
    GameManager* gm = nullptr;
    /// The chargers; fast charging is offered once one is open.
    std::vector<benzin*> chargers;
    /// Menus: the dim panel.
    UIScript* uis = nullptr;
    /// The heads-up buttons and their popups (scaled 0 closed, 1 open).
    GameObject* vipButton = nullptr;
    GameObject* vipPopup = nullptr;
    GameObject* fastButton = nullptr;
    GameObject* fastPopup = nullptr;

    /// Shows or hides the two buttons as the offers become possible.
    void Update(float dt) override;
    /// Opens a popup (the button was pressed).
    void Open(GameObject* popup);
    /// Closes a popup.
    void Close(GameObject* popup);
    /// A press beside the popups (on the dim panel, which hides itself): closes an open one.
    void CloseOpen();
    /// The watch control of a popup: closes it and plays the ad for `kind`.
    void Watch(GameObject* popup, int kind);

    /// True while the VIP offer may be made.
    bool VipOffered() const;
    /// True while the fast-charge offer may be made.
    bool FastChargeOffered() const;

private:
    bool AdReady() const;
    bool AnyChargerOpen() const;
    bool Opened(const GameObject* popup) const;
};

}  // namespace fc
