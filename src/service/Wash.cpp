#include "service/Wash.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

void Wash::AnimateArrow(GameObject* arrow) {
    if (!arrow) return;
    TweenEngine& tweens = scene().tweens();
    const float y = arrow->transform().localPosition.y;
    tweens.LocalMoveAxis(arrow, Axis::Y, y + moveDistance, moveDuration)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    tweens.LocalRotate(arrow, Vec3(0.0f, 360.0f, 90.0f), rotationSpeed, RotateMode::FastBeyond360)
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
}

}  // namespace fc
