#pragma once
// A view into the world: it looks along its object's +Z with +Y up. Perspective by default,
// orthographic on request. Every enabled camera on an active object takes part in visibility.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/Frustum.h"

namespace ak {

class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float fieldOfView = 60.0f;  // serialized: vertical, degrees
    float nearClipPlane = 0.3f;  // serialized
    float farClipPlane = 1000.0f;  // serialized
    bool orthographic = false;  // serialized
    float orthographicSize = 5.0f;  // serialized: half the view's height
    // The image the camera draws, in pixels; the front end sets it to its window or target.
    int pixelWidth = 1280;
    int pixelHeight = 720;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when
    // none is enabled.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float aspect() const;
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;
    Frustum frustum() const { return Frustum(projectionMatrix() * worldToCameraMatrix()); }
    // Pixels from the bottom-left corner; z is the distance in front of the camera (negative
    // behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    static void Describe(TypeInfo<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ak
