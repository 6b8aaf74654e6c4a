/*
 * Turns a camera's pose and lens fields into matrices and pixel positions, and picks cameras from
 * the list RenderWorld keeps. Enabling adds the camera to that list and disabling removes it, so
 * main() and allCameras() draw on the same list. WorldToScreenPoint chains the view and projection
 * matrices, which both take +Z as forward.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace ak {

Camera* Camera::main() {
    const std::vector<Camera*>& cameras = allCameras();
    for (Camera* camera : cameras) {
        if (camera->gameObject().CompareTag(MAIN_CAMERA_TAG)) return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() { return RenderWorld::Current().cameras(); }

float Camera::aspect() const {
    // A height of zero gives a square image instead of a division by zero; 1280 by 720 gives about
    // 1.78.
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // Scale does not change what a camera sees.
    const Transform& t = transform();
    // The inverse of the pose carries world points into camera space: an unrotated camera at z =
    // -10 sees the origin at z = 10.
    return glm::inverse(glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

Matrix4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // Under perspective, w is zero for a point in the camera's own plane; it maps to the image
    // centre, (640, 360) at 1280 by 720.
    const Vector2 ndc = clip.w != 0.0f ? Vector2(clip) / clip.w : Vector2(0.0f);
    const Vector2 pixels(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
    return {(ndc + 1.0f) * 0.5f * pixels, view.z};
}

void Camera::Describe(TypeInfo<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
     .Field("nearClipPlane", &Camera::nearClipPlane)
     .Field("farClipPlane", &Camera::farClipPlane)
     .Field("orthographic", &Camera::orthographic)
     .Field("orthographicSize", &Camera::orthographicSize);
}

void Camera::OnEnable() { RenderWorld::Current().Add(*this); }

void Camera::OnDisable() { RenderWorld::Current().Remove(*this); }

}  // namespace ak
