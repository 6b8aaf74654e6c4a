/*
 * Runs the enter or exit list for a trigger contact whose collider's own object is tagged Player;
 * nothing is counted, so several tagged colliders on one bus each run the list.
 */
#include "game/traffic/PlayerDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/infra/Gizmos.h"

namespace ak {

void PlayerDetector::DebugLog(std::string text) { Log::Info(text); }

void PlayerDetector::OnDrawGizmos() {
    if (showGizmos) Gizmos::DrawWireSphere(transform().position(), GIZMO_RADIUS, Color::Green());
}

void PlayerDetector::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) OnPlayerEnter.Invoke();
}

void PlayerDetector::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) OnPlayerExit.Invoke();
}

}  // namespace ak
