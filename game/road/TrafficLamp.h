#pragma once
// One approach's signal. A red/green cycle in whole countdown ticks of a second; during the last
// tick of either phase the yellow lamps light beside the ending phase's. The stop-zone object
// (`collider`, a trigger tagged "TrafficLamp", with the entry ticket detectors under it) is
// active exactly while red. From STOP_AHEAD seconds before red and while red, the lamp's stop
// lines, one point per lane it holds, are where traffic and the route driver stop (StopLines):
// the one-second yellow is too short for a bus at its top speed to stop before the line, so
// traffic that can still stop does so a little earlier, and what is too near goes through
// before red.
// The countdown runs while the lamp is enabled: the first tick a second after enabling.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/road/StopLines.h"
#include "engine/ui/Text.h"

namespace ak {

class TrafficLamp : public Component {
public:
    static constexpr float TICK_SECONDS = 1.0f;
    static constexpr float YELLOW_BELOW = 2.0f;  // time left in a phase when yellow lights
    static constexpr float STOP_AHEAD = 3.0f;    // time left in green when traffic starts to stop

    Ref<GameObject> collider;
    std::vector<Ref<GameObject>> redLights;  // one per signal head
    std::vector<Ref<GameObject>> yellowLights;
    std::vector<Ref<GameObject>> greenLights;
    float redLightDuration = 0.0f;
    float greenLightDuration = 0.0f;
    float lightDuration = 0.0f;  // left in the current phase
    float startCountDown = 0.0f;  // above 0: the first phase's length
    bool isRed = false;
    bool isCountDown = false;  // false: changes only through ToggleLight
    bool canCount = true;
    Ref<Text> debugLabel;  // optional: "Merah" or "Hijau"
    // Where the lanes this lamp holds cross its stop line (the ground under each point counts).
    std::vector<Ref<GameObject>> stopLines;

    static void Describe(TypeInfo<TrafficLamp>& t) {
        t.Field("collider", &TrafficLamp::collider)
            .Field("redLights", &TrafficLamp::redLights)
            .Field("yellowLights", &TrafficLamp::yellowLights)
            .Field("greenLights", &TrafficLamp::greenLights)
            .Field("redLightDuration", &TrafficLamp::redLightDuration)
            .Field("greenLightDuration", &TrafficLamp::greenLightDuration)
            .Field("lightDuration", &TrafficLamp::lightDuration)
            .Field("startCountDown", &TrafficLamp::startCountDown)
            .Field("isRed", &TrafficLamp::isRed)
            .Field("isCountDown", &TrafficLamp::isCountDown)
            .Field("canCount", &TrafficLamp::canCount)
            .Field("debugLabel", &TrafficLamp::debugLabel)
            .Field("stopLines", &TrafficLamp::stopLines)
            .Operation("SetLight", &TrafficLamp::SetLight)
            .Operation("SetTrafficLight", &TrafficLamp::SetTrafficLight)
            .Operation("SetCollider", &TrafficLamp::SetCollider)
            .Operation("ToggleLight", &TrafficLamp::ToggleLight)
            .Operation("CountDown", &TrafficLamp::CountDown);
    }

    // lightDuration = the current phase's full length.
    void SetLight();
    // Red or green lamps as the phase says; yellow off.
    void SetTrafficLight();
    void SetCollider(bool b);
    // Flips the phase without touching lightDuration.
    void ToggleLight();
    // One tick of the cycle.
    void CountDown();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddStopLines(std::vector<StopLines::Line>& lines) const;

    EventToken stopQuery_ = 0;
};

}  // namespace ak
