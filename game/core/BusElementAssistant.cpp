/*
 * Runs the player's bus during a drive: every frame adds driven distance and burns fuel, while
 * buttons and events work the door, horns, lamps and indicators. Static accessors find the live
 * bus through `_Instance`, which OnCreate sets, and fall back to zero, null, false or no action
 * without one. OnEnable subscribes to trip and camera events and applies the saved looks; Start
 * then loads the tank and starts the play clock. OnDisable unsubscribes and, if Start has run,
 * saves the counters that Resume later reads back.
 */
#include "game/core/BusElementAssistant.h"

#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/StroboController.h"
#include "game/infra/ObjectPool.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/save/SaveStoreManager.h"
#include "game/traffic/AIManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToggleSprite.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/savefile/SaveFile.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {
namespace {

// Looked up afresh on each call and null without a live bus, so callers test it before they
// dereference it.
BusElementAssistant* Bus() { return BusElementAssistant::_Instance.Get(); }

// Does nothing for an unset or vanished object, so a scene may leave optional parts unwired.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// A missing object counts as hidden.
bool IsShown(const Ref<GameObject>& object) {
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

void Flip(const Ref<GameObject>& object) { SetActive(object, !IsShown(object)); }

// An element of a per-choice table (liveries, rims, bumpers), or null for a number it lacks.
// A scene without the table (a test road) has nothing to apply and says nothing.
template <class T>
const T* Pick(const std::vector<T>& table, int index, const char* what) {
    // The sign is tested before the cast, so -1 can't turn into a huge unsigned index. With three
    // entries, 2 yields the last one, while 3 falls through to the warning. The pointer refers
    // into the table itself and is good only while the table is unchanged.
    if (index >= 0 && index < static_cast<int>(table.size())) return &table[static_cast<std::size_t>(index)];
    if (table.empty()) return nullptr;
    Log::Warning("bus: no ", what, " number ", index, " in the scene's table of ", table.size());
    return nullptr;
}

// A passenger of a look drawn from the traffic manager's templates, from the object pool.
PassengerBehaviour* NewPassenger() {
    // Null when the traffic manager offers no template; Resume then skips that passenger.
    PassengerBehaviour* look = AIManager::Passenger();
    return look ? &ObjectPool::Spawn(*look) : nullptr;
}

}  // namespace

// These strings are the names the type registry knows, so renaming one breaks whatever refers to
// it. Some operations go to a private method because a static accessor already has the public
// name: "ToggleDoor" runs Door, and "ContinueLastSession" runs Resume. Running state such as fuel,
// doorState and lightIndex is not registered, nor are chairs and vehicle, which OnCreate looks up.
void BusElementAssistant::Describe(TypeInfo<BusElementAssistant>& t) {
    t.Field("cam", &BusElementAssistant::cam)
        .Field("doorButton", &BusElementAssistant::doorButton)
        .Field("doorAnim", &BusElementAssistant::doorAnim)
        .Field("stair", &BusElementAssistant::stair)
        .Field("driverSeat", &BusElementAssistant::driverSeat)
        .Field("bodySHD", &BusElementAssistant::bodySHD)
        .Field("uiCanvas", &BusElementAssistant::uiCanvas)
        .Field("fuelImg", &BusElementAssistant::fuelImg)
        .Field("fuelImg2", &BusElementAssistant::fuelImg2)
        .Field("totalChairLabel", &BusElementAssistant::totalChairLabel)
        .Field("totalChairLabel2", &BusElementAssistant::totalChairLabel2)
        .Field("maxFuel", &BusElementAssistant::maxFuel)
        .Field("passengerFee", &BusElementAssistant::passengerFee)
        .Field("bonusDistance", &BusElementAssistant::bonusDistance)
        .Field("livery", &BusElementAssistant::livery)
        .Field("liveryMaterial", &BusElementAssistant::liveryMaterial)
        .Field("kacaMaterial", &BusElementAssistant::kacaMaterial)
        .Field("velgMaterial", &BusElementAssistant::velgMaterial)
        .Field("velgOffset", &BusElementAssistant::velgOffset)
        .Field("frontBumperMeshFilter", &BusElementAssistant::frontBumperMeshFilter)
        .Field("rearBumperMeshFilter", &BusElementAssistant::rearBumperMeshFilter)
        .Field("bumperFront", &BusElementAssistant::bumperFront)
        .Field("bumperRear", &BusElementAssistant::bumperRear)
        .Field("supirGO", &BusElementAssistant::supirGO)
        .Field("sceneTilangGO", &BusElementAssistant::sceneTilangGO)
        .Field("strobo", &BusElementAssistant::strobo)
        .Field("sideMirror", &BusElementAssistant::sideMirror)
        .Field("wiperAnim", &BusElementAssistant::wiperAnim)
        .Field("lights", &BusElementAssistant::lights)
        .Field("lightFlare1", &BusElementAssistant::lightFlare1)
        .Field("lightFlare2", &BusElementAssistant::lightFlare2)
        .Field("AddLight", &BusElementAssistant::AddLight)
        .Field("lampMaterial", &BusElementAssistant::lampMaterial)
        .Field("spawnerAdd", &BusElementAssistant::spawnerAdd)
        .Field("spawnerRemove", &BusElementAssistant::spawnerRemove)
        .Field("spawnerLabel", &BusElementAssistant::spawnerLabel)
        .Field("binarSeinKiri", &BusElementAssistant::binarSeinKiri)
        .Field("binarSeinKanan", &BusElementAssistant::binarSeinKanan)
        .Field("seinKiri", &BusElementAssistant::seinKiri)
        .Field("seinKanan", &BusElementAssistant::seinKanan)
        .Field("stroboToggle", &BusElementAssistant::stroboToggle)
        .Field("stroboController", &BusElementAssistant::stroboController)
        .Operation("ToggleLight", &BusElementAssistant::ToggleLight)
        .Operation("CheckLight", &BusElementAssistant::CheckLight)
        .Operation("SetLampOn", &BusElementAssistant::SetLampOn)
        .Operation("ToggleSeinKanan", &BusElementAssistant::ToggleSeinKanan)
        .Operation("ToggleSeinKiri", &BusElementAssistant::ToggleSeinKiri)
        .Operation("ToggleEmergency", &BusElementAssistant::ToggleEmergency)
        .Operation("ToggleWiper", &BusElementAssistant::ToggleWiper)
        .Operation("SetAirBrake", &BusElementAssistant::SetAirBrake)
        .Operation("Spok2", &BusElementAssistant::Spok2)
        .Operation("SetSpok2", &BusElementAssistant::SetSpok2)
        .Operation("ToggleStrobo", &BusElementAssistant::ToggleStrobo)
        .Operation("ToggleSpawner", &BusElementAssistant::ToggleSpawner)
        .Operation("ToggleDoor", &BusElementAssistant::Door)
        .Operation("ToggleDoorButton", &BusElementAssistant::ShowDoorButton)
        .Operation("ContinueLastSession", &BusElementAssistant::Resume)
        .Operation("DeleteLastSession", &BusElementAssistant::EraseSession)
        .Operation("Reset", &BusElementAssistant::Reset)
        .Operation("TerminalStop", &BusElementAssistant::TerminalStop)
        .Operation("KlaksonOn", &BusElementAssistant::KlaksonOn)
        .Operation("Telolet1On", &BusElementAssistant::Telolet1On)
        .Operation("Telolet2On", &BusElementAssistant::Telolet2On);
}

// ---- static accessors -----------------------------------------------------------------------

float BusElementAssistant::TotalDistance() { return Bus() ? Bus()->totalDistance * DISPLAY_FACTOR : 0.0f; }
// Driven kilometres, the unit that is saved. TotalDistance multiplies them by 16 for display, so
// 2.5 driven reads as 40.
float BusElementAssistant::Distance() { return Bus() ? Bus()->totalDistance : 0.0f; }
int BusElementAssistant::TeloletCount() { return Bus() ? Bus()->teloletCount : 0; }

int BusElementAssistant::TotalPassenger() {
    const BusElementAssistant* bus = Bus();
    const IntereriorChair* seats = bus ? bus->chairs.Get() : nullptr;
    return seats ? seats->Seated() : 0;
}

// Paid for those seated at the moment of the call: 12 passengers at a fee of 225 give 2700.
int BusElementAssistant::PassengerBonus() { return Bus() ? TotalPassenger() * Bus()->passengerFee : 0; }
int BusElementAssistant::TeloletBonus() { return TeloletCount() * TELOLET_PAY; }

int BusElementAssistant::DistanceBonus() {
    if (!Bus()) return 0;
    // Single precision, truncated toward zero, as the trip result has always paid it.
    const float pay = TotalDistance() * static_cast<float>(Bus()->bonusDistance);
    // With 1.03 km driven and a bonusDistance of 10, 16.48 displayed km earn 164.8, which is paid
    // as 164.
    return static_cast<int>(std::trunc(pay));
}

Waypoint* BusElementAssistant::Driver() { return Bus() ? Bus()->driverSeat.Get() : nullptr; }
VehicleController* BusElementAssistant::Vehicle() { return Bus() ? Bus()->vehicle.Get() : nullptr; }
float BusElementAssistant::Fuel() { return Bus() ? Bus()->fuel : 0.0f; }

// The gauges follow at the next CalculateFuel. Raising an empty tank above 0 also makes Update
// burn fuel again.
void BusElementAssistant::SetFuel(float litres) {
    if (Bus()) Bus()->fuel = litres;
}

float BusElementAssistant::MaxFuel() { return Bus() ? Bus()->maxFuel : 0.0f; }
// The argument is a fraction, not a number out of 100: 0.5 of a 65 litre tank is 32.5.
float BusElementAssistant::GetCapacityByPercentage(float p) { return MaxFuel() * p; }

bool BusElementAssistant::ChairAvailable() {
    const BusElementAssistant* bus = Bus();
    const IntereriorChair* seats = bus ? bus->chairs.Get() : nullptr;
    return seats && seats->Available();
}

bool BusElementAssistant::DoorOpen() { return Bus() && Bus()->doorState; }

// Returns null for an index outside the list as well as for an entry whose waypoint is gone.
Waypoint* BusElementAssistant::Stair(int index) {
    const BusElementAssistant* bus = Bus();
    if (!bus || index < 0 || index >= static_cast<int>(bus->stair.size())) return nullptr;
    return bus->stair[static_cast<std::size_t>(index)].Get();
}

// Unlike ChairAvailable this takes the seat, so call it only for a passenger who will use it. Null
// means that no seat was given, and the HUD label is then left alone.
GameObject* BusElementAssistant::Chair() {
    BusElementAssistant* bus = Bus();
    IntereriorChair* seats = bus ? bus->chairs.Get() : nullptr;
    GameObject* seat = seats ? seats->Take() : nullptr;
    if (!seat) return nullptr;
    if (UIManager* hud = UIManager::Instance.Get()) hud->UpdatePassengerLabel();
    return seat;
}

// A request to hide the button is overruled while the door is open; see ShowDoorButton.
void BusElementAssistant::ToggleDoorButton(bool b) {
    if (Bus()) Bus()->ShowDoorButton(b);
}

void BusElementAssistant::ToggleDoor() {
    if (Bus()) Bus()->Door();
}

void BusElementAssistant::IncreaseTeloletScore(int i) {
    if (Bus()) Bus()->teloletCount += i;
}

void BusElementAssistant::ContinueLastSession() {
    if (Bus()) Bus()->Resume();
}

void BusElementAssistant::SpawnBus(const Vector3& pos, const Quaternion& rot) {
    if (Bus()) Bus()->Place(pos, rot);
}

// Needs no live bus, as it touches only the save file. LAST_FUEL is not among the keys, so the
// stored fuel level outlives the session.
void BusElementAssistant::DeleteLastSession() {
    SaveFile& file = SaveFile::Default();
    for (std::string_view key : {SaveStoreManager::LAST_POS, SaveStoreManager::LAST_ROT, SaveStoreManager::LAST_DISTANCE,
                                 SaveStoreManager::LAST_PASSENGER, SaveStoreManager::LAST_TELOLET,
                                 SaveStoreManager::START_SESSION}) {
        file.Delete(key);
    }
}

// ---- the drive ------------------------------------------------------------------------------

void BusElementAssistant::Update() {
    CalculateDistance();
    // The test makes running dry a single event. CalculateFuel handles it in the frame that brings
    // the tank to 0 or below, and is then skipped until fuel is added.
    if (fuel > 0.0f) CalculateFuel();
}

void BusElementAssistant::CalculateDistance() {
    const VehicleController* v = vehicle.Get();
    // Speed is in km/h, so the frame time is turned into hours: 0.02 s at 72 km/h adds 0.0004 km.
    // Without a vehicle the increment is 0, not the last frame's value.
    distanceIncrement = v ? Time::DeltaTime() / 3600.0f * v->speed() : 0.0f;
    totalDistance += distanceIncrement;
}

void BusElementAssistant::CalculateFuel() {
    const VehicleController* v = vehicle.Get();
    // Use depends on distance alone: 3.5 / 1800 per second against 1 / 3600 km per second comes to
    // 7 litres per driven km at any speed. A full tank of 65 lasts about 9.3 driven km, or some
    // 149 on the display. A standing bus burns nothing.
    if (v) fuel -= Time::DeltaTime() / 1800.0f * v->speed() * 3.5f;
    Image* gauge = fuelImg.Get();
    if (gauge) gauge->SetFillAmount(fuel / maxFuel);
    // Copies the first gauge's value so that both show the same, and works the ratio out itself
    // only when the first is missing.
    if (Image* second = fuelImg2.Get()) second->SetFillAmount(gauge ? gauge->fillAmount() : fuel / maxFuel);
    // Also reached from Start, so a bus that loads an empty tank reports it there, although Update
    // would never call this method for it.
    if (fuel > 0.0f) return;
    GameManager::StartEmptyFuel();
    AudioToolkit::Play("Empty_Fuel");
}

// One call opens or closes, depending on doorState, which keeps its old value until the last line.
// Listeners called from here therefore still see the state before the change through DoorOpen.
void BusElementAssistant::Door() {
    AudioToolkit::Play("Bus_Door");
    VehicleCamera* camera = cam.Get();
    VehicleController* v = vehicle.Get();
    UIManager* hud = UIManager::Instance.Get();
    Animator* anim = doorAnim.Get();
    if (doorState) {
        // Back to the view that was in use when the door opened.
        if (camera) camera->SwitchView(camID);
        SetActive(doorButton, false);
        // The stop's actions are dropped on closing, so opening the door again does not repeat
        // them unless they have been added anew.
        if (ActionList<>* list = OnDoorOpen.Get()) list->RemoveAllListeners();
        if (hud) hud->ShowDoorButtonPicture(false);
        OnBusDoorClose.Raise();
        // Undoes the throttle cut and the control lock set on opening.
        if (v) {
            v->canControl = true;
            v->cutGas = false;
        }
        // Closing is the opening clip run backwards: it starts at the end, 1, with speed -1, where
        // opening starts at 0 with speed 1.
        if (anim) {
            anim->SetFloat("speed", -1.0f);
            anim->Play("Door", -1, 1.0f);
        }
    } else {
        // Null once the stop that owns the list is gone, in which case the door just opens.
        if (ActionList<>* list = OnDoorOpen.Get()) list->Invoke();
        if (camera) {
            // Must be read before the switch, otherwise closing would return to the door view
            // itself.
            camID = camera->currentView();
            camera->SwitchView(DOOR_VIEW);
        }
        if (hud) hud->ShowDoorButtonPicture(true);
        OnBusDoorOpen.Raise();
        if (v) {
            v->brakeInput = 1.0f;
            v->cutGas = true;
            v->canControl = false;
        }
        if (anim) {
            anim->SetFloat("speed", 1.0f);
            anim->Play("Door", -1, 0.0f);
        }
    }
    // Flipped last, since both branches above choose by the old value.
    doorState = !doorState;
}

// An open door keeps its button: a bus that rolls out of the stop with the door open must still
// be able to close it (the open door holds the brakes).
void BusElementAssistant::ShowDoorButton(bool b) { SetActive(doorButton, b || doorState); }

void BusElementAssistant::Resume() {
    // An absent counter reads as 0.
    const SaveFile& file = SaveFile::Default();
    totalDistance = file.Load<float>(SaveStoreManager::LAST_DISTANCE);
    // Only the number of passengers is stored, not who they were, so each one is drawn afresh and
    // may look different. A count of 0 or less spawns nobody.
    const int stored = file.Load<std::int32_t>(SaveStoreManager::LAST_PASSENGER);
    for (int i = 0; i < stored; ++i) {
        PassengerBehaviour* passenger = NewPassenger();
        // A record of more passengers than this body seats: the extra ones go back.
        if (passenger && !passenger->SitOnBus()) ObjectPool::Recycle(*passenger);
    }
    teloletCount = file.Load<std::int32_t>(SaveStoreManager::LAST_TELOLET);
    // Places the bus after the passengers and counters are restored, then turns on its camera and
    // canvas.
    Place(SaveStoreManager::LastPosition(), SaveStoreManager::LastRotation());
}

// Shared by SpawnBus and Resume, so a new drive and a continued one both end with the camera and
// the HUD canvas on.
void BusElementAssistant::Place(const Vector3& pos, const Quaternion& rot) {
    transform().SetPositionAndRotation(pos, rot);
    if (VehicleCamera* camera = cam.Get()) camera->gameObject().SetActive(true);
    SetActive(uiCanvas, true);
}

// A member wrapper for the static method, because the trip event and the type registry bind to
// methods of an instance.
void BusElementAssistant::EraseSession() { DeleteLastSession(); }

// Returns at once; the passengers leave over the following seconds, one routine step at a time.
void BusElementAssistant::TerminalStop() { StartRoutine(DropOffPassenger()); }

Routine BusElementAssistant::DropOffPassenger() {
    std::vector<Ref<PassengerBehaviour>> leaving;
    // The list is gathered before anyone leaves, so changes among the bus's children during the
    // waits can't upset the loop.
    for (PassengerBehaviour* p : gameObject().GetComponentsInChildren<PassengerBehaviour>()) leaving.emplace_back(p);
    for (const Ref<PassengerBehaviour>& p : leaving) {
        // The wait comes before each passenger, the first included: 20 passengers take about 10
        // seconds.
        co_await WaitForSeconds(0.5f);
        // A passenger may have vanished during the wait, so the reference is resolved only now.
        if (PassengerBehaviour* passenger = p.Get()) passenger->GetOffBus();
    }
}

// Runs at trip start and clears what the last trip earned. Fuel is left as it is, because the tank
// carries over between trips.
void BusElementAssistant::Reset() {
    totalDistance = 0.0f;
    teloletCount = 0;
    if (IntereriorChair* seats = chairs.Get()) seats->ResetChairs();
}

// ---- horns ------------------------------------------------------------------------------------

// Items are numbered from 1, the saved choices from 0.
void BusElementAssistant::KlaksonOn() {
    // Cuts the previous horn first, so repeated presses don't pile up.
    AudioToolkit::StopCategory("Klakson");
    AudioToolkit::Play("Klakson-" + std::to_string(SaveStoreManager::Klakson() + 1));
}

void BusElementAssistant::Telolet1On() { SoundTelolet(SaveStoreManager::TeloletA()); }
void BusElementAssistant::Telolet2On() { SoundTelolet(SaveStoreManager::TeloletB()); }

// Saved number 0 plays "Telolet-1". The salute count does not change here; it grows through
// IncreaseTeloletScore.
void BusElementAssistant::SoundTelolet(int number) {
    AudioToolkit::StopCategory("Telolet");
    AudioToolkit::Play("Telolet-" + std::to_string(number + 1));
    OnTelolet.Raise();
}

// ---- controls and effects ------------------------------------------------------------------

bool BusElementAssistant::InCabinView() {
    const BusElementAssistant* bus = Bus();
    const VehicleCamera* camera = bus ? bus->cam.Get() : nullptr;
    return camera && camera->currentMode() == VehicleCamera::CABIN;
}

// Each press steps through 0, 1, 2 and back to 0: off, low beam, high beam, off.
void BusElementAssistant::ToggleLight() {
    lightIndex = (lightIndex + 1) % 3;
    switch (lightIndex) {
    // Does not switch the lamps on, as state 2 is reached only from state 1, which already did.
    case 2:
        Log::Info("远光");
        SetMyLightScale(3.0f, 3.0f, 3.0f);
        break;
    case 1:
        SetActive(lights, true);
        Log::Info("近光");
        SetMyLightScale(2.0f, 2.0f, 2.0f);
        break;
    default:
        Log::Info("默认");
        SetActive(lights, false);
        SetMyLightScale(2.0f, 2.0f, 2.0f);
        break;
    }
}

void BusElementAssistant::CheckLight(bool b) {
    // The lamps follow the argument only while the light cycle is off. With a beam on they stay
    // lit, so a false here can't put out a light the driver chose.
    if (lightIndex == 0) SetActive(lights, b);
    if (b) SetMyLightScale(4.0f, 4.0f, 4.0f);
    else if (lightIndex == 1) SetMyLightScale(2.0f, 2.0f, 3.0f);
    else SetMyLightScale(3.0f, 3.0f, 3.0f);
}

void BusElementAssistant::SetMyLightScale(float a, float b, float c) {
    if (GameObject* volume = AddLight.Get()) volume->transform().SetLocalScale({a, b, c});
}

// The lamp glass shows its lit half and glows: the renderer adds the emission colour, so an unlit
// lamp carries black.
void BusElementAssistant::SetLampOn(bool b) {
    if (!lampMaterial) return;
    // A beam that is on wins: SetLampOn(false) at lightIndex 1 still leaves the glass lit.
    const bool lit = b || lightIndex > 0;
    lampMaterial->SetMainTextureOffset(lit ? Vector2(0.0f, LIT_HALF) : Vector2(0.0f));
    lampMaterial->SetColor("_EmissionColor", lit ? Color{1.0f, 0.97f, 0.88f, 1.0f} : Color::Black());
}

// Serves both sides; the callers only swap which pair is pressed and which is the other. The other
// pair always goes out first, so an indicator press never leaves both sides on.
void BusElementAssistant::ToggleSein(const Ref<GameObject>& lamp, const Ref<GameObject>& glow,
                                     const Ref<GameObject>& otherLamp, const Ref<GameObject>& otherGlow) {
    SetActive(otherLamp, false);
    SetActive(otherGlow, false);
    // With the hazard lights on, the pressed side is already lit and a flip would turn it off. The
    // press ends the hazard state instead and keeps that side blinking on its own.
    if (emergency) {
        emergency = false;
        SetActive(lamp, true);
        SetActive(glow, true);
        return;
    }
    Flip(lamp);
    // The glow copies the lamp instead of being flipped itself, so the two can't drift apart.
    SetActive(glow, IsShown(lamp));
}

void BusElementAssistant::ToggleSeinKanan() { ToggleSein(seinKanan, binarSeinKanan, seinKiri, binarSeinKiri); }
void BusElementAssistant::ToggleSeinKiri() { ToggleSein(seinKiri, binarSeinKiri, seinKanan, binarSeinKanan); }

void BusElementAssistant::ToggleEmergency() {
    const std::array<Ref<GameObject>, 4> all{seinKiri, seinKanan, binarSeinKiri, binarSeinKanan};
    // All four go dark whichever way the switch goes, so an indicator that was on before does not
    // remain when the hazard lights end.
    for (const Ref<GameObject>& o : all) SetActive(o, false);
    emergency = !emergency;
    if (!emergency) return;
    for (const Ref<GameObject>& o : all) SetActive(o, true);
}

void BusElementAssistant::ToggleWiper() {
    // The animator's own flag is the only record of the wiper state, so there is no second copy to
    // keep in step.
    if (Animator* anim = wiperAnim.Get()) anim->SetBool("BoolOn", !anim->GetBool("BoolOn"));
}

void BusElementAssistant::SetAirBrake() { AudioToolkit::Play("Bus_Brake"); }
void BusElementAssistant::Spok2() { AudioToolkit::Play("Spok2"); }
// The same sound as Spok2, but with 0.5 in place of 1 while the camera is in the cabin.
void BusElementAssistant::SetSpok2() { AudioToolkit::Play("Spok2", InCabinView() ? 0.5f : 1.0f); }

void BusElementAssistant::ToggleStrobo() {
    const int pattern = SaveStoreManager::USED_STROBO();
    // A negative saved number means there is no pattern to use. Leaving before the flip keeps the
    // lamps and the button's picture unchanged together.
    if (pattern < 0) {
        Log::Info("没有使用条件");
        return;
    }
    Flip(strobo);
    if (StroboController* controller = stroboController.Get()) controller->SetVariation(pattern);
    if (UIToggleSprite* picture = stroboToggle.Get()) picture->Toggle();
}

// Each object is flipped from its own state, so they alternate only if the scene starts them
// opposite. The label is written afterwards and shows the new state of spawnerAdd.
void BusElementAssistant::ToggleSpawner() {
    Flip(spawnerAdd);
    Flip(spawnerRemove);
    if (Text* label = spawnerLabel.Get()) label->SetText(std::string("AI\n") + (IsShown(spawnerAdd) ? "True" : "False"));
}

void BusElementAssistant::CabinViewSelected() {
    // The cabin mirror appears only if the saved Spion choice is on, while the flares are hidden
    // regardless.
    SetActive(sideMirror, SaveStoreManager::Spion());
    SetActive(lightFlare1, false);
    SetActive(lightFlare2, false);
}

void BusElementAssistant::TopViewSelected() {
    SetActive(sideMirror, false);
    SetActive(lightFlare1, true);
    SetActive(lightFlare2, true);
}

// ---- lifecycle ------------------------------------------------------------------------------

void BusElementAssistant::OnCreate() {
    // Every static accessor works on this bus from here on; a bus created later takes its place.
    _Instance = this;
    chairs = gameObject().GetComponentInChildren<IntereriorChair>(true);
    vehicle = GetComponent<VehicleController>();
}

// Each subscription here has its counterpart in OnDisable. Add or remove them in pairs, or
// handlers run twice after the bus is enabled again.
void BusElementAssistant::OnEnable() {
    GameManager::OnTripStart.Add(this, &BusElementAssistant::Reset);
    GameManager::OnTripEnd.Add(this, &BusElementAssistant::TerminalStop);
    GameManager::OnTripEnd.Add(this, &BusElementAssistant::EraseSession);
    const bool doubleDecker = SaveStoreManager::IsSDD();
    SetActive(bodySHD, !doubleDecker);
    // Overrides both the field's default and any value the scene gave it.
    passengerFee = doubleDecker ? 350 : 225;
    ApplyLooks();
    VehicleCamera::OnCabinView.Add(this, &BusElementAssistant::CabinViewSelected);
    VehicleCamera::OnTopView.Add(this, &BusElementAssistant::TopViewSelected);
}

void BusElementAssistant::ApplyLooks() {
    // A choice the table lacks leaves the material with the texture it already has.
    if (const std::string* texture = Pick(livery, SaveStoreManager::Livery(), "livery")) {
        for (const auto& material : {liveryMaterial, kacaMaterial}) {
            if (material) material->SetMainTexture(*texture);
        }
    }
    if (const Vector2* offset = Pick(velgOffset, SaveStoreManager::Velg(), "rim")) {
        if (velgMaterial) velgMaterial->SetMainTextureOffset(*offset);
    }
    // A bumper choice below 0 means none is fitted, so it skips Pick and its warning. Either way,
    // without a mesh the holder is hidden, and with one it is shown again: choice -1 hides it
    // silently, choice 5 of 3 hides it with a warning.
    const auto fit = [](const Ref<MeshFilter>& holder, const std::vector<Mesh>& meshes, int choice, const char* what) {
        MeshFilter* filter = holder.Get();
        if (!filter) return;
        const Mesh* mesh = choice >= 0 ? Pick(meshes, choice, what) : nullptr;
        if (mesh) filter->mesh = *mesh;
        filter->gameObject().SetActive(mesh != nullptr);
    };
    fit(frontBumperMeshFilter, bumperFront, SaveStoreManager::FRONT_BUMPER(), "front bumper");
    fit(rearBumperMeshFilter, bumperRear, SaveStoreManager::REAR_BUMPER(), "rear bumper");
}

void BusElementAssistant::Start() {
    // From here on OnDisable may save, as the tank and the clock are set below in this same call.
    started_ = true;
    Shader::WarmupAllShaders();
    fuel = SaveStoreManager::Fuel();
    // Sets the gauges before the first Update; the tank has to be loaded first, or it would count
    // as empty.
    CalculateFuel();
    startPlayTime = Runtime::Current().Now();
    if (totalChairLabel.Get()) {
        const IntereriorChair* seats = chairs.Get();
        // Two digits at least, so 8 seats read "08"; a bus without chairs shows "00". The second
        // label is filled only when the first exists.
        const std::string text = TextFormat::Number(seats ? seats->Total() : 0, "D2");
        for (const Ref<Text>& label : {totalChairLabel, totalChairLabel2}) {
            if (Text* t = label.Get()) t->SetText(text);
        }
    }
}

void BusElementAssistant::OnDisable() {
    GameManager::OnTripStart.Remove(this, &BusElementAssistant::Reset);
    GameManager::OnTripEnd.Remove(this, &BusElementAssistant::TerminalStop);
    GameManager::OnTripEnd.Remove(this, &BusElementAssistant::EraseSession);
    VehicleCamera::OnCabinView.Remove(this, &BusElementAssistant::CabinViewSelected);
    VehicleCamera::OnTopView.Remove(this, &BusElementAssistant::TopViewSelected);
    // Before its first frame the bus has read no tank and started no clock: saving then would
    // write a tank of 0 and a play time counted from the clock's epoch over what is stored.
    if (!started_) return;
    const auto played = Runtime::Current().Now() - startPlayTime;
    SaveStoreManager::PlayTime(TimeSpan::FromSeconds(std::chrono::duration<double>(played).count()));
    SaveFile& file = SaveFile::Default();
    // Saved in driven km, since Resume loads it straight into totalDistance; the displayed figure
    // would come back 16 times too large.
    file.Save(Distance(), SaveStoreManager::LAST_DISTANCE);
    file.Save(fuel, SaveStoreManager::LAST_FUEL);
    // The explicit 32-bit type matches the one Resume loads this count and the next with. Position
    // and rotation, which Resume also uses, are not written here.
    file.Save(std::int32_t{TotalPassenger()}, SaveStoreManager::LAST_PASSENGER);
    file.Save(std::int32_t{teloletCount}, SaveStoreManager::LAST_TELOLET);
}

}  // namespace ak
