/*
 * Writes a time-stamped log of a drive, one line for each thing worth noting. It learns of them in
 * two ways: from events, whose handlers the constructor adds and the destructor removes, and by
 * polling, where Frame compares the game's state with what it stored a frame earlier and writes a
 * line on a change. Frame belongs after each tick, and Finish after the last one. Every line goes
 * through Line, which stamps it with the simulated time.
 */
#include "app/headless/TripTranscript.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/flow/MapManager.h"
#include "game/ui/UIManager.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/passengers/TeloletGroup.h"
#include "game/road/PoliceBehaviour.h"
#include "game/road/SPBUManager.h"
#include "game/save/SaveStoreManager.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {
namespace {

// Culture-free, so the transcript reads the same on every machine.
std::string Distance(float displayed) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(displayed));
    return std::string("displayed distance ") + text;
}

std::string Distance() { return Distance(BusElementAssistant::TotalDistance()); }

// A copy by value, so that the last figures can still be printed once the bus is gone.
TripTranscript::TripCounters Counters() {
    return {BusElementAssistant::TotalDistance(), BusElementAssistant::TotalPassenger(), BusElementAssistant::TeloletCount()};
}

std::string CountersText(const TripTranscript::TripCounters& c) {
    return Distance(c.displayed) + ", " + std::to_string(c.seated) + " seated, " + std::to_string(c.telolet) + " telolet";
}

// Where the door was offered last: the stop or terminal whose list the door runs.
std::string DoorPlace() {
    const Component* place = BusElementAssistant::OnDoorOpen.owner.Get();
    return place ? place->gameObject().name() : "no stop";
}

std::string Fixed1(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(x));
    return text;
}

// Counts the object itself and all its descendants, active or not: one with two childless children
// gives 3.
std::size_t ObjectsIn(const Transform& t) {
    std::size_t n = 1;
    for (const Transform* child : t.children()) n += ObjectsIn(*child);
    return n;
}

std::string Litres(float litres) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(litres));
    return text;
}

std::string Fuel() {
    return "fuel " + Litres(BusElementAssistant::Fuel()) + " of " + Litres(BusElementAssistant::MaxFuel()) + " L";
}

// An unset reference counts as not shown, and so does an object under an inactive parent.
bool Shown(const Ref<GameObject>& object) {
    const GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

std::string Wallet() {
    const MoneyManager* wallet = MoneyManager::_Instance.Get();
    return "wallet " + (wallet ? std::to_string(wallet->money) : std::string("none"));
}

}  // namespace

// The handlers capture this, so the tokens Add returns are kept for taking them off again. A
// handler added here needs its matching Remove in the destructor.
TripTranscript::TripTranscript(std::FILE* out) : out_(out) {
    tripStart_ = GameManager::OnTripStart.Add([this] { TripStart(); });
    tripEnd_ = GameManager::OnTripEnd.Add([this] { TripEnd(); });
    doorOpen_ = BusElementAssistant::OnBusDoorOpen.Add([this] { Door(true); });
    doorClose_ = BusElementAssistant::OnBusDoorClose.Add([this] { Door(false); });
    resultClosed_ = UIManager::OnContinue.Add([this] { ResultClosed(); });
    telolet_ = BusElementAssistant::OnTelolet.Add([this] { Line("telolet horn"); });
    ticketShown_ = GameManager::OnTilangStart.Add([this] { TicketShown(); });
    ticketClosed_ = GameManager::OnTilangEnd.Add([this] { TicketClosed(); });
    tollStart_ = GameManager::OnTollPaymentStart.Add([this] { Line("toll asked: " + std::to_string(UIManager::Toll()) + ", " + Wallet()); });
    tollEnd_ = GameManager::OnTollPaymentEnd.Add([this] { Line("toll settled: " + Wallet()); });
    sceneLoaded_ = SceneManager::OnSceneLoaded.Add([this](Scene& scene) { SceneLine(scene, "loaded"); });
    sceneUnloaded_ = SceneManager::OnSceneUnloaded.Add([this](Scene& scene) { SceneLine(scene, "unloaded"); });
}

// With the objects of the loaded scenes and the kept ones, so that a leak across drives shows.
void TripTranscript::SceneLine(const Scene& scene, const char* what) const {
    Runtime& runtime = Runtime::Current();
    std::size_t objects = 0;
    std::vector<Scene*> scenes = runtime.Scenes();
    // Scenes() does not include this one, so it is added to the local list before counting.
    scenes.push_back(&runtime.KeepAcrossLoadsScene());
    for (const Scene* s : scenes) {
        if (!s->isLoaded()) continue;
        for (const GameObject* root : s->rootObjects()) objects += ObjectsIn(root->transform());
    }
    Line("scene " + scene.name() + " " + what + "; " + std::to_string(objects) + " objects in the loaded scenes");
}

