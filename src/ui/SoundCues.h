#pragma once
/// The game's sound effects: one cue per thing a player does or sees happen, each a short
/// recipe of tones synthesised by the platform's audio service.

#include "platform/services/AudioService.h"

namespace fc {

class Scene;

enum class Cue {
    CoinPickUp,   ///< coins collected from a spot
    PayTick,      ///< one payment step into a zone
    ZoneOpened,   ///< a zone paid off and opened
    NozzleTaken,  ///< the attendant lifts a nozzle off its pump
    NozzleHung,   ///< a nozzle hung back on its pump
    CarArrived,   ///< a customer car pulls up at its service point
    AngryHorn,    ///< a customer turns angry
    Wash,         ///< the wash starts on a car
    TyreAir,      ///< air goes into a tyre
    Click,        ///< a press on a button
};

/// The recipe of a cue (its name is the cue's name in records: "coin", "pay", ...).
const SoundRecipe& CueRecipe(Cue cue);

/// Plays the cue through the scene's audio service, if it has one.
void PlayCue(Scene& scene, Cue cue);

}  // namespace fc
