#include "cars/CarProperties.h"

#include "cars/CarMovement.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

void CarProperties::OnEnable() {
    if (mr) {
        // No paint choices: the model keeps its material instead of reading past the list.
        if (!mats.empty())
            mr->material =
                mats[static_cast<size_t>(scene().random().Range(0, static_cast<int>(mats.size())))];
        if (yuvarlak) yuvarlak->transform().localPosition = yuvarlakpos;
        if (pompaucu) pompaucu->transform().localPosition = pompapos;
    }
    if (!cm) return;
    cm->teker1 = teker.size() > 0 ? teker[0] : nullptr;
    cm->teker2 = teker.size() > 1 ? teker[1] : nullptr;
    cm->onkisim = onkisim;
    cm->sagon = sagon;
    cm->sagarka = sagarka;
    cm->solon = solon;
    cm->solarka = solarka;
    // The second exhaust only comes with the first: a car plays and stops them as a pair.
    cm->ps1 = ps1;
    cm->ps2 = ps1 ? ps2 : nullptr;
}

}  // namespace fc
