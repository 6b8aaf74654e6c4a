#pragma once
// Drives the player's bus through a route script's entries (RouteStep), one after the other,
// with nothing but the player's inputs: the "Vertical" axis for throttle (0..1) and brake
// (-1..0), "Horizontal" for steering, the E key for the engine, the F key for the door, and
// presses on interface objects. Advance before each frame, as an input script is.
//
// Driving: along a RoadRoute, steering for a point ahead on it (pure pursuit from the rear axle),
// at the bus's top speed unless something asks for less: what stands in the lane ahead (rays
// along the route at bumper height, the bus's own width), corners, a stop line on the way
// (StopLines; not when running a red light on purpose), and the end of the route, where it stops with its middle at the target zone's
// middle. Standing behind something it goes round it, follows it once it moves on, or with no
// way round backs up a little and tries again. Every entry has a bound: an entry that cannot be
// carried out (no such place, no way by the road, blocked, a door that is not offered,
// passengers that never sit) fails with a message saying what and why, and the driver does
// nothing more. docs/scripted-drives.md.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/drive/RoadRoute.h"
#include "app/drive/RouteStep.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "game/road/StopLines.h"

namespace ak {

class GameObject;
class InputState;
class TriggerCheckSpeed;
class VehicleController;

class RouteDriver {
public:
    static constexpr float BLOCKED_SECONDS = 60.0f;  // without a metre of progress
    static constexpr float SAFE_GAP = 7.0f;          // metres kept to what stands ahead
    static constexpr float WAIT_SECONDS = 60.0f;     // passengers boarding or getting off, an object showing
    static constexpr float OFFER_SECONDS = 8.0f;     // a stop offering its door, an object showing
    static constexpr float QUEUE_SECONDS = 5.0f;     // standing behind something before going round it
    static constexpr float BYPASS_SHIFT = 3.8f;      // metres sideways, about a lane
    static constexpr float WIDE_SHIFT = 6.0f;        // round what also blocks the next lane
    static constexpr float BYPASS_PAST = 15.0f;      // metres beyond the obstacle's near end
    static constexpr float RAMP = 12.0f;             // metres to move over, and back
    static constexpr float BYPASS_CLEAR = 45.0f;     // metres clear beyond a bypass before it starts
    static constexpr float MOVING = 1.0f;            // m/s along the way: traffic, not an obstacle
    static constexpr float BACK_UP = 5.0f;           // metres backed up when there is no way round
    static constexpr float BACK_SECONDS = 6.0f;      // the longest it backs up for

    using Reporter = std::function<void(const std::string& line)>;

    explicit RouteDriver(std::vector<RouteStep> steps) : steps_(std::move(steps)) {}
    // Where the driver says what it does (the transcript); nothing by default.
    void SetReporter(Reporter say) { say_ = std::move(say); }

    void Advance(InputState& input, float dt);
    bool failed() const { return !failure_.empty(); }
    // "<entry>: <why>" once an entry failed.
    const std::string& failure() const { return failure_; }
    bool finished() const { return next_ >= steps_.size() && !active_; }

private:
    enum class Outcome { Going, Done };

    struct BusShape {
        float front = 0.0f;
        float rear = 0.0f;
        float rearAxle = 0.0f;
        float wheelbase = 1.0f;
    };
    static BusShape ShapeOf(const VehicleController& bus);

    // A sideways move of the way between two route positions, ramped in and out over RAMP.
    struct Bypass {
        float from;
        float to;
        float shift;
        bool back = false;  // coming back: it is not moved on again
        float At(float s) const;
    };

    void Begin();
    Outcome Step(InputState& input, float dt);
    void Fail(const std::string& why);
    void Say(const std::string& text) const;

    bool BeginDrive();
    Outcome Drive(InputState& input, float dt, bool stopping);
    float TargetSpeed(float s) const;
    // What the rays met first: its name and its speed along the way.
    struct Sighting {
        std::string name;
        float speed = 0.0f;
    };
    float ClearAhead(float s, Sighting* seen) const;
    float Clear(float start, float reach, const std::optional<Bypass>& bypass, Sighting* seen) const;
    Vector3 PathPoint(float s, const std::optional<Bypass>& bypass) const;
    // False when the bus has stood its time behind something and found no way round it.
    bool KeepBypassing(float front, float gap, float dt, float speed);
    bool BackingUp(InputState& input, const VehicleController& bus, float dt);
    bool ClearBehind(const VehicleController& bus) const;
    void StayOrComeBack(float front);
    float CornerSpeed(float s) const;
    float StopLineSpeed(float s) const;
    void SayStopLine(bool standing, float speed);
    bool OnTheWay(const StopLines::Line& line, float& at) const;
    bool AtStopLineOfEnd() const;
    float Steer(const VehicleController& bus) const;
    Outcome StartEngine(InputState& input);
    Outcome Door(InputState& input, bool open);
    Outcome WaitBoarded();
    Outcome WaitAlighted();
    Outcome WaitActive();
    Outcome Press();
    Outcome Slide();
    Outcome SetFuel();
    // What the zone the bus drove to offers once it stands there: a stop's or terminal's door,
    // a pump bay's fuel prompt.
    bool Offered() const;
    bool DoorOffered() const;
    void Pedal(InputState& input, float vertical, float horizontal);
    void Tap(InputState& input, KeyCode key);
    void Hold(InputState& input) { Pedal(input, -1.0f, 0.0f); }

    std::vector<RouteStep> steps_;
    std::size_t next_ = 0;
    bool active_ = false;
    const RouteStep* step_ = nullptr;
    float elapsed_ = 0.0f;  // in the current entry
    bool tapped_ = false;
    std::vector<KeyCode> release_;  // keys pressed last frame
    std::optional<float> vertical_, horizontal_;
    std::string failure_;
    Reporter say_;

    // The last drive's route and target.
    std::optional<RoadRoute> route_;
    std::string place_;
    Ref<TriggerCheckSpeed> zone_;
    float progress_ = 0.0f;
    float bestProgress_ = 0.0f;
    float progressAt_ = 0.0f;
    float stillFor_ = 0.0f;
    BusShape shape_;
    std::optional<Bypass> bypass_;
    float fallBack_ = INFINITY;  // the speed a bypass drops to, to come in behind traffic beside it
    float queuedFor_ = 0.0f;
    std::optional<float> backTo_;  // the route position backing up ends at
    float backingFor_ = 0.0f;
    bool atStopLine_ = false;  // said so, and not moving again yet
    mutable std::vector<Vector3> heeded_;  // the stop lines the driver stops for, as of the last look
};

}  // namespace ak
