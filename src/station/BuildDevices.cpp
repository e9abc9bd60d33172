// The behaviours that start the game and reach the device: the loading screen, the VIP-time
// and fast-charge offers, the come-back notification with the phone's notification managers,
// the analytics start-up; and the ads' references to the game.

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "device/AnalyticsBootstrap.h"
#include "device/NotificationManagerI.h"
#include "device/NotificationmanagerA.h"
#include "device/PushNotification.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "station/Station.h"
#include "station/StationParts.h"
#include "ui/Loading.h"
#include "ui/RewardOffers.h"
#include "ui/UIScript.h"

namespace fc::station {

namespace {

void WireAds(Station& st) {
    st.ads->gm = st.gm;
    st.ads->gr = st.cashDesks;
    st.ads->cs = st.customerSpawner;
}

void BuildLoadingScreen(Station& st) {
    if (!st.ui.loading) return;
    st.loading = st.ui.loading->AddComponent<Loading>();
    st.loading->car = st.ui.loadingCar;
    st.loading->adManager = st.ads;
    st.loading->music = st.music;
    st.loading->gameManager = st.gm;
}

// A heads-up button opens its popup; the popup's body closes it, its watch control plays the ad.
void BindOffer(RewardOffers& offers, Button* open, GameObject* popup, Button* watch, int kind) {
    if (!open || !popup || !watch) return;
    open->onClick.push_back([&offers, popup] { offers.Open(popup); });
    popup->AddComponent<Button>()->onClick.push_back([&offers, popup] { offers.Close(popup); });
    watch->onClick.push_back([&offers, popup, kind] { offers.Watch(popup, kind); });
}

void BuildOffers(Station& st) {
    StationInterface& ui = st.ui;
    st.offers = ui.canvas->AddComponent<RewardOffers>();
    RewardOffers& offers = *st.offers;
    offers.ad = st.ads;
    offers.spawner = st.customerSpawner;
    offers.gm = st.gm;
    offers.chargers = st.SlotsOf(SlotKind::Charger);
    offers.uis = ui.ui;
    offers.vipButton = ui.vipButton;
    offers.vipPopup = ui.vipOffer;
    offers.fastButton = ui.fastChargeButton;
    offers.fastPopup = ui.fastChargeOffer;
    BindOffer(offers, ui.vipOpen, ui.vipOffer, ui.vipWatch, RewardOffers::kVipReward);
    BindOffer(offers, ui.fastChargeOpen, ui.fastChargeOffer, ui.fastChargeWatch,
              RewardOffers::kFastChargeReward);
    // A press beside an open offer lands on the dim panel, which closes itself: the offer too.
    if (Button* dim = ui.dimPanel ? ui.dimPanel->GetComponent<Button>() : nullptr)
        dim->onClick.push_back([&offers] { offers.CloseOpen(); });
}

void BuildDeviceServices(Scene& scene, Station& st) {
    GameObject* device = scene.CreateObject("DeviceServices");
    st.notifications = device->AddComponent<NotificationmanagerA>();
    device->AddComponent<NotificationManagerI>();
    st.comeBack = device->AddComponent<PushNotification>();
    st.comeBack->androidn = st.notifications;
    st.comeBack->lm = st.language;
    st.analytics = device->AddComponent<AnalyticsBootstrap>();
}

}  // namespace

void BuildDevices(Scene& scene, Station& st) {
    WireAds(st);
    BuildLoadingScreen(st);
    BuildOffers(st);
    BuildDeviceServices(scene, st);
}

}  // namespace fc::station
