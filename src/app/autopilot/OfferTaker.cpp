/*
 * Takes rewarded offers through one state machine shared by the cash desks, the penalty fund and
 * the two timed offers. Step serves a showing ad first, then an open desk, then an offer already
 * begun, then the fund, and last a new offer. Each path presses its way to an ad and notes in
 * promise_ what that ad should pay; Watch later announces the promise to the monitor and closes
 * the ad. When no ad comes, timer_ runs out and the path backs off, the fund and the timed offers
 * with a pause before the next try.
 */
#include "app/autopilot/OfferTaker.h"

#include "app/autopilot/InvariantMonitor.h"
#include "core/GameManager.h"
#include "core/GameReward.h"
#include "core/kasa.h"
#include "platform/scene/GameObject.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PressTarget.h"
#include "station/Station.h"

namespace fc {

namespace {

// The control named `name` that carries a button, at or below `root`.
GameObject* ControlIn(GameObject* root, const std::string& name) {
    // A match without a Button gives null, which Press ignores, so the caller needs no check of
    // its own.
    if (!root) return nullptr;
    GameObject* found = root->name == name ? root : root->FindChild(name);
    return found && found->GetComponent<Button>() ? found : nullptr;
}

// A popup still growing does not count as open, so nothing is pressed on it before it reaches
// `scale`.
bool Open(const GameObject* popup, float scale) {
    return popup && popup->activeInHierarchy() && popup->transform().localScale.x >= scale;
}

}  // namespace

OfferTaker::OfferTaker(Station& station, ScriptedAds& ads, InvariantMonitor& monitor)
    : st_(station), ads_(ads), monitor_(monitor) {}

// A hidden or null control is skipped silently; the caller's timer then ends the attempt. The
// press goes straight to the control, without a screen point.
void OfferTaker::Press(GameObject* control) {
    if (control && control->activeInHierarchy()) DeliverPress(*control);
}

kasa* OfferTaker::OpenDesk() const {
    if (!st_.cashDesks) return nullptr;
    GameObject* group = st_.cashDesks->gameObject();
    if (!group->activeInHierarchy()) return nullptr;
    for (int i = 0; i < group->childCount(); ++i) {
        GameObject* d = group->child(i);
        if (!d->activeInHierarchy()) continue;
        auto* k = d->GetComponent<kasa>();
        // Being stopped on is not enough: the desk's popup must have opened too. The first such
        // desk in child order wins.
        if (k && k->durdu && Open(k->earnmoneyui, kOpenScale)) return k;
    }
    return nullptr;
}

bool OfferTaker::Step(float dt) {
    // The pauses run down before any branch returns, so they also pass during ads and desk offers.
    if (fundWait_ > 0.0f) fundWait_ -= dt;
    if (offerWait_ > 0.0f) offerWait_ -= dt;
    if (ads_.showing()) return Watch(dt);
    if (phase_ == Phase::Watching) phase_ = Phase::None;  // the ad went by itself
    if (kasa* desk = OpenDesk()) return DeskStep(*desk, dt);
    // The desk closed without an ad showing. A leftover promise_ does no harm, as Watch clears it
    // unless the phase is a tapped one.
    if (phase_ == Phase::DeskTapped) phase_ = Phase::None;
    // Must come before FundStep, whose default case would reset an offer's phase to None and drop
    // it halfway.
    if (phase_ == Phase::OfferOpening || phase_ == Phase::OfferTapped) return OfferStep(dt);
    if (FundStep(dt)) return true;
    return OfferStep(dt);
}

bool OfferTaker::StartOffer() {
    const StationInterface& ui = st_.ui;
    const auto shown = [](const GameObject* b) { return b && b->activeInHierarchy(); };
    GameObject* button = nullptr;
    // Take the two in turn when both show.
    const bool vipFirst = !(lastTimed_ == Promise::Vip && shown(ui.fastChargeButton));
    if (vipFirst && shown(ui.vipButton)) {
        button = ui.vipButton;
        offerPopup_ = ui.vipOffer;
        offerWatch_ = ui.vipWatch ? ui.vipWatch->gameObject() : nullptr;
        offerPromise_ = Promise::Vip;
    } else if (shown(ui.fastChargeButton)) {
        button = ui.fastChargeButton;
        offerPopup_ = ui.fastChargeOffer;
        offerWatch_ = ui.fastChargeWatch ? ui.fastChargeWatch->gameObject() : nullptr;
        offerPromise_ = Promise::FastCharge;
    }
    if (!button) return false;
    Press(button);
    // The popup, its watch button and the promise are kept in members, because the popup opens
    // over later frames and OfferStep needs them then.
    phase_ = Phase::OfferOpening;
    timer_ = 0.0f;
    return true;
}

bool OfferTaker::OfferStep(float dt) {
    switch (phase_) {
        case Phase::None:
            return offerWait_ <= 0.0f && StartOffer();
        case Phase::OfferOpening:
            timer_ += dt;
            // promise_ is set only with the tap on the watch button, so an ad that appears while
            // the popup is still opening is not credited to this offer.
            if (Open(offerPopup_, kOpenScale)) {
                Press(offerWatch_);
                phase_ = Phase::OfferTapped;
                promise_ = offerPromise_;
                timer_ = 0.0f;
            } else if (timer_ >= kNoAdSeconds) {
                phase_ = Phase::None;
                offerWait_ = kFundRetrySeconds;
            }
            return true;
        case Phase::OfferTapped:
            timer_ += dt;
            if (timer_ < kNoAdSeconds) return true;
            // No ad came (it went between the press and the tap): the popup closed itself.
            ++counts_["offer-no-ad"];
            phase_ = Phase::None;
            promise_ = Promise::None;
            offerWait_ = kFundRetrySeconds;
            return true;
        default:
            return false;
    }
}

bool OfferTaker::DeskStep(kasa& desk, float dt) {
    // The first call for a desk presses once and starts the timer; later calls only wait. This
    // also takes over from a fund or offer attempt under way.
    if (phase_ != Phase::DeskTapped) {
        phase_ = Phase::DeskTapped;
        promise_ = Promise::Desk;
        timer_ = 0.0f;
        // The amount is noted at the tap, so the announcement uses the reward as it stood when the
        // offer was accepted.
        deskCoins_ = st_.cashDesks ? st_.cashDesks->rewardcoin : 0;
        Press(ControlIn(desk.earnmoneyui, "Watch"));
        return true;
    }
    timer_ += dt;
    if (timer_ >= kNoAdSeconds) {
        // No ad to watch (offline, or none loaded yet): decline the offer.
        Press(desk.gameObject());
        ++counts_["offer-declined"];
        phase_ = Phase::None;
        promise_ = Promise::None;
    }
    return true;
}

GameObject* OfferTaker::FundBox() const {
    // The fund panel's box, which carries the button that opens the popup: taken from the
    // station rather than searched for by name through the whole canvas every frame.
    return st_.ui.fundOpen ? st_.ui.fundOpen->gameObject() : nullptr;
}

bool OfferTaker::FundReady() const {
    const Button* collect = st_.ui.countdownButton;
    // The collect button is tested before its popup is opened, so the box is not pressed for a
    // fund that cannot be collected yet.
    if (fundWait_ > 0.0f || !collect || !collect->interactable) return false;
    const GameObject* box = FundBox();
    return box && box->activeInHierarchy();
}

bool OfferTaker::FundStep(float dt) {
    const Button* collect = st_.ui.countdownButton;
    switch (phase_) {
        case Phase::None:
            if (!FundReady()) return false;
            Press(FundBox());
            phase_ = Phase::FundOpening;
            timer_ = 0.0f;
            return true;
        case Phase::FundOpening:
            timer_ += dt;
            // Two presses are needed, the box and then the collect button, and the second waits
            // for the popup to open.
            if (Open(st_.gm->fon, kOpenScale)) {
                Press(collect ? collect->gameObject() : nullptr);
                phase_ = Phase::FundTapped;
                promise_ = Promise::Fund;
                timer_ = 0.0f;
            } else if (timer_ >= kNoAdSeconds) {
                phase_ = Phase::None;
                fundWait_ = kFundRetrySeconds;
            }
            return true;
        case Phase::FundTapped:
            timer_ += dt;
            if (timer_ < kNoAdSeconds) return true;
            // No ad came: close the popup on its dim backdrop and try again later.
            Press(st_.ui.canvas->FindChild("FundDim"));
            ++counts_["fund-no-ad"];
            phase_ = Phase::None;
            promise_ = Promise::None;
            fundWait_ = kFundRetrySeconds;
            return true;
        default:
            // A phase that is not the fund's is dropped, and false lets Step go on to the offers.
            phase_ = Phase::None;
            return false;
    }
}

bool OfferTaker::Watch(float dt) {
    // Runs once per ad, on its first frame, while phase_ still tells which tap led here.
    if (phase_ != Phase::Watching) {
        // An ad tapped for carries its promise; any other (the app-open ad) none.
        if (phase_ != Phase::DeskTapped && phase_ != Phase::FundTapped &&
            phase_ != Phase::OfferTapped)
            promise_ = Promise::None;
        phase_ = Phase::Watching;
        timer_ = 0.0f;
    }
    timer_ += dt;
    if (timer_ < kAdSeconds) return true;
    // The announcement goes before the close: the monitor must know of the reward before closing
    // can pay it, and the fund's amount is read while it is still whole.
    Announce();
    ads_.CloseShowing(true);
    phase_ = Phase::None;
    promise_ = Promise::None;
    return true;
}

void OfferTaker::Announce() {
    switch (promise_) {
        case Promise::Desk:
            monitor_.ExpectReward(deskCoins_, 0, "cash desk");
            ++counts_["offer-watched"];
            break;
        case Promise::Fund: {
            const long fund = st_.gm->Angerpara();
            // The coins rise by what the fund loses: a fund of 250 is announced as 250 and -250.
            monitor_.ExpectReward(fund, -fund, "penalty fund");
            ++counts_["fund-collected"];
            break;
        }
        case Promise::Vip:
            monitor_.ExpectVipTime();
            ++counts_["vip-watched"];
            // Remembers whose turn is over for StartOffer, and the pause holds back both timed
            // offers, not just this one.
            lastTimed_ = Promise::Vip;
            offerWait_ = kTimedOfferPause;
            break;
        case Promise::FastCharge:
            monitor_.ExpectFastCharge();
            ++counts_["fast-charge-watched"];
            lastTimed_ = Promise::FastCharge;
            offerWait_ = kTimedOfferPause;
            break;
        case Promise::None:
            ++counts_["ad-closed"];
            break;
    }
}

void OfferTaker::Count(std::map<std::string, long>& out) const {
    for (const auto& [k, v] : counts_)
        out[k] += v;
}

}  // namespace fc
