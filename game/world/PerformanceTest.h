#pragma once
// Entry points for performance checks by hand: step the main camera through fixed positions,
// load a scene by build index, flip an object on or off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class PerformanceTest : public Component {
public:
    std::vector<Vector3> camPos;
    int camIndex = 0;

    static void Describe(TypeInfo<PerformanceTest>& t) {
        t.Field("camPos", &PerformanceTest::camPos)
            .Field("camIndex", &PerformanceTest::camIndex)
            .Operation("SetCamera", &PerformanceTest::SetCamera)
            .Operation("GotoScene", &PerformanceTest::GotoScene)
            .Operation("ToggleObject", &PerformanceTest::ToggleObject);
    }

    // The next position, round to the first after the last; no positions: nothing.
    void SetCamera();
    void GotoScene(int i);
    void ToggleObject(GameObject* object);
};

}  // namespace ak
