/*
 * Holds the one table of player controls as constant data, one row per control, and hands it out
 * as a read-only view. The help overlay prints the key, controller and action texts of the rows in
 * table order, so moving a row also moves its help line. The remaining columns carry what a row
 * needs when its key is pressed: an operation name, a view number or the names of HUD objects.
 */
#include "app/controls/ControlBindings.h"

#include <array>

namespace ak {
namespace {

using K = ControlKind;

// Rows are filled by position, so a new field in the middle of ControlBinding would shift the
// values after it; that is why a row with HUD names but no view still spells out the 0 before
// them. Order inside a HUD list matters, since the first shown and pressable name wins: Escape
// closes the fuel purchase while PumpCloseButton is up and otherwise reaches OptionsButton. View
// numbers start at 0, one below the key, so key 3 carries view 2. Rows that end early keep view 0,
// no HUD names and viaButton false, as Space and K do.
constexpr std::array BINDINGS{
    ControlBinding{K::Vehicle, KeyCode::None, "W / Up", "right trigger", "accelerate", {}},
    ControlBinding{K::Vehicle, KeyCode::None, "S / Down", "left trigger", "brake", {}},
    ControlBinding{K::Vehicle, KeyCode::None, "A D / Left Right", "left stick", "steer", {}},
    ControlBinding{K::Power, KeyCode::E, "E", "Back", "engine on / off (power button; in a pump bay it opens the fuel purchase)",
                   {}, 0, "PowerButton"},
    ControlBinding{K::Vehicle, KeyCode::R, "R", "right stick click", "forward / reverse", {}},
    ControlBinding{K::Door, KeyCode::F, "F", "A", "passenger door", {}},
    ControlBinding{K::HudButton, KeyCode::Return, "Return", "A", "the open panel's button (continue, pay, buy)", {}, 0,
                   "ContinueButton PayTicketButton PayTollButton BuyFuelButton PumpBuyButton"},
    ControlBinding{K::HudButton, KeyCode::Escape, "Escape", "D-pad right", "options; closes the fuel purchase", {}, 0,
                   "PumpCloseButton OptionsButton"},
    ControlBinding{K::HudSlider, KeyCode::None, "A D / Left Right", "left stick", "fuel to buy (the purchase panel's slider)", {},
                   0, "FuelSlider"},
    ControlBinding{K::HudButton, KeyCode::O, "O", {}, "HUD opacity (in the options)", {}, 0, "OpacityButton"},
    ControlBinding{K::NextView, KeyCode::C, "C", "Y", "next camera view (camera button)", {}},
    ControlBinding{K::View, KeyCode::Alpha1, "1", {}, "chase view", {}, 0},
    ControlBinding{K::View, KeyCode::Alpha2, "2", {}, "cabin view (drag to look around)", {}, 1},
    ControlBinding{K::View, KeyCode::Alpha3, "3", {}, "top view", {}, 2},
    ControlBinding{K::View, KeyCode::Alpha4, "4", {}, "door view", {}, 3},
    ControlBinding{K::Operation, KeyCode::H, "H", "B", "horn", "KlaksonOn", 0, "HornButton", true},
    ControlBinding{K::Operation, KeyCode::T, "T", "X", "telolet horn 1", "Telolet1On", 0, "Telolet1Button", true},
    ControlBinding{K::Operation, KeyCode::Y, "Y", "left stick click", "telolet horn 2", "Telolet2On", 0, "Telolet2Button", true},
    ControlBinding{K::Operation, KeyCode::L, "L", "D-pad up", "head lights", "ToggleLight", 0, "LightButton", true},
    ControlBinding{K::Operation, KeyCode::Z, "Z", "left shoulder", "left indicator", "ToggleSeinKiri", 0, "SeinKiriButton", true},
    ControlBinding{K::Operation, KeyCode::X, "X", "right shoulder", "right indicator", "ToggleSeinKanan", 0, "SeinKananButton",
                   true},
    ControlBinding{K::Operation, KeyCode::B, "B", "D-pad left", "hazard lights", "ToggleEmergency", 0, "HazardButton", true},
    ControlBinding{K::Operation, KeyCode::V, "V", "D-pad down", "wipers", "ToggleWiper", 0, "WiperButton", true},
    ControlBinding{K::Operation, KeyCode::G, "G", "right stick left", "strobe light bar", "ToggleStrobo", 0, "StrobeButton", true},
    ControlBinding{K::Operation, KeyCode::Space, "Space", "right stick down", "air brake (also when the brake pedal lifts)",
                   "SetAirBrake"},
    ControlBinding{K::Operation, KeyCode::K, "K", "right stick up", "exhaust puff (also when the gas pedal lifts)", "SetSpok2"},
    ControlBinding{K::Operation, KeyCode::N, "N", "right stick right", "traffic spawner on / off (debug)", "ToggleSpawner", 0,
                   "SpawnerButton", true},
    ControlBinding{K::Pause, KeyCode::P, "P", "Start", "pause (1 % speed; again to resume)", {}, 0, "Pause"},
    ControlBinding{K::Window, KeyCode::None, "F1", {}, "this help", {}},
    ControlBinding{K::Window, KeyCode::None, "F2", {}, "physics debug lines", {}},
    ControlBinding{K::Window, KeyCode::None, "F11 / Alt+Enter", {}, "full screen", {}},
    ControlBinding{K::Window, KeyCode::None, "F12", {}, "screenshot (PNG)", {}},
    ControlBinding{K::Window, KeyCode::None, "mouse drag", {}, "touch on the screen (turns the cabin view)", {}},
};

}  // namespace

// The table is a constant with static storage and its texts are string literals, so the span and
// the views in it stay valid for the whole run.
std::span<const ControlBinding> ControlBindings::All() { return BINDINGS; }

}  // namespace ak
