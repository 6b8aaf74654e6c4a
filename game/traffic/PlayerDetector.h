#pragma once
// A trigger zone that turns the player's bus arriving and leaving into the scene's action lists.
// Base of the local traffic spawners, the ticket detector, checkpoints, town and level-of-detail
// detectors and the telolet groups: they override the enter and exit steps, call these first and
// then react in their own ways, to other tags as well.

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class PlayerDetector : public Component {
public:
    static constexpr float GIZMO_RADIUS = 3.0f;

    ActionList<> OnPlayerEnter;
    ActionList<> OnPlayerExit;
    bool showGizmos = true;

    static void Describe(TypeInfo<PlayerDetector>& t) {
        t.Field("OnPlayerEnter", &PlayerDetector::OnPlayerEnter)
            .Field("OnPlayerExit", &PlayerDetector::OnPlayerExit)
            .Field("showGizmos", &PlayerDetector::showGizmos)
            .Operation("DebugLog", &PlayerDetector::DebugLog)
            .Operation("OnDrawGizmos", &PlayerDetector::OnDrawGizmos);
    }

    // For event wiring: writes `text` to the debug log.
    void DebugLog(std::string text);
    // A green sphere at the zone while showGizmos.
    void OnDrawGizmos();

protected:
    // A collider tagged "Player" runs OnPlayerEnter / OnPlayerExit; any other, nothing.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ak
