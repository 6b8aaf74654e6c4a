#include "app/headless/TripTranscript.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/ui/UIManager.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/passengers/TeloletGroup.h"
#include "game/road/SPBUManager.h"
#include "game/save/SaveStoreManager.h"

namespace ak {
namespace {

// Culture-free, so the transcript reads the same on every machine.
std::string Distance() {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(BusElementAssistant::TotalDistance()));
    return std::string("displayed distance ") + text;
}

// Where the door was offered last: the stop or terminal whose list the door runs.
std::string DoorPlace() {
    const Component* place = BusElementAssistant::OnDoorOpen.owner.Get();
    return place ? place->gameObject().name() : "no stop";
}

// Objects and their components in a tree: what a scene holds, pooled objects included.
std::size_t TreeObjects(const Transform& t) {
    std::size_t n = 1 + t.gameObject().components().size();
    for (const Transform* child : t.children()) n += TreeObjects(*child);
    return n;
}

std::size_t ObjectsInScenes() {
    std::size_t n = 0;
    for (const Scene* scene : Runtime::Current().Scenes()) {
        for (const GameObject* root : scene->rootObjects()) n += TreeObjects(root->transform());
    }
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

bool Shown(const Ref<GameObject>& object) {
    const GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

std::string Wallet() {
    const MoneyManager* wallet = MoneyManager::_Instance.Get();
    return "wallet " + (wallet ? std::to_string(wallet->money) : std::string("none"));
}

}  // namespace

TripTranscript::TripTranscript(std::FILE* out) : out_(out) {
    tripStart_ = GameManager::OnTripStart.Add([this] { TripStart(); });
    tripEnd_ = GameManager::OnTripEnd.Add([this] { TripEnd(); });
    doorOpen_ = BusElementAssistant::OnBusDoorOpen.Add([this] { Door(true); });
    doorClose_ = BusElementAssistant::OnBusDoorClose.Add([this] { Door(false); });
    resultClosed_ = UIManager::OnContinue.Add([this] { ResultClosed(); });
    telolet_ = BusElementAssistant::OnTelolet.Add([this] { Line("telolet horn"); });
}

TripTranscript::~TripTranscript() {
    GameManager::OnTripStart.Remove(tripStart_);
    GameManager::OnTripEnd.Remove(tripEnd_);
    BusElementAssistant::OnBusDoorOpen.Remove(doorOpen_);
    BusElementAssistant::OnBusDoorClose.Remove(doorClose_);
    UIManager::OnContinue.Remove(resultClosed_);
    BusElementAssistant::OnTelolet.Remove(telolet_);
}

void TripTranscript::Frame() {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (bus && !started_) {
        started_ = true;
        busAt_ = bus->transform().position();
        TripStart();
        FindTeloletGroups();
    }
    Scenes();
    if (!bus) return;
    Placed();
    Passengers();
    TeloletGroups();
    FuelStation();
}

void TripTranscript::Finish() {
    if (started_) Line("end of the run: " + std::to_string(tripsEnded_) + " trip(s) ended");
}

void TripTranscript::Line(const std::string& text) const {
    std::fprintf(out_, "[%8.2f] %s\n", Time::ElapsedTimeDouble(), text.c_str());
    std::fflush(out_);
}

void TripTranscript::TripStart() const { Line("trip start at " + SaveStoreManager::Start_Location()); }

void TripTranscript::TripEnd() {
    ++tripsEnded_;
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

void TripTranscript::Scenes() {
    scenesScratch_.clear();
    for (const Scene* scene : Runtime::Current().Scenes()) {
        if (scene->isLoaded() && !scene->rootObjects().empty()) scenesScratch_.push_back(scene->name());
    }
    for (const std::string& name : scenes_) {
        if (std::find(scenesScratch_.begin(), scenesScratch_.end(), name) == scenesScratch_.end()) Line("scene unloaded: " + name);
    }
    for (const std::string& name : scenesScratch_) {
        if (std::find(scenes_.begin(), scenes_.end(), name) != scenes_.end()) continue;
        Line("scene loaded: " + name + "; " + std::to_string(ObjectsInScenes()) + " objects in the scenes");
    }
    scenes_.swap(scenesScratch_);
}

// Farther in one frame than any bus drives: it was put there.
void TripTranscript::Placed() {
    constexpr float JUMP = 10.0f;
    const Vector3 at = BusElementAssistant::_Instance.Get()->transform().position();
    const bool jumped = glm::distance(at, busAt_) > JUMP;
    busAt_ = at;
    if (!jumped) return;
    char where[64];
    std::snprintf(where, sizeof where, "(%.1f, %.1f, %.1f)", static_cast<double>(at.x), static_cast<double>(at.y),
                  static_cast<double>(at.z));
    Line(std::string("bus placed at ") + where + ": " + Distance() + ", " +
         std::to_string(BusElementAssistant::TotalPassenger()) + " seated, " +
         std::to_string(BusElementAssistant::TeloletCount()) + " telolet");
}

// Looked for once: walking every object each frame would cost more than the drive.
void TripTranscript::FindTeloletGroups() {
    for (const Scene* scene : Runtime::Current().Scenes()) {
        for (const GameObject* root : scene->rootObjects()) {
            for (TeloletGroup* group : root->GetComponentsInChildren<TeloletGroup>(true)) groups_.push_back({group});
        }
    }
}

void TripTranscript::TeloletGroups() {
    for (WatchedGroup& w : groups_) {
        const TeloletGroup* group = w.group.Get();
        if (!group) continue;
        const std::string& name = group->gameObject().name();
        if (group->giveBonus != w.answered && group->giveBonus) {
            Line(name + " cheers: " + std::to_string(BusElementAssistant::TeloletCount()) + " answered call(s) this trip");
        } else if (group->isActive != w.calling) {
            Line(name + (group->isActive ? " calling" : " quiet"));
        }
        w.calling = group->isActive;
        w.answered = group->giveBonus;
    }
}

}  // namespace ak

namespace ak {

void TripTranscript::FuelStation() {
    const SPBUManager* station = SPBUManager::_Instance.Get();
    if (!station) return;
    const bool prompt = Shown(station->spbuWarning);
    const bool panel = Shown(station->spbuAmount);
    if (prompt && !fuelPrompt_) Line("fuel prompt shown");
    if (panel && !fuelPanel_) Line("fuel purchase open: " + Fuel() + ", " + Wallet());
    if (station->isRefill && !refilling_) {
        Line("fuel bought: " + Litres(station->amount) + " L for " + std::to_string(static_cast<int>(station->price)) + ", " +
             Wallet());
    }
    if (!station->isRefill && refilling_) Line("refill done: " + Fuel());
    fuelPrompt_ = prompt;
    fuelPanel_ = panel;
    refilling_ = station->isRefill;
}

}  // namespace ak
