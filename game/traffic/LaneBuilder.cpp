/*
 * Splits the links between a lane's waypoints into chains of copies. The child waypoints are
 * gathered first and their links rewritten afterwards, so a new copy is never split again.
 */
#include "game/traffic/LaneBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "game/traffic/Waypoint.h"

namespace ak {

void LaneBuilder::OnCreate() {
    if (spacing <= 0.0f) return;
    // Collected before anything is instantiated, because each filler becomes a child of the
    // transform being walked here.
    std::vector<Waypoint*> authored;
    for (const Transform* child : transform().children()) {
        if (Waypoint* node = child->gameObject().GetComponent<Waypoint>()) authored.push_back(node);
    }
    Runtime::ConstructionScope scope;  // every filler is linked before any is enabled
    for (Waypoint* node : authored) {
        for (Ref<Waypoint>& link : node->nextTargets) Fill(*node, link);
    }
}

void LaneBuilder::Fill(Waypoint& from, Ref<Waypoint>& link) {
    const Waypoint* to = link.Get();
    if (!to) return;
    const Vector3 start = from.transform().position();
    const Vector3 end = to->transform().position();
    // A link of 50 units at spacing 20 gives 3 pieces, so two fillers; one no longer than spacing
    // keeps its direct link.
    const int pieces = static_cast<int>(std::ceil(Vec3::Distance(start, end) / spacing));
    Ref<Waypoint>* incoming = &link;
    const Ref<Waypoint> target = link;
    for (int i = 1; i < pieces; ++i) {
        const Vector3 at = Vec3::Lerp(start, end, static_cast<float>(i) / static_cast<float>(pieces));
        Waypoint& filler = Instantiate(from, at, from.transform().rotation(), &transform());
        filler.gameObject().SetName(from.gameObject().name() + "-" + std::to_string(i));
        // The copy brings all its source's branches along; this leaves it only the current link's
        // end.
        filler.nextTargets.assign(1, target);
        *incoming = &filler;
        incoming = &filler.nextTargets.front();
    }
}

}  // namespace ak
