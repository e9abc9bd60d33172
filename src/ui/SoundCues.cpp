/*
 * Holds one recipe for each cue in a fixed table and hands the chosen one to the scene's audio
 * service. The cue's enum value is the table index, so the two lists must keep the same order.
 */
#include "ui/SoundCues.h"

#include <array>

#include "platform/scene/Scene.h"

namespace fc {
namespace {

using W = SoundTone::Wave;

// Pitches of the notes used (Hz).
constexpr float kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f, kE6 = 1318.5f,
                kA6 = 1760.0f;

// Entries follow the order of `Cue`: `PayTick` has the value 1 and so finds "pay", the second
// entry. A new cue needs its recipe at the matching place and a larger array size both here and in
// `CueRecipe`.
std::array<SoundRecipe, 10> MakeRecipes() {
    return {{
        {"coin",
         {{0.0f, 0.07f, kE6, kE6, 0.35f, W::Sine}, {0.06f, 0.16f, kA6, kA6, 0.35f, W::Sine}}},
        {"pay", {{0.0f, 0.035f, 1200.0f, 900.0f, 0.18f, W::Triangle}}},
        {"zone_opened",
         {{0.00f, 0.12f, kC5, kC5, 0.30f, W::Triangle},
          {0.09f, 0.12f, kE5, kE5, 0.30f, W::Triangle},
          {0.18f, 0.12f, kG5, kG5, 0.30f, W::Triangle},
          {0.27f, 0.40f, kC6, kC6, 0.35f, W::Triangle},
          {0.27f, 0.30f, 4000.0f, 6000.0f, 0.05f, W::Noise}}},
        {"nozzle_taken",
         {{0.0f, 0.05f, 0.0f, 0.0f, 0.25f, W::Noise},
          {0.0f, 0.08f, 320.0f, 520.0f, 0.2f, W::Square}}},
        {"nozzle_hung",
         {{0.0f, 0.06f, 0.0f, 0.0f, 0.3f, W::Noise},
          {0.0f, 0.10f, 260.0f, 140.0f, 0.25f, W::Square}}},
        {"car_arrived",
         {{0.0f, 0.45f, 110.0f, 60.0f, 0.22f, W::Square},
          {0.0f, 0.3f, 0.0f, 0.0f, 0.06f, W::Noise}}},
        {"angry_horn",
         {{0.0f, 0.22f, 415.0f, 415.0f, 0.22f, W::Square},
          {0.0f, 0.22f, 523.0f, 523.0f, 0.18f, W::Square},
          {0.28f, 0.38f, 415.0f, 415.0f, 0.22f, W::Square},
          {0.28f, 0.38f, 523.0f, 523.0f, 0.18f, W::Square}}},
        {"wash",
         {{0.0f, 0.8f, 0.0f, 0.0f, 0.18f, W::Noise}, {0.0f, 0.8f, 180.0f, 240.0f, 0.05f, W::Sine}}},
        {"tyre_air", {{0.0f, 0.6f, 0.0f, 0.0f, 0.22f, W::Noise}}},
        {"click", {{0.0f, 0.03f, 1400.0f, 1000.0f, 0.25f, W::Sine}}},
    }};
}

}  // namespace

const SoundRecipe& CueRecipe(Cue cue) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::array<SoundRecipe, 10> recipes = MakeRecipes();
    // The index is not range-checked; `Click`, value 9, is the last that fits.
    return recipes[static_cast<size_t>(cue)];
}

void PlayCue(Scene& scene, Cue cue) {
    if (AudioService* audio = scene.services().audio) audio->Play(CueRecipe(cue));
}

}  // namespace fc
