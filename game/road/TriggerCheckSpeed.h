#pragma once
// A zone where the player's bus must come to a stop (bus stop, terminal, pump bay): while the bus
// is inside, it is polled every checkIteration seconds, and the zone reports once per entry when
// the bus counts as stopped, i.e. its gear index is at most speedThreshold (with 0: first gear).
// Derived places override the enter and exit steps and SpeedBelowThreshold, calling these where
// they need the base behaviour.
//
// A poll still pending when the bus leaves runs, but reports nothing: a stop the bus has left is
// no stop, and the places would offer a door or a pump that leaving has already withdrawn.
// Entering again starts one new polling chain, never a second one beside a pending poll.

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class TriggerCheckSpeed : public Component {
public:
    ActionList<> OnBusStop;   // run by the base SpeedBelowThreshold
    ActionList<> OnBusDrive;  // run at every poll that finds the bus inside and too fast
    float speedThreshold = 0.0f;  // highest gear index that counts as stopped
    float checkIteration = 0.0f;  // seconds between polls
    bool isInside = false;

    static void Describe(TypeInfo<TriggerCheckSpeed>& t) {
        t.Field("OnBusStop", &TriggerCheckSpeed::OnBusStop)
            .Field("OnBusDrive", &TriggerCheckSpeed::OnBusDrive)
            .Field("speedThreshold", &TriggerCheckSpeed::speedThreshold)
            .Field("checkIteration", &TriggerCheckSpeed::checkIteration)
            .Operation("CheckBusSpeed", &TriggerCheckSpeed::CheckBusSpeed);
    }

    // One poll: report and stop polling, or schedule the next poll and run OnBusDrive.
    virtual void CheckBusSpeed();

protected:
    // A collider tagged "Player": in, and polled at once; out.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual void SpeedBelowThreshold();
};

}  // namespace ak
