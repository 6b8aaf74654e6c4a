/*
 * Carries out presses, pointer holds and slider moves on scene controls, and puts each into words
 * that can be carried out again later. An action first checks that the control would take it, then
 * tells the listener, and only then acts, so the listener hears of it before anything it sets off.
 * Apply goes the other way: it finds the object by its path and calls the same functions, so a
 * replayed entry passes the same checks and reaches the listener too.
 */
#include "app/ui/InterfaceActions.h"

#include <charconv>
#include <cstdio>

#include "app/drive/SceneObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace ak {
namespace {

// Built on the first call, so it is ready however early SetListener runs. The whole program shares
// this one.
InterfaceActions::Listener& TheListener() {
    static InterfaceActions::Listener listener;
    return listener;
}

void Tell(const std::string& entry) {
    if (TheListener()) TheListener()(entry);
}

// Null for a missing trigger as for a disabled one; the pointer actions then do nothing and tell
// nothing.
EventTrigger* Trigger(GameObject& object) {
    EventTrigger* t = object.GetComponent<EventTrigger>();
    return t && t->isActiveAndEnabled() ? t : nullptr;
}

GameObject* Target(std::string_view path, std::string& error) {
    return SceneObjects::Find(std::string(path), error);
}

}  // namespace

void InterfaceActions::SetListener(Listener listener) { TheListener() = std::move(listener); }

bool InterfaceActions::Pressable(const GameObject& object) {
    const Button* b = object.GetComponent<Button>();
    const Toggle* t = object.GetComponent<Toggle>();
    return (b && b->IsPressable()) || (t && t->IsPressable());
}

bool InterfaceActions::Press(GameObject& object) {
    if (!Pressable(object)) return false;
    Tell("press " + SceneObjects::PathOf(object));
    if (Button* b = object.GetComponent<Button>(); b && b->IsPressable()) b->Press();
    // Looked up and tested only after the button has acted: if its press disables the toggle, the
    // toggle is not pressed.
    if (Toggle* t = object.GetComponent<Toggle>(); t && t->IsPressable()) t->Press();
    return true;
}

void InterfaceActions::PointerDown(GameObject& object) {
    EventTrigger* t = Trigger(object);
    if (!t) return;
    Tell("pointer down " + SceneObjects::PathOf(object));
    t->PointerDown();
}

void InterfaceActions::PointerUp(GameObject& object) {
    EventTrigger* t = Trigger(object);
    if (!t) return;
    Tell("pointer up " + SceneObjects::PathOf(object));
    t->PointerUp();
}

void InterfaceActions::Slide(Slider& slider, float value) {
    if (!slider.IsPressable()) return;
    char text[32];
    // Nine significant digits bring any float back exactly: 0.1f is written as 0.100000001 and
    // reads back as the same float.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    Tell("slide " + std::string(text) + " " + SceneObjects::PathOf(slider.gameObject()));
    slider.SetValue(value);
}

bool InterfaceActions::IsEntry(std::string_view entry) {
    return entry.starts_with("press ") || entry.starts_with("pointer ") || entry.starts_with("slide ");
}

bool InterfaceActions::Apply(std::string_view entry, std::string& error) {
    // `lead` serves only for its length, as the callers have matched it already. The result says
    // whether the object was found, not whether the action had an effect: pointer down on an
    // object without a live trigger still gives true.
    const auto act = [&](std::string_view lead, auto&& action) {
        GameObject* object = Target(entry.substr(lead.size()), error);
        if (object) action(*object);
        return object != nullptr;
    };
    if (entry.starts_with("press ")) {
        return act("press ", [&](GameObject& o) {
            if (!Press(o)) error = SceneObjects::PathOf(o) + " has no pressable button or toggle";
        }) && error.empty();
    }
    if (entry.starts_with("pointer down ")) return act("pointer down ", [](GameObject& o) { PointerDown(o); });
    if (entry.starts_with("pointer up ")) return act("pointer up ", [](GameObject& o) { PointerUp(o); });
    if (entry.starts_with("slide ")) {
        const std::string_view rest = entry.substr(6);
        const std::size_t space = rest.find(' ');
        float value = 0.0f;
        // Without a space `space` is npos, so min keeps the end pointer inside the text. In "0.25
        // /Canvas/Volume" the space is at 4 and the number must end right there; "0.25x
        // /Canvas/Volume" is refused. The path is all that follows the first space, so it may hold
        // spaces itself.
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + std::min(space, rest.size()), value);
        if (ec != std::errc() || space == std::string_view::npos || end != rest.data() + space) {
            error = "expected 'slide <value> <path>'";
            return false;
        }
        GameObject* object = Target(rest.substr(space + 1), error);
        Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
        if (object && !slider) error = SceneObjects::PathOf(*object) + " has no slider";
        if (slider) Slide(*slider, value);
        return slider != nullptr;
    }
    error = "expected press, pointer down, pointer up or slide";
    return false;
}

}  // namespace ak
