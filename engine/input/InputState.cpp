/*
 * Keeps two kinds of input: lasting values, such as held keys and axes, and edges that belong to
 * the one frame numbered in frame_. Feeds that make edges call PrepareFeed first, which opens a
 * batch for the next frame; reads of edges call CatchUp first, which drops those of a frame gone
 * by. Clearing therefore happens inside these calls, with no end-of-frame step. A feed tells the
 * listener its entry before checking whether it changes anything.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace ak {
namespace {

// Mouse movement in pixels to axis units, as "Mouse X" and "Mouse Y" report it.
constexpr float MOUSE_AXIS_SENSITIVITY = 0.1f;

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

// Nine significant digits read back as the same float.
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

std::string Point(const Vector2& p) { return Num(p.x) + " " + Num(p.y); }

}  // namespace

// ---- frame edges ----------------------------------------------------------------------------

void InputState::PrepareFeed() {
    // While the count is 7, the first feed clears the old edges and sets frame_ to 8; further
    // feeds return early and add to the same batch.
    const std::int64_t next = Time::FrameCount() + 1;
    if (frame_ == next) return;
    ClearEdges();
    frame_ = next;
}

void InputState::CatchUp() {
    // After a feed frame_ is one ahead of the count, so >= keeps the waiting edges; with frame_ at
    // 8 they last until a read at count 9.
    if (frame_ >= Time::FrameCount()) return;
    ClearEdges();
    frame_ = Time::FrameCount();
}

void InputState::ClearEdges() {
    keysDown_.reset();
    keysUp_.reset();
    buttonsDown_.reset();
    buttonsUp_.reset();
    mouseDelta_ = {0.0f, 0.0f};
    // Finished touches must go before the loop below, which would overwrite their phase and leave
    // them in the list as stationary.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
}

// ---- feeding --------------------------------------------------------------------------------

void InputState::Tell(const std::string& entry) const {
    if (listener_) listener_(entry);
}

void InputState::PressKey(KeyCode key) {
    PrepareFeed();
    if (listener_) Tell("key down " + std::string(KeyCodeName(key)));
    // A repeated press of a held key, as from keyboard auto-repeat, makes no second down edge.
    if (keysHeld_[Index(key)]) return;
    keysHeld_.set(Index(key));
    keysDown_.set(Index(key));
}

void InputState::ReleaseKey(KeyCode key) {
    PrepareFeed();
    if (listener_) Tell("key up " + std::string(KeyCodeName(key)));
    if (!keysHeld_[Index(key)]) return;
    keysHeld_.reset(Index(key));
    // keysDown_ is left alone, so a key pressed and released in one batch reads true from both
    // GetKeyDown and GetKeyUp while GetKey is false.
    keysUp_.set(Index(key));
}

bool InputState::ValidButton(int button, const char* action) {
    if (button >= 0 && button < MOUSE_BUTTONS) return true;
    Log::Error("input: ", action, " of mouse button ", button, "; buttons are 0 to ", MOUSE_BUTTONS - 1);
    return false;
}

void InputState::PressMouseButton(int button) {
    PrepareFeed();
    if (listener_) Tell("mouse down " + std::to_string(button));
    // The range test must come first, as a button of -1 would become a huge index in the cast.
    if (!ValidButton(button, "press") || buttonsHeld_[static_cast<std::size_t>(button)]) return;
    buttonsHeld_.set(static_cast<std::size_t>(button));
    buttonsDown_.set(static_cast<std::size_t>(button));
}

void InputState::ReleaseMouseButton(int button) {
    PrepareFeed();
    if (listener_) Tell("mouse up " + std::to_string(button));
    if (!ValidButton(button, "release") || !buttonsHeld_[static_cast<std::size_t>(button)]) return;
    buttonsHeld_.reset(static_cast<std::size_t>(button));
    buttonsUp_.set(static_cast<std::size_t>(button));
}

void InputState::MoveMouse(const Vector2& position) {
    PrepareFeed();
    if (listener_) Tell("mouse move " + Point(position));
    // Adds up over a batch: x going from 100 to 110 and then to 105 gives 10 - 5 = 5.
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
}

// Skips finished touches, so a finger id can begin again in the batch in which it ended. The
// pointer leads into touches_ and must not be kept once touches are added or removed. A null
// action keeps a miss silent, as BeginTouch needs.
Touch* InputState::FindTouch(int fingerId, const char* action) {
    const auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (it != touches_.end()) return &*it;
    if (action) Log::Error("input: ", action, " of touch ", fingerId, ", which is not down");
    return nullptr;
}

void InputState::BeginTouch(int fingerId, const Vector2& position) {
    PrepareFeed();
    if (listener_) Tell("touch begin " + std::to_string(fingerId) + " " + Point(position));
    if (FindTouch(fingerId, nullptr)) {
        Log::Error("input: touch ", fingerId, " began while it is already down");
        return;
    }
    touches_.push_back({fingerId, TouchPhase::Began, position, {0.0f, 0.0f}});
}

void InputState::MoveTouch(int fingerId, const Vector2& position) {
    PrepareFeed();
    if (listener_) Tell("touch move " + std::to_string(fingerId) + " " + Point(position));
    Touch* t = FindTouch(fingerId, "move");
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    // A touch that began in this batch stays Began when moved, so the frame still sees its start,
    // with the movement in deltaPosition.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::EndTouch(int fingerId, const Vector2& position) {
    PrepareFeed();
    if (listener_) Tell("touch end " + std::to_string(fingerId) + " " + Point(position));
    Touch* t = FindTouch(fingerId, "end");
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void InputState::CancelTouch(int fingerId) {
    PrepareFeed();
    if (listener_) Tell("touch cancel " + std::to_string(fingerId));
    if (Touch* t = FindTouch(fingerId, "cancel")) t->phase = TouchPhase::Canceled;
}

// An axis has no edges, so there is no PrepareFeed here; the value is stored unclamped.
void InputState::SetAxis(const std::string& name, float value) {
    if (listener_) Tell("axis " + name + " " + Num(value));
    axes_[name] = value;
}

void InputState::SetAcceleration(const Vector3& acceleration) {
    if (listener_) Tell("accel " + Num(acceleration.x) + " " + Num(acceleration.y) + " " + Num(acceleration.z));
    acceleration_ = acceleration;
}

// ---- reading --------------------------------------------------------------------------------

bool InputState::GetKey(KeyCode key) { return keysHeld_[Index(key)]; }

bool InputState::GetKeyDown(KeyCode key) {
    CatchUp();
    return keysDown_[Index(key)];
}

bool InputState::GetKeyUp(KeyCode key) {
    CatchUp();
    return keysUp_[Index(key)];
}

bool InputState::GetMouseButton(int button) {
    return ValidButton(button, "read") && buttonsHeld_[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButtonDown(int button) {
    CatchUp();
    return ValidButton(button, "read") && buttonsDown_[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButtonUp(int button) {
    CatchUp();
    return ValidButton(button, "read") && buttonsUp_[static_cast<std::size_t>(button)];
}

Vector2 InputState::mouseDelta() {
    CatchUp();
    return mouseDelta_;
}

// Gives the live list, not a copy: later feeds and edge reads change it.
const std::vector<Touch>& InputState::touches() {
    CatchUp();
    return touches_;
}

float InputState::KeyAxis(KeyCode positive, KeyCode alternatePositive, KeyCode negative, KeyCode alternateNegative) {
    // Two keys for one direction count once, and opposite directions cancel to 0.
    const bool up = GetKey(positive) || GetKey(alternatePositive);
    const bool down = GetKey(negative) || GetKey(alternateNegative);
    return static_cast<float>(up) - static_cast<float>(down);
}

float InputState::FedAxis(std::string_view name) const {
    const auto it = axes_.find(std::string(name));
    return it == axes_.end() ? 0.0f : it->second;
}

float InputState::GetAxis(std::string_view name) {
    if (name == "Horizontal") {
        // With D held and the stick at 0.5 the sum of 1.5 is cut to 1; with A held instead the
        // result is -0.5.
        return Mathf::Clamp(KeyAxis(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A) + FedAxis(name), -1.0f, 1.0f);
    }
    if (name == "Vertical") {
        return Mathf::Clamp(KeyAxis(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S) + FedAxis(name), -1.0f, 1.0f);
    }
    // Not clamped: 25 pixels of movement in a frame read as 2.5.
    if (name == "Mouse X") return mouseDelta().x * MOUSE_AXIS_SENSITIVITY;
    if (name == "Mouse Y") return mouseDelta().y * MOUSE_AXIS_SENSITIVITY;
    return FedAxis(name);
}

}  // namespace ak
