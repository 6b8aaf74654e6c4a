#pragma once
// A player's actions on interface controls, one way for the mouse (UiPointer), a route script's
// "press" and a drive recording: press a button or toggle, pointer down and up on an event
// trigger, drag a slider to a value. Each action acts only on a control the player could use
// (pressable, enabled on an active object) and is told to the listener in the words Apply reads:
//   press /Canvas/DoorButton     pointer down /Canvas/Gas     pointer up /Canvas/Gas
//   slide 0.25 /Canvas/Volume
// Call between frames only, as every feed of the player's input.

#include <functional>
#include <string>
#include <string_view>

namespace ak {

class GameObject;
class Slider;

class InterfaceActions {
public:
    using Listener = std::function<void(const std::string& entry)>;
    // One listener at a time (a drive recorder); an empty one stops listening.
    static void SetListener(Listener listener);

    // Whether a press would reach a button or toggle on the object.
    static bool Pressable(const GameObject& object);
    // Presses its button and toggle; false when neither is pressable.
    static bool Press(GameObject& object);
    static void PointerDown(GameObject& object);
    static void PointerUp(GameObject& object);
    static void Slide(Slider& slider, float value);

    // Carries out an entry in the words above; false with `error` for anything else or a
    // control that is not there.
    static bool Apply(std::string_view entry, std::string& error);
    // Whether an entry is one of these (its first word).
    static bool IsEntry(std::string_view entry);
};

}  // namespace ak
