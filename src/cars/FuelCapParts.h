#pragma once
/// The parts of a customer car's fuel cap (`kapak`) that the pump, the charger and the wash show,
/// hide and move. The car prefab keeps them as the cap's children in the order the services'
/// layout names (0 nozzle, 1 plug, 2 progress display, 3 nozzle prompt) and hands them back here
/// by name, so no service finds them by number.

namespace fc {

class GameObject;

struct FuelCapParts {
    /// Child 0: the nozzle in the filler, shown while fuelling.
    GameObject* nozzle = nullptr;
    /// The nozzle's child 0: where the fuel hose ends.
    GameObject* hoseEnd = nullptr;
    /// Child 1: the charging plug, shown while charging.
    GameObject* plug = nullptr;
    /// The plug's child 0: where the charger cable ends.
    GameObject* cableEnd = nullptr;
    /// Child 2: the progress display (the car's gauge, `slider`).
    GameObject* display = nullptr;
    /// Child 3: the marker that asks for the nozzle.
    GameObject* prompt = nullptr;
};

}  // namespace fc
