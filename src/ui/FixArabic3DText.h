#pragma once
/// Shapes the Arabic text of the label on its own object through the platform's shaper.

#include "platform/scene/Behaviour.h"

namespace fc {

class FixArabic3DText : public Behaviour {
public:
    /// Keep the Arabic diacritics.
    bool showTashkeel = true;
    /// Digits of Arabic text are Arabic-Indic unless a label says otherwise; numbers the game
    /// writes beside Arabic text follow the same choice.
    static constexpr bool kUseHinduNumbers = true;
    /// Write digits as Arabic-Indic digits.
    bool useHinduNumbers = kUseHinduNumbers;

    /// Shapes the text of the screen label on this object.
    void FixUiLabel();
    /// Shapes the text of the world label on this object.
    void FixWorldLabel();

private:
    template <typename LabelType>
    void Fix();
};

}  // namespace fc
