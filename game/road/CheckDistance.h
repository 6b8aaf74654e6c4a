#pragma once
// Switches an object on while the main camera is near and off while it is far, looking once a
// second and only while this object is seen by some camera (its renderer's visibility): a
// roadside detail costs nothing while nobody looks at it. Exactly `threshold` away is far.

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class CheckDistance : public Component {
public:
    static constexpr float CHECK_INTERVAL = 1.0f;  // seconds between checks while seen

    Ref<GameObject> cam;  // the main camera, when the scene names none, taken at start
    float threshold = 100.0f;
    Ref<GameObject> obj;
    bool showGizmos = false;
    ActionList<> OnNear;
    ActionList<> OnFar;

    static void Describe(TypeInfo<CheckDistance>& t) {
        t.Field("cam", &CheckDistance::cam)
            .Field("threshold", &CheckDistance::threshold)
            .Field("obj", &CheckDistance::obj)
            .Field("showGizmos", &CheckDistance::showGizmos)
            .Field("OnNear", &CheckDistance::OnNear)
            .Field("OnFar", &CheckDistance::OnFar)
            .Operation("Check", &CheckDistance::Check)
            .Operation("OnDrawGizmos", &CheckDistance::OnDrawGizmos);
    }

    // One near/far test; does nothing while there is no camera to measure from.
    void Check();
    // A yellow sphere of radius threshold while showGizmos.
    void OnDrawGizmos();

protected:
    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace ak
