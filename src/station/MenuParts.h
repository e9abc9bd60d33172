#pragma once
/// The builders of the menus inside the interface (called by BuildInterface in drawing order),
/// and their wiring once the game state, the attendant, the slots and the desks exist.

namespace fc {

class Scene;
struct Station;
struct StationInterface;

namespace station {

/// Off-screen markers, one per target the station data asks for (lowest on the canvas).
void BuildMarkers(Scene& scene, Station& st);
/// The heads-up "II", rate-us and camera buttons, and the camera-settings panel.
void BuildMenuButtons(Scene& scene, StationInterface& ui);
/// The dim panel shared by the popups, and the menus' behaviour.
void BuildDimPanel(Scene& scene, StationInterface& ui);
/// The settings panel with its switches, entries, credit buttons and the credits.
void BuildSettings(Scene& scene, StationInterface& ui);
/// The rate-us popup.
void BuildRateUs(Scene& scene, StationInterface& ui);
/// Points the menus, the camera panel and the markers at what they drive.
void WireMenus(Station& st);
/// The camera panel's controller and its controls (part of WireMenus).
void WireCamSettings(Station& st);
/// The markers' camera and targets (part of WireMenus).
void WireMarkers(Station& st);

}  // namespace station
}  // namespace fc
