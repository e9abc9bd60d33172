#pragma once
/// The cash-desk scheduler, on the cash-desk group whose children are the desks. Each time the
/// group is activated (every rewarded-ad load) it shows a desk after a wait: 60 s the first time,
/// 180 s after that. Below level 8 the last desk is never chosen and the offer is 100 coins;
/// from level 8 any desk may be chosen and the offer is 350.

#include "core/Economy.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class AdManager;
class Button;
class GameManager;
class GameObject;
class Label;
class UIScript;

class GameReward : public Behaviour {
public:
    /// From this level on every desk may be chosen and the larger reward is offered.
    static constexpr int kBigRewardLevel = economy::kDeskBigRewardLevel;
    /// Coins offered below `kBigRewardLevel`.
    static constexpr int kSmallReward = economy::kDeskReward;
    /// Coins offered from `kBigRewardLevel` on.
    static constexpr int kBigReward = economy::kDeskBigReward;

    /// The cash-desk group: its children are the desks.
    GameObject* earnmoney = nullptr;
    /// Menus: the dim panel behind the popup.
    UIScript* uis = nullptr;

private:
    int active = 1;

public:
    /// Game state: `level`.
    GameManager* gm = nullptr;
    /// Coins offered by the current desk.
    int rewardcoin = 0;
    /// Shows `rewardcoin` in the popup.
    Label* rewardcointext = nullptr;

    /// Schedules the next desk: `active` minutes from now (1 the first time, then 3).
    void OnEnable() override;
    /// Shows a new desk and sets the offer for the level.
    void Kasa();
    /// The ad was watched: closes the popup and every desk, then the group itself.
    void ReklamIzledi();
};

/// Binds the reward popup's watch control to a rewarded ad of kind 1 (extra coins).
void BindWatchControl(Button& watch, AdManager& ad);

}  // namespace fc
