/*
 * Activation starts a delayed call to Cagir, which writes the label and builds one tween sequence:
 * grow and rise, credit, hold, fade. Finish then resets the object and deactivates it, making it
 * idle again. The amounts are read when Cagir and the credit callback run, not at activation.
 */
#include "ui/CurvedMotionExample.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/TextLabel.h"

namespace fc {

namespace {

constexpr float kGrowScale = 0.6f;
constexpr float kGrowSeconds = 0.7f;
constexpr float kRise = 75.0f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 0.8f;

}  // namespace

void CurvedMotionExample::OnEnable() {
    text = gameObject()->GetComponent<Label>();
    Invoke([this] { Cagir(); }, kStartDelay);
}

std::string CurvedMotionExample::CoinText(int coin, int angercoin) {
    if (angercoin < 1) return fmt::format("+{}", coin);
    // The green-light figure is the total before the penalty: 5 and 2 read "+7" with "-2" in red.
    return fmt::format("+{}<color=red>  -{}</color>", coin + angercoin, angercoin);
}

void CurvedMotionExample::Credit(GameManager& gm, int coin, int angercoin) {
    gm.Coin(AddCoins(gm.Coin(), coin));
    gm.Angerpara(AddCoins(gm.Angerpara(), angercoin));
}

void CurvedMotionExample::Cagir() {
    if (text) {
        text->text = CoinText(coin, angercoin);
        // The fade takes the alpha down; the label gets its own colour back at the end.
        restColor_ = Color{text->color.r, text->color.g, text->color.b, 1.0f};
    }
    GameObject* obj = animatedObject;
    if (!obj) {
        // Nothing to animate: the coins still belong to the player.
        if (manager) Credit(*manager, coin, angercoin);
        gameObject()->SetActive(false);
        return;
    }
    TweenEngine& tw = scene().tweens();
    const float y = obj->transform().localPosition.y;
    Sequence& seq = tw.CreateSequence();
    seq.Append(tw.Scale(obj, Vec3(kGrowScale), kGrowSeconds));
    seq.Join(tw.LocalMoveAxis(obj, Axis::Y, y + kRise, kGrowSeconds));
    seq.SetEase(Ease::OutQuad);
    // The easing warps the whole 2.0 s timeline, so this point at 0.7 s (progress 0.35) is reached
    // at 1 - sqrt(0.65) = 0.194 of it, about 0.39 s.
    seq.AppendCallback([this] {
        if (manager) Credit(*manager, coin, angercoin);
    });
    seq.AppendInterval(kHoldSeconds);
    if (text) seq.Append(tw.Fade(text->color, 0.0f, kFadeSeconds, obj));
    // Finish kills tweens by this same object.
    seq.SetTarget(obj);
    seq.OnComplete([this] { Finish(); });
}

void CurvedMotionExample::Finish() {
    if (text) text->color = restColor_;
    GameObject* obj = animatedObject;
    // Scale and height must return to zero here, since the next run grows and rises from wherever
    // the object stands.
    obj->transform().localPosition = Vec3(0.0f);
    obj->transform().localScale = Vec3(0.0f);
    obj->SetActive(false);
    scene().tweens().Kill(obj);
}

}  // namespace fc
