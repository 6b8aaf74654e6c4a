#pragma once
// Drag gestures for the vehicle camera's cabin view until the game registers its own: while
// no other gesture source is registered in VehicleHooks, this one is, and each frame it turns
// the first touch's movement into the moving event (unit direction) and its end into the end
// event (position). A mouse drag on the empty screen is such a touch (the front end feeds it).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class DragGestures : public Component {
public:
    static inline Event<Vector2> OnMoving;
    static inline Event<Vector2> OnEnd;

    static void Describe(TypeInfo<DragGestures>& t) { (void)t; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool installed_ = false;
};

}  // namespace ak
