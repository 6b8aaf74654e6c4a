#pragma once
// The input one runtime sees: keys, mouse, touches, controller axes and the accelerometer.
// The front end (or a scripted run) feeds it between frames; the game reads it through Input.
//
// Frame edges: what is fed between two ticks belongs to the next frame. Its edges (a key or
// button going down or up, mouse and touch movement, a touch's Began/Moved/Ended phase) are
// seen throughout that frame and until the next feed or the frame after, whichever comes
// first; then they clear: edges read false, movement zero, touches still down read Stationary,
// ended and cancelled touches are gone. Held keys, buttons, positions, axes and acceleration
// stay until fed otherwise. Feeding from inside a frame is not supported: it would clear
// that frame's edges early.
//
// A feed listener (drive recordings) hears every feed as it happens, in the input script's own
// words ("key down E", "axis Vertical 1"; see InputScript), floats written so that they read
// back exactly. Feeds that change nothing (a key already held) are heard too: replaying them is
// harmless and keeps the listener free of the state's rules.

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace ak {

class InputState {
public:
    static constexpr int MOUSE_BUTTONS = 3;  // 0 left, 1 right, 2 middle

    // ---- feeding ----
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MoveMouse(const Vector2& position);
    // A touch that begins and ends between the same two frames is seen as ended only.
    void BeginTouch(int fingerId, const Vector2& position);
    void MoveTouch(int fingerId, const Vector2& position);
    void EndTouch(int fingerId, const Vector2& position);
    void CancelTouch(int fingerId);
    // A controller's stick; added to the keys' value for "Horizontal" and "Vertical".
    void SetAxis(const std::string& name, float value);
    void SetAcceleration(const Vector3& acceleration);

    using FeedListener = std::function<void(const std::string& entry)>;
    // One listener at a time; an empty one stops listening.
    void SetFeedListener(FeedListener listener) { listener_ = std::move(listener); }

    // ---- reading ----
    bool GetKey(KeyCode key);
    bool GetKeyDown(KeyCode key);
    bool GetKeyUp(KeyCode key);
    bool GetMouseButton(int button);
    bool GetMouseButtonDown(int button);
    bool GetMouseButtonUp(int button);
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta();
    // Oldest touch first.
    const std::vector<Touch>& touches();
    // "Horizontal" and "Vertical": arrow and WASD keys (-1, 0 or 1) plus the fed stick, within
    // -1..1; "Mouse X" and "Mouse Y": this frame's mouse movement × 0.1; any other name: its
    // fed value, 0 if never fed. No smoothing: the raw value is the value.
    float GetAxis(std::string_view name);
    Vector3 acceleration() const { return acceleration_; }

private:
    // Feeding starts the next frame's batch; reading catches up with the current frame.
    void PrepareFeed();
    void CatchUp();
    void ClearEdges();
    Touch* FindTouch(int fingerId, const char* action);
    static bool ValidButton(int button, const char* action);
    float KeyAxis(KeyCode positive, KeyCode alternatePositive, KeyCode negative, KeyCode alternateNegative);
    float FedAxis(std::string_view name) const;
    void Tell(const std::string& entry) const;

    std::bitset<KEY_COUNT> keysHeld_, keysDown_, keysUp_;
    std::bitset<MOUSE_BUTTONS> buttonsHeld_, buttonsDown_, buttonsUp_;
    Vector2 mousePosition_{0.0f, 0.0f};
    Vector2 mouseDelta_{0.0f, 0.0f};
    std::vector<Touch> touches_;
    std::unordered_map<std::string, float> axes_;
    Vector3 acceleration_{0.0f, 0.0f, 0.0f};
    // The frame the edges belong to.
    std::int64_t frame_ = 0;
    FeedListener listener_;
};

}  // namespace ak
