/*
 * The label's text is replaced by its shaped form, for whichever of the two label types the public
 * method names; an object without that label is left alone.
 */
#include "ui/FixArabic3DText.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/TextShaper.h"
#include "platform/widgets/TextLabel.h"

namespace fc {

template <typename LabelType>
void FixArabic3DText::Fix() {
    auto* label = gameObject()->GetComponent<LabelType>();
    if (!label) return;
    const TextShaper* shaper = scene().services().shaper;
    if (!shaper) {
        scene().services().log->Warning("FixArabic3DText: no text shaper, " + gameObject()->name +
                                        " stays unshaped");
        return;
    }
    // The unshaped text is not kept, so write fresh text before shaping again.
    label->text = shaper->Shape(label->text, showTashkeel, useHinduNumbers);
}

void FixArabic3DText::FixUiLabel() {
    Fix<Label>();
}

void FixArabic3DText::FixWorldLabel() {
    Fix<WorldLabel>();
}

}  // namespace fc
