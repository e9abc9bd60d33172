/*
 * Start builds one timed sequence, and its completion calls Finish, which hands the screen over to
 * the game.
 */
#include "ui/Loading.h"

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"

namespace fc {

void Loading::Start() {
    if (adManager && adManager->IsInternetAvailable()) adManager->LoadAppOpenAd();
    TweenEngine& tweens = scene().tweens();
    Sequence& seq = tweens.CreateSequence();
    if (car) {
        seq.Append(tweens.LocalMoveAxis(car, Axis::X, kCarEndX, kSeconds));
        seq.Join(tweens.Scale(car, Vec3(kPulseScale), kPulseSeconds)
                     .SetLoops(kPulseLoops, LoopType::Yoyo));
    } else {
        // Without a picture the sequence still lasts kSeconds, so Finish comes at the same time.
        seq.AppendInterval(kSeconds);
    }
    seq.SetTarget(gameObject());
    seq.OnComplete([this] { Finish(); });
}

void Loading::Finish() {
    gameObject()->SetActive(false);
    if (music) music->SetActive(true);
    if (gameManager) gameManager->CamLook();
    // Asked again because the connection may have changed since Start; being offline skips only
    // the ads, as music and camera come first.
    if (!adManager || !adManager->IsInternetAvailable()) return;
    adManager->ShowAppOpenAd();
    adManager->LoadAd();
    adManager->LoadRewardedAd();
}

}  // namespace fc
