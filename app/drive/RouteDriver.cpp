#include "app/drive/RouteDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "app/drive/SceneObjects.h"
#include "app/ui/InterfaceActions.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameLayers.h"
#include "game/passengers/HalteBehaviour.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/passengers/TerminalBehaviour.h"
#include "game/road/PomBehaviour.h"
#include "game/road/SPBUManager.h"
#include "game/road/StopLines.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {
namespace {

constexpr float KMH = 3.6f;
constexpr float DECELERATION = 1.5f;     // m/s², for the stop at the route's end and for stop lines
constexpr float GAP_DECELERATION = 2.5f;  // m/s², for what stands ahead
constexpr float LATERAL = 1.5f;          // m/s² in corners
constexpr float SPEED_GAIN = 1.0f;       // pedal per m/s of speed error
constexpr float LOOK_AHEAD = 45.0f;      // metres of lane the rays search
constexpr float RAY_PIECE = 10.0f;       // metres per ray
constexpr float RAY_HEIGHT = 1.0f;       // above the lane
constexpr float HALF_WIDTH = 1.1f;       // side rays, from the lane's middle
constexpr float STOP_LINE_REACH = 3.0f;  // metres from the route that a stop line may lie
constexpr float NO_RETURN_DECELERATION = 3.5f;  // m/s²: a stop line nearer than this stops nobody
constexpr float AT_LINE = 10.0f;         // metres from the bus's front to a line it stands at
constexpr float ARRIVED = 3.0f;          // metres from a route's end that count as there
constexpr float STILL_KMH = 0.5f;
constexpr float ENGINE_SECONDS = 5.0f;
constexpr float DOOR_SECONDS = 3.0f;

VehicleController* Bus() { return BusElementAssistant::Vehicle(); }

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

std::string Metres(float m) { return std::to_string(static_cast<int>(std::lround(m))) + " m"; }

std::string Fixed1(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

// Where a place asks the bus to stop: the middle of its trigger volume, else its position.
Vector3 StopPoint(const GameObject& place) {
    for (const Collider* c : place.GetComponents<Collider>()) {
        if (c->isTrigger()) return c->transform().TransformPoint(c->center());
    }
    return place.transform().position();
}

// The links a stop or terminal can be served from: those whose direction has it on the door
// side (its facing crossed from the bus's forward points up); a pump bay likewise, on the side of
// the bus's filler.
RoadRoute::LinkFilter DoorSideOf(const GameObject& place) {
    Vector3 facing = Vec3::Zero;
    if (const HalteBehaviour* h = place.GetComponent<HalteBehaviour>()) facing = h->forward;
    if (const TerminalBehaviour* t = place.GetComponent<TerminalBehaviour>()) facing = t->forward;
    if (const PomBehaviour* p = place.GetComponent<PomBehaviour>()) facing = p->forward;
    if (facing == Vec3::Zero) return [](const Vector3&) { return true; };
    return [facing](const Vector3& direction) { return glm::cross(direction, facing).y > 0.0f; };
}

}  // namespace

// The bus's size along its length, from its solid boxes and wheels: its ends and the rear
// axle, in its local z.
RouteDriver::BusShape RouteDriver::ShapeOf(const VehicleController& bus) {
    BusShape shape;
    const Transform& root = bus.transform();
    for (const BoxCollider* box : bus.gameObject().GetComponentsInChildren<BoxCollider>()) {
        if (box->isTrigger()) continue;
        const Vector3 half(0.0f, 0.0f, box->size().z / 2);
        shape.front = std::max(shape.front, root.InverseTransformPoint(box->transform().TransformPoint(box->center() + half)).z);
        shape.rear = std::min(shape.rear, root.InverseTransformPoint(box->transform().TransformPoint(box->center() - half)).z);
    }
    float frontAxle = 0.0f, rearAxle = 0.0f;
    int fronts = 0, rears = 0;
    for (const WheelCollider* wheel : bus.gameObject().GetComponentsInChildren<WheelCollider>()) {
        const float z = root.InverseTransformPoint(wheel->transform().TransformPoint(wheel->center())).z;
        (z > 0.0f ? frontAxle : rearAxle) += z;
        ++(z > 0.0f ? fronts : rears);
    }
    if (fronts > 0 && rears > 0) {
        shape.rearAxle = rearAxle / static_cast<float>(rears);
        shape.wheelbase = frontAxle / static_cast<float>(fronts) - shape.rearAxle;
    }
    return shape;
}

namespace {

std::uint32_t ObstacleMask() {
    return Layers::ALL & ~(Layers::MaskOf(GameLayers::PLAYER) | Layers::MaskOf(GameLayers::PASSENGER) |
                           Layers::MaskOf(GameLayers::IGNORE_RAYCAST));
}

// The nearest solid thing within `length` of three rays at bumper height along level `dir`:
// from `from` and from the bus's sides either side of it.
std::optional<RaycastHit> Nearest(const Vector3& from, const Vector3& dir, float length) {
    const Vector3 side(dir.z, 0.0f, -dir.x);
    std::optional<RaycastHit> nearest;
    for (float offset : {0.0f, -HALF_WIDTH, HALF_WIDTH}) {
        const Vector3 origin = from + Vector3(0.0f, RAY_HEIGHT, 0.0f) + side * offset;
        const auto hit = Physics::Raycast(origin, dir, length, ObstacleMask(), QueryTriggerInteraction::Ignore);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

bool Reversing(const VehicleController& bus) { return bus.direction < 0; }

}  // namespace

// ---- the entries in turn ----------------------------------------------------------------------

void RouteDriver::Advance(InputState& input, float dt) {
    for (KeyCode key : release_) input.ReleaseKey(key);
    release_.clear();
    // The driver looks at the game once it has run a frame: before that nothing has started.
    if (failed() || Time::FrameCount() == 0) return;
    while (true) {
        if (!active_) {
            if (next_ >= steps_.size()) return;
            step_ = &steps_[next_++];
            Begin();
            if (failed()) return;
        }
        if (Step(input, dt) == Outcome::Going || failed()) return;
        active_ = false;
        dt = 0.0f;  // the next entry starts in this frame, with no time of its own yet
    }
}

void RouteDriver::Begin() {
    active_ = true;
    elapsed_ = 0.0f;
    tapped_ = false;
    stillFor_ = 0.0f;
    if (step_->kind == RouteStep::Kind::DriveTo) {
        if (!BeginDrive()) return;
        Say("route: " + step_->text + ", " + Metres(route_->length()) + " by the road");
        return;
    }
    if (step_->kind == RouteStep::Kind::StopInZone && !route_) {
        Fail("no zone to stop in: drive to one first");
        return;
    }
    Say("route: " + step_->text);
}

RouteDriver::Outcome RouteDriver::Step(InputState& input, float dt) {
    elapsed_ += dt;
    switch (step_->kind) {
    case RouteStep::Kind::StartEngine: return StartEngine(input);
    case RouteStep::Kind::DriveTo: return Drive(input, dt, false);
    case RouteStep::Kind::StopInZone: return Drive(input, dt, true);
    case RouteStep::Kind::OpenDoor: return Door(input, true);
    case RouteStep::Kind::CloseDoor: return Door(input, false);
    case RouteStep::Kind::WaitBoarded: Hold(input); return WaitBoarded();
    case RouteStep::Kind::WaitAlighted: Hold(input); return WaitAlighted();
    case RouteStep::Kind::Wait: Hold(input); return elapsed_ + 1e-6f >= static_cast<float>(step_->seconds) ? Outcome::Done : Outcome::Going;
    case RouteStep::Kind::WaitActive: Hold(input); return WaitActive();
    case RouteStep::Kind::Press: Hold(input); return Press();
    case RouteStep::Kind::Slide: Hold(input); return Slide();
    case RouteStep::Kind::SetFuel: return SetFuel();
    case RouteStep::Kind::Quit:
        Application::Quit();
        return Outcome::Done;
    }
    return Outcome::Done;
}

void RouteDriver::Fail(const std::string& why) {
    failure_ = step_->text + ": " + why;
    Say("route: " + failure_);
    active_ = false;
}

void RouteDriver::Say(const std::string& text) const {
    if (say_) say_(text);
}

// ---- the player's inputs ------------------------------------------------------------------------

void RouteDriver::Pedal(InputState& input, float vertical, float horizontal) {
    // Fed only on a change, as a player's stick would be, so recordings stay short.
    if (vertical_ != vertical) input.SetAxis("Vertical", vertical);
    if (horizontal_ != horizontal) input.SetAxis("Horizontal", horizontal);
    vertical_ = vertical;
    horizontal_ = horizontal;
}

// Down now, up at the next frame: a frame must see the key go down.
void RouteDriver::Tap(InputState& input, KeyCode key) {
    input.PressKey(key);
    release_.push_back(key);
    tapped_ = true;
}

// ---- driving ------------------------------------------------------------------------------------

float RouteDriver::Bypass::At(float s) const { return shift * Mathf::Clamp01(std::min(s - from, to + RAMP - s) / RAMP); }

// The way the bus takes: the route, moved sideways where a bypass says (right positive).
Vector3 RouteDriver::PathPoint(float s, const std::optional<Bypass>& bypass) const {
    const Vector3 on = route_->PointAt(s);
    const float shift = bypass ? bypass->At(s) : 0.0f;
    if (shift == 0.0f) return on;
    const Vector3 along = Flat(route_->PointAt(s + 1.0f) - on);
    const float length = glm::length(along);
    if (length < 1e-4f) return on;
    return on + Vector3(along.z, 0.0f, -along.x) * (shift / length);
}

bool RouteDriver::BeginDrive() {
    VehicleController* bus = Bus();
    if (!bus) {
        Fail("no player's bus in the scene");
        return false;
    }
    if (BusElementAssistant::DoorOpen()) {
        Fail("the door is open: close the door first");
        return false;
    }
    std::string error;
    GameObject* place = SceneObjects::Find(step_->target, error);
    if (!place) {
        Fail(error);
        return false;
    }
    const Transform& t = bus->transform();
    std::string why;
    route_ = RoadRoute::Plan(t.position(), t.forward(), StopPoint(*place), DoorSideOf(*place), why);
    if (!route_) {
        Fail("no route: " + why);
        return false;
    }
    place_ = place->name();
    zone_ = place->GetComponent<TriggerCheckSpeed>();
    shape_ = ShapeOf(*bus);
    bypass_.reset();
    backTo_.reset();
    queuedFor_ = 0.0f;
    progress_ = bestProgress_ = 0.0f;
    progressAt_ = 0.0f;
    return true;
}

RouteDriver::Outcome RouteDriver::Drive(InputState& input, float dt, bool stopping) {
    VehicleController* bus = Bus();
    if (!bus) {
        Fail("the player's bus is gone");
        return Outcome::Going;
    }
    if (!bus->engineRunning() && !bus->engineStarting()) {
        // A bus whose engine runs from the start gets its first frame to start it.
        if (elapsed_ > 1.0f) Fail("the engine is off: start the engine first");
        Hold(input);
        return Outcome::Going;
    }
    const float speed = bus->speed() / KMH;
    progress_ = route_->Progress(bus->transform().position());
    if (!KeepBypassing(progress_ + shape_.front, ClearAhead(progress_, nullptr), dt, speed) && ClearBehind(*bus)) {
        backTo_ = progress_ - BACK_UP;
        backingFor_ = 0.0f;
        Say("route: no way round what stands ahead, backing up");
    }
    if (BackingUp(input, *bus, dt)) return Outcome::Going;
    const float target = TargetSpeed(progress_);
    const bool hold = target < 0.05f && speed < 0.5f;
    SayStopLine(hold && StopLineSpeed(progress_) < 0.05f, speed);
    Pedal(input, hold ? -1.0f : Mathf::Clamp(SPEED_GAIN * (target - speed), -1.0f, 1.0f), Steer(*bus));

    if (progress_ > bestProgress_ + 1.0f) {
        bestProgress_ = progress_;
        progressAt_ = elapsed_;
    }
    const TriggerCheckSpeed* zone = zone_.Get();
    const bool there = zone ? zone->isInside : route_->length() - progress_ < ARRIVED;
    if (!stopping) {
        if (there) {
            Say("route: in " + place_ + " at " + Fixed1(bus->speed()) + " km/h");
            return Outcome::Done;
        }
        if (!zone && bus->speed() < STILL_KMH && AtStopLineOfEnd()) {
            Say("route: standing at the stop line of " + place_);
            return Outcome::Done;
        }
    } else {
        // Standing while over is not standing in the zone: a stop is served from its lane.
        stillFor_ = bus->speed() < STILL_KMH && !bypass_ ? stillFor_ + dt : 0.0f;
        const bool pump = zone && zone->gameObject().GetComponent<PomBehaviour>();
        if (there && stillFor_ > 0.0f && Offered()) {
            const std::vector<Vector3>& p = route_->points();
            const float past = glm::dot(Flat(bus->transform().position() - p.back()), glm::normalize(Flat(p.back() - p[p.size() - 2])));
            Say("route: stopped in " + place_ + ", " + Fixed1(std::abs(past)) + " m " + (past > 0.0f ? "past" : "short of") +
                " its middle; " + (pump ? "the fuel prompt shows" : "the door is offered"));
            return Outcome::Done;
        }
        if (stillFor_ > OFFER_SECONDS) {
            Fail(there ? place_ + (pump ? " shows no fuel prompt" : " offers no door") + " here (its log line says why)"
                       : "stopped outside " + place_);
            return Outcome::Going;
        }
    }
    if (elapsed_ - progressAt_ > BLOCKED_SECONDS) {
        Sighting ahead;
        ClearAhead(progress_, &ahead);
        Fail("blocked for " + std::to_string(static_cast<int>(BLOCKED_SECONDS)) + " s, " +
             Metres(route_->length() - progress_) + " short of " + place_ + (ahead.name.empty() ? "" : ", by " + ahead.name));
    }
    return Outcome::Going;
}

// The speed to drive at now: the top speed unless the stop at the end, a stop line, a corner or
// what stands ahead asks for less.
float RouteDriver::TargetSpeed(float s) const {
    const VehicleController* bus = Bus();
    const float top = bus->maxSpeed / KMH + 1.0f;  // the governor holds the bus at its top speed
    const float toEnd = std::max(0.0f, route_->length() - s);
    const float gap = ClearAhead(s, nullptr) - SAFE_GAP;
    return std::min({top, std::sqrt(2.0f * DECELERATION * toEnd), std::sqrt(2.0f * GAP_DECELERATION * std::max(0.0f, gap)),
                     CornerSpeed(s), StopLineSpeed(s), bypass_ ? fallBack_ : INFINITY});
}

// Metres from the bus's front to the first solid thing on its way within LOOK_AHEAD, or
// LOOK_AHEAD when clear.
float RouteDriver::ClearAhead(float s, Sighting* seen) const {
    return Clear(s + shape_.front, LOOK_AHEAD, bypass_, seen);
}

// Metres from route position `start` to the first solid thing within `reach` along the way a
// bypass gives (rays at bumper height along its middle and both sides of the bus), or `reach`.
float RouteDriver::Clear(float start, float reach, const std::optional<Bypass>& bypass, Sighting* seen) const {
    for (float a = start; a < start + reach; a += RAY_PIECE) {
        const Vector3 from = PathPoint(a, bypass);
        const Vector3 along = Flat(PathPoint(a + RAY_PIECE, bypass) - from);
        const float length = glm::length(along);
        if (length < 0.01f) break;
        const Vector3 dir = along / length;
        const std::optional<RaycastHit> hit = Nearest(from, dir, length);
        if (!hit) continue;
        if (seen) {
            seen->name = hit->root().name();
            const Rigidbody* body = hit->rigidbody();
            seen->speed = body ? glm::dot(body->velocity(), dir) : 0.0f;
        }
        return a - start + hit->distance;
    }
    return reach;
}

// Standing behind something that does not move (a car stuck across the lane, a jam), the bus
// goes round it the way a driver would: over to the other lane or the verge, whichever side is
// clear for the length it needs, and back once its own lane is clear again.
bool RouteDriver::KeepBypassing(float front, float gap, float dt, float speed) {
    const bool stuck = speed < STILL_KMH / KMH && gap < SAFE_GAP + 3.0f;
    // Behind a stop line the queue waits its turn, and its wait starts again whenever the line is
    // back: a gate that opens for the car at its head closes again behind it.
    const bool waitingTurn = std::isfinite(StopLineSpeed(progress_));
    queuedFor_ = stuck && !backTo_ && !waitingTurn ? queuedFor_ + dt : 0.0f;
    if (bypass_ && !bypass_->back) StayOrComeBack(front);
    if (bypass_ && progress_ > bypass_->to + RAMP) bypass_.reset();
    // Coming back, it may find its lane taken again (traffic that stopped): it goes round that
    // afresh, as it would have from the lane.
    if (bypass_ && !(bypass_->back && queuedFor_ >= QUEUE_SECONDS)) return true;
    bypass_.reset();
    if (queuedFor_ < QUEUE_SECONDS) return true;
    for (float side : {BYPASS_SHIFT, -BYPASS_SHIFT, WIDE_SHIFT, -WIDE_SHIFT}) {
        const Bypass candidate{progress_, front + gap + BYPASS_PAST, side};
        // The side way must be clear beyond where the bus would come back, moved over all along:
        // what stands further on in the lane keeps it there longer.
        // Only where the bus is back before the way ends: a stop is served from its lane.
        if (candidate.to + RAMP > route_->length()) continue;
        const float need = candidate.to + RAMP + BYPASS_CLEAR - front;
        if (Clear(front, need, Bypass{progress_, front + need, side}, nullptr) < need) continue;
        bypass_ = candidate;
        fallBack_ = INFINITY;
        queuedFor_ = 0.0f;
        Say(std::string("route: going round what stands ahead, on the ") + (side > 0.0f ? "right" : "left"));
        return true;
    }
    queuedFor_ = 0.0f;
    return false;
}

// With no way round, the bus backs up a little, straight, as a driver would: what stands
// ahead may be a car held by the bus itself (its sensors see the bus close ahead of it), and
// the room gained may give a way round. In reverse the accelerator drives backwards.
bool RouteDriver::BackingUp(InputState& input, const VehicleController& bus, float dt) {
    if (!backTo_) return false;
    backingFor_ += dt;
    const bool done = progress_ <= *backTo_ || backingFor_ > BACK_SECONDS || !ClearBehind(bus);
    if (!done) {
        if (!Reversing(bus)) {
            Hold(input);
            if (bus.speed() < STILL_KMH && release_.empty()) Tap(input, KeyCode::R);
        } else {
            Pedal(input, Mathf::Clamp(SPEED_GAIN * (2.0f - bus.speed() / KMH), 0.0f, 1.0f), 0.0f);
        }
        return true;
    }
    Hold(input);
    if (bus.speed() >= STILL_KMH) return true;
    if (Reversing(bus)) {
        if (release_.empty()) Tap(input, KeyCode::R);
        return true;
    }
    backTo_.reset();
    return false;
}

// Nothing solid within BACK_UP and a metre more behind the bus's tail.
bool RouteDriver::ClearBehind(const VehicleController& bus) const {
    const Transform& t = bus.transform();
    const Vector3 back = -Flat(t.forward());
    const float length = glm::length(back);
    if (length < 1e-4f) return false;
    return !Nearest(t.TransformPoint(Vector3(0.0f, 0.0f, shape_.rear)), back / length, BACK_UP + 1.0f);
}

// Over, the bus stays over while its own lane is taken from its tail up to where it would
// rejoin it, and comes back once it is clear (the obstacle may have driven off, or be behind).
// Going round is for what stands: traffic moving on in the lane is not raced but followed, at
// once when it is ahead, else after dropping back behind it. Back in its lane by the way's end
// whatever stands there: a stop is served from its lane.
void RouteDriver::StayOrComeBack(float front) {
    const float tail = progress_ + shape_.rear;
    const float rest = std::max(bypass_->to + RAMP, front + RAMP) - tail;
    Sighting inLane;
    const float clear = Clear(tail, rest, std::nullopt, &inLane);
    const bool moving = clear < rest && inLane.speed > MOVING;
    fallBack_ = moving ? inLane.speed / 2.0f : INFINITY;
    if (clear >= rest || (moving && clear > front - tail)) {
        bypass_->to = std::min(bypass_->to, progress_);
    } else if (front > bypass_->to - RAMP) {
        bypass_->to = front + RAMP;
    }
    bypass_->to = std::min(bypass_->to, route_->length() - RAMP);
    if (progress_ < bypass_->to) return;
    bypass_->back = true;
    fallBack_ = INFINITY;
    queuedFor_ = 0.0f;
}

// Slow enough ahead of each bend of the route to take it at LATERAL, braking towards it.
float RouteDriver::CornerSpeed(float s) const {
    float limit = INFINITY;
    const std::vector<Vector3>& p = route_->points();
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const float at = route_->LengthAt(i);
        if (at < s - 2.0f || at > s + LOOK_AHEAD) continue;
        const Vector3 in = Flat(p[i] - p[i - 1]), out = Flat(p[i + 1] - p[i]);
        const float lin = glm::length(in), lout = glm::length(out);
        if (lin < 0.01f || lout < 0.01f) continue;
        const float turn = std::acos(std::clamp(glm::dot(in, out) / (lin * lout), -1.0f, 1.0f));
        if (turn < 0.05f) continue;
        const float radius = std::min(lin, lout) / (2.0f * std::tan(turn / 2.0f));
        const float corner = std::sqrt(LATERAL * radius);
        limit = std::min(limit, std::sqrt(corner * corner + 2.0f * DECELERATION * std::max(0.0f, at - s)));
    }
    return limit;
}

// Stopping before a stop line on the way (a red light, a closed gate), its front at the line.
float RouteDriver::StopLineSpeed(float s) const {
    float limit = INFINITY;
    if (step_->throughStopLines) return limit;
    const float front = shape_.front;
    const float speed = Bus()->speed() / KMH;
    std::vector<Vector3> heeded;
    for (const StopLines::Line& line : StopLines::Now()) {
        float at = 0.0f;
        if (!OnTheWay(line, at) || at < s + front - 1.0f || at > s + LOOK_AHEAD) continue;
        // A line that comes up too near to stop before, even braking hard, is driven through, as
        // a driver does at a light that has just begun to change (lights offer their line before
        // red for this); one it began to stop for it stops for.
        const bool before = std::find(heeded_.begin(), heeded_.end(), line.point) != heeded_.end();
        if (!before && at - s - front - 1.0f < speed * speed / (2.0f * NO_RETURN_DECELERATION)) continue;
        heeded.push_back(line.point);
        limit = std::min(limit, std::sqrt(2.0f * DECELERATION * std::max(0.0f, at - s - front - 1.0f)));
    }
    heeded_ = std::move(heeded);
    return limit;
}

// Whether a stop line lies on the way, and where along it. Each line is looked up from the bus's
// place: the route's lookup walks on from the last point it found, so one lookup shared by every
// line of the town went past a near line after a far one (the first trip ran the red light once
// the gates added theirs). A line for the other direction is not on the way, however near.
bool RouteDriver::OnTheWay(const StopLines::Line& line, float& at) const {
    std::size_t link = 0;
    at = route_->ProgressNear(line.point, link);
    return route_->OffsetAt(line.point, link) <= STOP_LINE_REACH &&
           line.Holds(route_->PointAt(at + 1.0f) - route_->PointAt(at - 1.0f));
}

// Once per wait: a red light or a closed gate explains a pause in the transcript.
void RouteDriver::SayStopLine(bool standing, float speed) {
    if (standing && !atStopLine_) Say("route: standing at a stop line");
    if (standing) atStopLine_ = true;
    if (speed > MOVING) atStopLine_ = false;
}

// A place that is itself a stop line (a closed gate) is reached by standing before it: a line at
// the way's end, the bus's front within AT_LINE of it (no car fits between).
bool RouteDriver::AtStopLineOfEnd() const {
    const float front = progress_ + shape_.front;
    for (const StopLines::Line& line : StopLines::Now()) {
        float at = 0.0f;
        if (!OnTheWay(line, at) || std::abs(at - route_->length()) > ARRIVED) continue;
        if (at >= front - 1.0f && at - front < AT_LINE) return true;
    }
    return false;
}

// Pure pursuit: the steering that puts the rear axle on an arc through a point ahead on the route.
float RouteDriver::Steer(const VehicleController& bus) const {
    const BusShape& shape = shape_;
    const Transform& t = bus.transform();
    const float speed = bus.speed() / KMH;
    const float reach = 5.0f + 0.8f * speed;
    const Vector3 rear = t.TransformPoint(Vector3(0.0f, 0.0f, shape.rearAxle));
    const Vector3 aim = Flat(PathPoint(progress_ + shape.rearAxle + reach, bypass_) - rear);
    const Vector3 forward = Flat(t.forward());
    const float alpha = std::atan2(glm::cross(forward, aim).y, glm::dot(forward, aim));
    const float wheel = std::atan2(2.0f * shape.wheelbase * std::sin(alpha), std::max(glm::length(aim), 1.0f));
    const float range = Mathf::Lerp(bus.maxSteerAngle, bus.highSpeedSteerAngle, Mathf::Clamp01(bus.speed() / std::max(bus.maxSpeed, 1.0f)));
    return Mathf::Clamp(wheel * Mathf::RAD2DEG / std::max(range, 1.0f), -1.0f, 1.0f);
}

// ---- the engine, the door, passengers, the interface ---------------------------------------------

RouteDriver::Outcome RouteDriver::StartEngine(InputState& input) {
    Hold(input);
    VehicleController* bus = Bus();
    if (!bus) {
        Fail("no player's bus in the scene");
        return Outcome::Going;
    }
    if (bus->engineRunning()) return Outcome::Done;
    if (!tapped_ && !bus->engineStarting()) Tap(input, KeyCode::E);
    if (elapsed_ > bus->engineStartDuration + ENGINE_SECONDS) Fail("the engine did not start");
    return Outcome::Going;
}

bool RouteDriver::Offered() const {
    const TriggerCheckSpeed* zone = zone_.Get();
    if (!zone || !zone->gameObject().GetComponent<PomBehaviour>()) return DoorOffered();
    const SPBUManager* station = SPBUManager::_Instance.Get();
    const GameObject* prompt = station ? station->spbuWarning.Get() : nullptr;
    return prompt && prompt->activeInHierarchy();
}

bool RouteDriver::DoorOffered() const {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (!bus) return false;
    const GameObject* button = bus->doorButton.Get();
    const TriggerCheckSpeed* zone = zone_.Get();
    return button ? button->activeInHierarchy() : zone && zone->isInside;
}

RouteDriver::Outcome RouteDriver::Door(InputState& input, bool open) {
    Hold(input);
    if (!BusElementAssistant::_Instance.Get()) {
        Fail("no player's bus in the scene");
        return Outcome::Going;
    }
    if (BusElementAssistant::DoorOpen() == open) return Outcome::Done;
    if (!tapped_ && DoorOffered()) Tap(input, KeyCode::F);
    const float bound = tapped_ ? DOOR_SECONDS : OFFER_SECONDS;
    if (elapsed_ > bound) Fail(tapped_ ? "the door did not move" : "no stop or terminal offers the door here");
    return Outcome::Going;
}

RouteDriver::Outcome RouteDriver::WaitBoarded() {
    if (!BusElementAssistant::DoorOpen()) {
        Fail("the door is not open");
        return Outcome::Going;
    }
    const Component* owner = BusElementAssistant::OnDoorOpen.owner.Get();
    const HalteBehaviour* stop =
        owner && owner->Type().IsA(TypeOf<HalteBehaviour>()) ? static_cast<const HalteBehaviour*>(owner) : nullptr;
    int walking = 0;
    if (stop) {
        for (const Ref<PassengerBehaviour>& ref : stop->spawnedNPC) {
            const PassengerBehaviour* p = ref.Get();
            if (p && p->isWalk && !p->isDrop) ++walking;
        }
    }
    if (walking == 0) {
        Say("route: boarded, " + std::to_string(BusElementAssistant::TotalPassenger()) + " seated");
        return Outcome::Done;
    }
    if (elapsed_ > WAIT_SECONDS) Fail(std::to_string(walking) + " passenger(s) still walking after " + std::to_string(static_cast<int>(WAIT_SECONDS)) + " s");
    return Outcome::Going;
}

RouteDriver::Outcome RouteDriver::WaitAlighted() {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (!bus) {
        Fail("no player's bus in the scene");
        return Outcome::Going;
    }
    const std::size_t riding = bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size();
    if (riding == 0) return Outcome::Done;
    if (elapsed_ > WAIT_SECONDS) Fail(std::to_string(riding) + " passenger(s) still on board after " + std::to_string(static_cast<int>(WAIT_SECONDS)) + " s");
    return Outcome::Going;
}

RouteDriver::Outcome RouteDriver::WaitActive() {
    std::string error;
    const GameObject* object = SceneObjects::Find(step_->target, error);
    if (object && object->activeInHierarchy() == step_->active) return Outcome::Done;
    if (!object) {
        Fail(error);
    } else if (elapsed_ > WAIT_SECONDS) {
        Fail(step_->target + " did not become " + (step_->active ? "active" : "inactive") + " within " +
             std::to_string(static_cast<int>(WAIT_SECONDS)) + " s");
    }
    return Outcome::Going;
}

RouteDriver::Outcome RouteDriver::Press() {
    std::string error;
    GameObject* object = SceneObjects::Find(step_->target, error);
    if (object && InterfaceActions::Press(*object)) return Outcome::Done;
    if (object) error = step_->target + " shows no pressable button or toggle";
    if (elapsed_ > OFFER_SECONDS) Fail(error);
    return Outcome::Going;
}

RouteDriver::Outcome RouteDriver::Slide() {
    std::string error;
    GameObject* object = SceneObjects::Find(step_->target, error);
    Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
    if (slider && slider->IsPressable()) {
        InterfaceActions::Slide(*slider, step_->value);
        return Outcome::Done;
    }
    if (object) error = step_->target + " shows no slider to drag";
    if (elapsed_ > OFFER_SECONDS) Fail(error);
    return Outcome::Going;
}

RouteDriver::Outcome RouteDriver::SetFuel() {
    if (!BusElementAssistant::_Instance.Get()) {
        Fail("no player's bus in the scene");
        return Outcome::Going;
    }
    BusElementAssistant::SetFuel(BusElementAssistant::MaxFuel() * step_->value / 100.0f);
    char text[64];
    std::snprintf(text, sizeof text, "route: fuel set to %.2f of %.2f L", static_cast<double>(BusElementAssistant::Fuel()),
                  static_cast<double>(BusElementAssistant::MaxFuel()));
    Say(text);
    return Outcome::Done;
}

}  // namespace ak