// Each token goes back to the event that issued it; a handler left behind would call into a
// destroyed transcript.
TripTranscript::~TripTranscript() {
    GameManager::OnTripStart.Remove(tripStart_);
    GameManager::OnTripEnd.Remove(tripEnd_);
    BusElementAssistant::OnBusDoorOpen.Remove(doorOpen_);
    BusElementAssistant::OnBusDoorClose.Remove(doorClose_);
    UIManager::OnContinue.Remove(resultClosed_);
    BusElementAssistant::OnTelolet.Remove(telolet_);
    GameManager::OnTilangStart.Remove(ticketShown_);
    GameManager::OnTilangEnd.Remove(ticketClosed_);
    GameManager::OnTollPaymentStart.Remove(tollStart_);
    GameManager::OnTollPaymentEnd.Remove(tollEnd_);
    SceneManager::OnSceneLoaded.Remove(sceneLoaded_);
    SceneManager::OnSceneUnloaded.Remove(sceneUnloaded_);
}

// A drive starts with the first frame at which a bus stands in its loaded city; leaving for the
// lobby and driving again starts another.
void TripTranscript::Frame() {
    BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    // Runs before the early return, so that the loss of a bus is reported even when no other bus
    // or city is there.
    Placement(bus);
    if (!bus || !MapManager::StartCityIn()) return;
    // A bus other than the remembered one means a new drive. Its start line is written directly,
    // apart from those OnTripStart brings, and the group list is rebuilt.
    if (bus_.Get() != bus) {
        bus_ = bus;
        started_ = true;
        TripStart();
        FindTeloletGroups();
    }
    Passengers();
    TeloletGroups();
    FuelStation();
    RedLight();
}

// A new bus standing where it was made is no placement; one that goes further in a frame than
// any bus drives was put there. The old bus going ends a drive with the counters it stores.
void TripTranscript::Placement(BusElementAssistant* bus) {
    constexpr float JUMP = 10.0f;
    // Tested before placedBus_ is overwritten, so that a new bus in the same frame does not hide
    // the loss of the old one. Clearing the counters makes the line appear only once.
    if (!placedBus_.Get() && counters_) {
        Line("bus gone: " + CountersText(*counters_));
        counters_.reset();
    }
    if (!bus) return;
    const Vector3 at = bus->transform().position();
    // The stored position means something only for the bus it came from. For that bus, a move from
    // 0 to 12 along one axis in a frame counts as a jump, one to 9 does not.
    const bool jumped = bus == placedBus_.Get() && glm::distance(at, busAt_) > JUMP;
    placedBus_ = bus;
    busAt_ = at;
    // Refreshed ahead of the return below, so that the figures are those of the last frame in
    // which the bus was seen.
    counters_ = Counters();
    if (!jumped) return;
    char where[64];
    std::snprintf(where, sizeof where, "(%.1f, %.1f, %.1f)", static_cast<double>(at.x), static_cast<double>(at.y),
                  static_cast<double>(at.z));
    Line(std::string("bus placed at ") + where + ": " + CountersText(*counters_));
}

void TripTranscript::Finish() {
    if (started_) Line("end of the run: " + std::to_string(tripsEnded_) + " trip(s) ended");
}

void TripTranscript::Line(const std::string& text) const {
    // The time is padded to eight characters so that the texts line up: 12.5 has three spaces
    // before its 12.50.
    std::fprintf(out_, "[%8.2f] %s\n", Time::ElapsedTimeDouble(), text.c_str());
    // Flushed line by line, so that what was written is not lost in the buffer if the run is
    // killed.
    std::fflush(out_);
}

void TripTranscript::TripStart() const { Line("trip start at " + SaveStoreManager::Start_Location()); }

void TripTranscript::TripEnd() {
    ++tripsEnded_;
    // Each bonus is read once, so that the printed parts add up to the printed total: 100, 50 and
    // 20 give 170.
    const int passengerBonus = BusElementAssistant::PassengerBonus();
    const int distanceBonus = BusElementAssistant::DistanceBonus();
    const int teloletBonus = BusElementAssistant::TeloletBonus();
    Line("trip end: " + std::to_string(BusElementAssistant::TotalPassenger()) + " seated, " + Distance() +
         "; passenger bonus " + std::to_string(passengerBonus) + ", distance bonus " + std::to_string(distanceBonus) +
         ", telolet bonus " + std::to_string(teloletBonus) + ", total " +
         std::to_string(passengerBonus + distanceBonus + teloletBonus) + "; " + Wallet());
}

// The HUD has credited the shown total when it tells the passengers the result is closed.
void TripTranscript::ResultClosed() const {
    const UIManager* hud = UIManager::Instance.Get();
    Line("result closed: credited " + std::to_string(hud ? hud->total : 0) + ", " + Wallet());
}

void TripTranscript::Door(bool open) const {
    Line(std::string(open ? "door open at " : "door closed at ") + DoorPlace() + ", " + Distance());
}

// Frame calls this only after its own null check, which is why the bus is used unchecked. The
// number on board comes from the components found beneath the bus object, the seated one from the
// game's counter. A change in either writes a line: 3 and 2 becoming 3 and 3 is enough.
void TripTranscript::Passengers() {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    bus->gameObject().GetComponentsInChildren(onBoardScratch_);
    const int onBoard = static_cast<int>(onBoardScratch_.size());
    const int seated = BusElementAssistant::TotalPassenger();
    if (onBoard == onBoard_ && seated == seated_) return;
    onBoard_ = onBoard;
    seated_ = seated;
    Line("passengers: " + std::to_string(onBoard) + " on board, " + std::to_string(seated) + " seated");
}

