/*
 * Runs a passenger's walk on flags shared by the frame and physics steps. isWalk says a walk is
 * under way and canWalk that the way ahead is clear: FixedUpdate casts the ray and writes canWalk,
 * while Update reads it and either moves towards target or waits. At a node, isDrop sends Update
 * to ArriveBoarding, which follows next links to a seat, or to ArriveAlighting, which follows
 * previous links out to the terminal. GetOnBus and GetOffBus start a walk, and Stop ends it.
 */
#include "game/passengers/PassengerBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/infra/FaceLevel.h"
#include "game/infra/GameLayers.h"
#include "game/infra/ObjectPool.h"
#include "game/passengers/NPCAnimation.h"
#include "game/passengers/PassengerWaypoint.h"
#include "game/ui/UIManager.h"

namespace ak {
namespace {

constexpr Color RAY_COLOUR{0.0f, 0.0f, 1.0f, 1.0f};

Transform* BusTransform() {
    BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    return bus ? &bus->transform() : nullptr;
}

}  // namespace

void PassengerBehaviour::Describe(TypeInfo<PassengerBehaviour>& t) {
    t.Field("walkSpeed", &PassengerBehaviour::walkSpeed)
        .Field("stairSpeed", &PassengerBehaviour::stairSpeed)
        .Field("renderer", &PassengerBehaviour::renderer)
        .Field("mat", &PassengerBehaviour::mat)
        .Field("rayPos", &PassengerBehaviour::rayPos)
        .Field("tightRayLength", &PassengerBehaviour::tightRayLength)
        .Field("npcMask", &PassengerBehaviour::npcMask)
        .Operation("GetOnBus", &PassengerBehaviour::GetOnBus)
        .Operation("SitOnBus", &PassengerBehaviour::SitOnBus)
        .Operation("GetOffBus", &PassengerBehaviour::GetOffBus)
        .Operation("RecyclePassenger", &PassengerBehaviour::RecyclePassenger);
}

// ---- lifecycle ------------------------------------------------------------------------------

void PassengerBehaviour::OnCreate() {
    anim = GetComponent<NPCAnimation>();
    col = GetComponent<Collider>();
}

void PassengerBehaviour::OnEnable() {
    // A figure back from the pool starts standing, not on the walk of its previous life.
    isWalk = false;
    isDrop = false;
    canWalk = true;
    target = nullptr;
    if (Renderer* body = renderer.Get(); body && !mat.empty()) {
        body->SetSharedMaterial(mat[static_cast<std::size_t>(Random::Range(0, static_cast<int>(mat.size())))]);
    }
    gameObject().SetLayer(GameLayers::DEFAULT);
    SetCollider(false);
    // A slightly different playback speed per figure keeps a waiting group from moving in step.
    // This needs anim, which OnCreate has filled in.
    if (Animator* a = Body()) a->speed = Random::Range(0.8f, 1.0f);
}

// Drops the subscription made in GetOffBus, so a figure back in the pool is not recycled again by
// a later continue.
void PassengerBehaviour::OnDisable() { UIManager::OnContinue.Remove(this, &PassengerBehaviour::RecyclePassenger); }

// ---- boarding and alighting -----------------------------------------------------------------

void PassengerBehaviour::GetOnBus() {
    isDrop = false;
    isWalk = true;
    // A hesitant passenger that draws 29 stays behind; one that draws 30 boards. Stop takes back
    // the isWalk set just above.
    if (isRandom && Random::Range(0, 100) < HESITANT_STAYS_IN_100) {
        Stop();
        return;
    }
    SetCollider(true);
    // Without a stair node target becomes null, and the next Update stops the walk.
    target = AsPassengerWaypoint(BusElementAssistant::Stair(0));
    speed = walkSpeed;
    SetWalking(true);
}

void PassengerBehaviour::GetOffBus() {
    target = AsPassengerWaypoint(BusElementAssistant::Stair(2));
    gameObject().SetLayer(GameLayers::DEFAULT);
    isDrop = true;
    speed = stairSpeed;
    isWalk = true;
    // Must be set here: FixedUpdate skips alighting passengers, so a false left from queueing
    // would never be cleared and Update would wait on.
    canWalk = true;
    SetWalking(true);
    // Continuing from the UI recycles the passenger even if it has not reached the meeting point
    // yet.
    UIManager::OnContinue.Add(this, &PassengerBehaviour::RecyclePassenger);
}

bool PassengerBehaviour::SitOnBus() {
    GameObject* seat = BusElementAssistant::Chair();
    if (!seat) return false;
    Transform& self = transform();
    self.SetPosition(seat->transform().position());
    if (NPCAnimation* poses = anim.Get()) poses->Play(SEATED_POSE);
    self.SetRotation(Quat::LookRotation(seat->transform().forward()));
    // From here the parent is the seat, not the bus itself, so the seated figure is carried along
    // with the bus.
    self.SetParent(&seat->transform(), true);
    SetCollider(false);
    gameObject().SetLayer(GameLayers::PASSENGER);
    return true;
}

void PassengerBehaviour::RecyclePassenger() { ObjectPool::Recycle(*this); }

// ---- walking --------------------------------------------------------------------------------

void PassengerBehaviour::Update() {
    if (!isWalk) return;
    PassengerWaypoint* node = target.Get();
    if (!canWalk) {
        SetWalking(false);
        // Waiting, it turns to where it goes next, so its ray looks there: one that reached the
        // door still faces the way it came, perhaps at the next in line, who waits for it.
        if (node) FaceLevel(transform(), node->transform().position());
        return;
    }
    if (!node) {  // a stair or meeting point the scene lacks
        Stop();
        return;
    }
    Transform& self = transform();
    const Vector3 goal = node->transform().position();
    targetRotation = WalkTowards(self, goal, speed, Time::DeltaTime());
    if (!MayGoOn()) {
        Stop();
        return;
    }
    if (Vec3::Distance(self.position(), goal) >= ARRIVED) {
        // The exact comparison works because speed is copied from walkSpeed, not computed. It
        // brings the walk back after a wait; at stair speed this branch leaves the flag alone.
        if (speed == walkSpeed) SetWalking(true);
        return;
    }
    if (isDrop) {
        ArriveAlighting(*node);
    } else {
        ArriveBoarding(*node);
    }
}

bool PassengerBehaviour::MayGoOn() const {
    const Transform* bus = BusTransform();
    // ArriveBoarding makes the bus the parent at the first stair node. From then on a closing door
    // or a last seat taken by someone else no longer halts the climb.
    if (bus && transform().parent() == bus) return true;
    return isDrop || (BusElementAssistant::ChairAvailable() && BusElementAssistant::DoorOpen());
}

void PassengerBehaviour::ArriveBoarding(PassengerWaypoint& node) {
    if (node.nextTargets.empty()) {
        // Stopping first lowers the walk flag before the seated pose is played. If SitOnBus finds
        // no seat, the passenger has already stopped and simply stands at this node.
        Stop();
        SitOnBus();
        return;
    }
    if (NPCAnimation* poses = anim.Get()) poses->Play(CLIMB_POSE);
    target = AsPassengerWaypoint(node.Next());
    speed = stairSpeed;
    // This parent is what MayGoOn tests, so it has to be set on reaching the first stair node,
    // before the next Update.
    transform().SetParent(BusTransform(), true);
}

void PassengerBehaviour::ArriveAlighting(PassengerWaypoint& node) {
    // Links are followed before the terminal is compared, so the meeting point must have no
    // predecessors, or the walk would go on past it. The foot of the stair also has none: there
    // the walk turns to the terminal, and the second such node recycles the figure.
    if (!node.previousTarget.empty()) {
        target = AsPassengerWaypoint(node.Prev());
        return;
    }
    SetWalking(true);
    speed = walkSpeed;
    // Off the stair: from here on the passenger walks in the world, not along with the bus.
    transform().SetParent(nullptr, true);
    if (&node == GameManager::terminal.Get()) {
        ObjectPool::Recycle(*this);
        return;
    }
    // With no terminal set, target is null and the next Update stops the passenger where it
    // stands.
    target = GameManager::terminal;
}

void PassengerBehaviour::FixedUpdate() {
    // Passengers getting off do not queue, so they cast no ray and keep the canWalk that GetOffBus
    // gave them.
    if (!isWalk || isDrop) return;
    const GameObject* origin = rayPos.Get();
    const Vector3 from = origin ? origin->transform().position() : transform().position();
    const Vector3 ahead = transform().forward();
    DebugLines::DrawRay(from, ahead * tightRayLength, RAY_COLOUR);
    const auto hit = Physics::Raycast(from, ahead, tightRayLength, npcMask);
    // A hit on the figure's own child objects does not count, nor does a passenger that has to
    // give way to this one.
    const bool blocked = hit && !hit->gameObject().transform().IsChildOf(transform()) && !GoesBefore(hit->gameObject());
    SetWalking(!blocked);
    canWalk = !blocked;
}

// Two walking to the same node from either side meet face to face, each in the other's ray: the
// one nearer the node goes on and the other waits its turn, or both would wait for good.
bool PassengerBehaviour::GoesBefore(const GameObject& other) const {
    const PassengerBehaviour* p = other.GetComponent<PassengerBehaviour>();
    const PassengerWaypoint* node = target.Get();
    // Precedence holds only between two boarding walkers with the same target. Anything else in
    // the ray, such as a standing passenger or one getting off, blocks.
    if (!p || !node || !p->isWalk || p->isDrop || p->target.Get() != node) return false;
    const Vector3 goal = node->transform().position();
    // At 0.5 and 0.7 from the node, the first goes on and the second waits. On a tie both go on; a
    // strict comparison would leave both waiting.
    return Vec3::Distance(transform().position(), goal) <= Vec3::Distance(p->transform().position(), goal);
}

// ---- helpers --------------------------------------------------------------------------------

Animator* PassengerBehaviour::Body() const {
    const NPCAnimation* poses = anim.Get();
    return poses ? poses->anim.Get() : nullptr;
}

void PassengerBehaviour::SetWalking(bool walking) const {
    if (Animator* a = Body()) a->SetBool("boolWalk", walking);
}

// Ends the walk where a false canWalk merely pauses it: GetOnBus or GetOffBus has to set isWalk
// again.
void PassengerBehaviour::Stop() {
    isWalk = false;
    SetWalking(false);
}

void PassengerBehaviour::SetCollider(bool on) const {
    if (Collider* c = col.Get()) c->SetEnabled(on);
}

}  // namespace ak
