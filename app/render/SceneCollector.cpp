/*
 * Rebuilds the frame's lists by walking down from each active root, passing along whether
 * colliders are to be drawn and whether a canvas already encloses the object. Colliders and wheels
 * become meshes with a matrix and a palette colour, or outlines for triggers. The lists hold plain
 * pointers into the scenes, so Collect must run again before they are used after objects are
 * destroyed.
 */
#include "app/render/SceneCollector.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/render/ReadablePalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldText.h"

namespace ak {
namespace {

constexpr float TYRE_WIDTH = 0.35f;

// Capsule meshes stand along Y; this turns them onto X for direction 0 or Z for direction 2. The
// turn to X really points at -X, which makes no difference to a symmetric shape.
Matrix4 CapsuleAxis(int direction) {
    if (direction == 0) return glm::rotate(Matrix4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1));
    if (direction == 2) return glm::rotate(Matrix4(1.0f), glm::radians(90.0f), Vector3(1, 0, 0));
    return Matrix4(1.0f);
}

}  // namespace

void SceneCollector::Collect() {
    lights_.clear();
    worldTexts_.clear();
    canvases_.clear();
    standIns_.clear();
    triggers_.clear();
    for (Scene* scene : Runtime::Current().Scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            if (!root->activeInHierarchy()) continue;
            Visit(*root, !HasOwnModel(*root), false);
        }
    }
    for (GameObject* root : Runtime::Current().KeepAcrossLoadsScene().rootObjects()) {
        if (root->activeInHierarchy()) Visit(*root, !HasOwnModel(*root), false);
    }
    // Stable, so canvases of equal order keep the order of the walk, with the scene kept across
    // loads last.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

// Both flags are passed by value: what an object changes reaches its children but not its
// siblings.
void SceneCollector::Visit(GameObject& object, bool drawColliders, bool insideCanvas) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        const TypeDescriptor& type = c->Type();
        if (type.IsA(TypeOf<Light>())) lights_.push_back(static_cast<Light*>(c.get()));
        if (type.IsA(TypeOf<WorldText>())) worldTexts_.push_back(static_cast<WorldText*>(c.get()));
        if (type.IsA(TypeOf<Canvas>()) && !insideCanvas) {
            canvases_.push_back(static_cast<Canvas*>(c.get()));
            // Canvases below this one, or later on the same object, are not roots and are left
            // out.
            insideCanvas = true;
        }
        if (type.IsA(TypeOf<Collider>())) {
            const auto& collider = static_cast<const Collider&>(*c);
            if (collider.isTrigger() || drawColliders) AddCollider(collider);
        }
    }
    if (drawColliders) AddWheels(object);
    for (Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeSelf()) continue;
        // Only the child's own switch needs testing above, since the walk never enters an inactive
        // parent. A carried child is judged afresh, and everything below it inherits that answer.
        Visit(o, Carried(o) ? !HasOwnModel(o) : drawColliders, insideCanvas);
    }
}

bool SceneCollector::Carried(const GameObject& object) {
    return ReadablePalette::OwnRole(object) != SurfaceRole::Other;
}

bool SceneCollector::HasOwnModel(const GameObject& object) {
    if (const MeshRenderer* r = object.GetComponent<MeshRenderer>(); r && r->enabled()) return true;
    for (const Transform* child : object.transform().children()) {
        const GameObject& o = child->gameObject();
        if (o.activeSelf() && !Carried(o) && HasOwnModel(o)) return true;
    }
    return false;
}

void SceneCollector::AddCollider(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    const Collider::Shape shape = collider.shape();
    // The centre is in the object's local space, so it is applied before the object's own scale,
    // turn and position.
    const Matrix4 model = glm::translate(object.transform().localToWorldMatrix(), collider.center());
    if (collider.isTrigger()) {
        const Vector3 size = shape.kind == Collider::ShapeKind::Box ? shape.size : Vector3(shape.radius * 2.0f);
        triggers_.push_back({glm::scale(model, size), {0.2f, 1.0f, 0.3f, 1.0f}});
        return;
    }
    Mesh mesh;
    Matrix4 placed = model;
    Vector3 flat = Vec3::Zero;
    switch (shape.kind) {
    case Collider::ShapeKind::Box:
        mesh = Mesh::Box(shape.size);
        // The mesh keeps its local size because the matrix already scales it; the ground test
        // needs the world size, hence the product here. Other shapes leave this zero and so cannot
        // become ground by their form.
        flat = shape.size * object.transform().lossyScale();
        break;
    case Collider::ShapeKind::Sphere: mesh = Mesh::Sphere(shape.radius * 2.0f); break;
    case Collider::ShapeKind::Capsule:
        mesh = Mesh::Capsule(shape.radius * 2.0f, shape.height);
        // On the right, so the capsule is turored onto its axis before the object's transform
        // applies.
        placed = model * CapsuleAxis(shape.direction);
        break;
    }
    const SurfaceRole role = ReadablePalette::RoleOf(object, flat);
    standIns_.push_back({mesh, placed, ReadablePalette::ColorOf(role, object), role == SurfaceRole::Ground});
}

void SceneCollector::AddWheels(GameObject& object) {
    for (WheelCollider* wheel : object.GetComponents<WheelCollider>()) {
        if (!wheel->isActiveAndEnabled()) continue;
        Vector3 position;
        Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        // Read from right to left: the upright cylinder is laid along the wheel's X axis, turned
        // by the wheel's rotation, then moved into place. The pose is already in world space, so
        // the object's matrix is not applied.
        const Matrix4 model = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation) *
                              glm::rotate(Matrix4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1));
        standIns_.push_back({Mesh::Cylinder(wheel->radius() * 2.0f, TYRE_WIDTH), model,
                             ReadablePalette::ColorOf(SurfaceRole::Tyre, object), false});
    }
}

}  // namespace ak