// Looked for once: walking every object each frame would cost more than the drive.
void TripTranscript::FindTeloletGroups() {
    groups_.clear();
    for (const Scene* scene : Runtime::Current().Scenes()) {
        for (const GameObject* root : scene->rootObjects()) {
            for (TeloletGroup* group : root->GetComponentsInChildren<TeloletGroup>(true)) groups_.push_back({group});
        }
    }
}

void TripTranscript::TeloletGroups() {
    for (WatchedGroup& w : groups_) {
        const TeloletGroup* group = w.group.Get();
        // A watched group can be gone while the list still holds its entry.
        if (!group) continue;
        const std::string& name = group->gameObject().name();
        // A new bonus takes precedence: if the calling state changes in the same frame, only the
        // cheer is written. The bonus flag going back to false writes nothing by itself.
        if (group->giveBonus != w.answered && group->giveBonus) {
            Line(name + " cheers: " + std::to_string(BusElementAssistant::TeloletCount()) + " answered call(s) this trip");
        } else if (group->isActive != w.calling) {
            Line(name + (group->isActive ? " calling" : " quiet"));
        }
        w.calling = group->isActive;
        w.answered = group->giveBonus;
    }
}

void TripTranscript::RedLight() {
    const VehicleController* bus = BusElementAssistant::Vehicle();
    const bool controlled = bus && bus->canControl;
    if (GameManager::masukTilangArea != registered_) {
        registered_ = GameManager::masukTilangArea;
        Line(registered_ ? "red light: the bus is past a stop line on red" : "red light: green again, the bus is no longer registered");
    }
    // Compares the previous frame's control with this frame's registration, so registered_ must be
    // updated above and controlled_ only below. Testing the bus again keeps a missing vehicle,
    // which also reads as not controlled, from being logged as a whistle.
    if (bus && controlled_ && !controlled && registered_) {
        Line("police: whistle at " + Fixed1(bus->speed()) + " km/h; brake on, power cut, control taken");
    }
    controlled_ = controlled;
}

void TripTranscript::TicketShown() const {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    // Any link of this chain may come up empty and the line is still written. The distance is
    // measured only with an active scene, an officer and a driver at hand.
    const GameObject* scene = bus ? bus->sceneTilangGO.Get() : nullptr;
    const PoliceBehaviour* officer = scene ? scene->GetComponentInChildren<PoliceBehaviour>() : nullptr;
    const Waypoint* driver = BusElementAssistant::Driver();
    const VehicleCamera* camera = bus ? bus->cam.Get() : nullptr;
    const VehicleController* vehicle = BusElementAssistant::Vehicle();
    std::string police = "no police scene";
    if (scene && scene->activeInHierarchy() && officer && driver) {
        const float apart = Vec3::Distance(officer->transform().position(), driver->transform().position());
        police = "police car and officer beside the bus, the officer " + Fixed1(apart) + " m from the driver";
    }
    Line("ticket: fine " + std::to_string(UIManager::Fine()) + " to pay; " + police + "; camera view " +
         (camera ? std::to_string(camera->currentView()) : std::string("none")) + "; the bus at " +
         Fixed1(vehicle ? vehicle->speed() : 0.0f) + " km/h; " + Wallet());
}

void TripTranscript::TicketClosed() const {
    const VehicleController* bus = BusElementAssistant::Vehicle();
    // Needs canControl set and cutGas clear; with just one of them the line reads as still taken.
    const bool back = bus && bus->canControl && !bus->cutGas;
    Line("ticket closed: " + Wallet() + "; " + (back ? "control back" : "control still taken"));
}

}  // namespace ak

namespace ak {

// The lines mark changes between frames: a prompt that stays up for 200 frames is written once,
// when it first shows. With no station the stored flags keep their last values.
void TripTranscript::FuelStation() {
    const SPBUManager* station = SPBUManager::_Instance.Get();
    if (!station) return;
    const bool prompt = Shown(station->spbuWarning);
    const bool panel = Shown(station->spbuAmount);
    if (prompt && !fuelPrompt_) Line("fuel prompt shown");
    if (panel && !fuelPanel_) Line("fuel purchase open: " + Fuel() + ", " + Wallet());
    // Amount and price are read in the frame the refill is first seen. The cast drops the fraction
    // of the price, so 1500.75 prints as 1500.
    if (station->isRefill && !refilling_) {
        Line("fuel bought: " + Litres(station->amount) + " L for " + std::to_string(static_cast<int>(station->price)) + ", " +
             Wallet());
    }
    if (!station->isRefill && refilling_) Line("refill done: " + Fuel());
    // Stored last, because the tests above need the previous frame's values; set any earlier, they
    // would never see a change.
    fuelPrompt_ = prompt;
    fuelPanel_ = panel;
    refilling_ = station->isRefill;
}

}  // namespace ak
