#pragma once
// One walk a frame over the loaded scenes' active objects, collecting what the renderer and the
// interface drawer need besides RenderWorld's lists: lights, world texts, root canvases, and
// stand-ins for things that have colliders but nothing to draw.
//
// Stand-ins: a tree (a root object and everything below it) without any MeshRenderer of its
// own is drawn from its solid colliders and wheels, coloured by ReadablePalette, so that scenes
// made only of physics (the vehicle yard, fixture scenes) can be played and looked at. As soon
// as a tree has a mesh of its own, its colliders are not drawn. What a tree carries is not its
// own: a child that is a thing of its own kind (a person, a vehicle: ReadablePalette's role of
// its own components), such as a seated passenger or the conductor, is judged as a tree by
// itself, so a bus without a model keeps its stand-in while passengers sit in it. Trigger
// volumes are drawn only in the debug view, as outlines.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace ak {

class Canvas;
class Collider;
class GameObject;
class Light;
class WorldText;

struct StandIn {
    Mesh mesh;
    Matrix4 model{1.0f};
    Color color;
    bool ground = false;  // drawn with a metre grid, so movement over it shows
};

struct TriggerOutline {
    Matrix4 model{1.0f};  // of a unit box
    Color color;
};

class SceneCollector {
public:
    void Collect();

    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<WorldText*>& worldTexts() const { return worldTexts_; }
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    const std::vector<StandIn>& standIns() const { return standIns_; }
    const std::vector<TriggerOutline>& triggers() const { return triggers_; }

private:
    // A child drawn as a tree of its own (see above).
    static bool Carried(const GameObject& object);
    // An enabled MeshRenderer on the object or below it, not counting what it carries.
    static bool HasOwnModel(const GameObject& object);
    void Visit(GameObject& object, bool drawColliders, bool insideCanvas);
    void AddCollider(const Collider& collider);
    void AddWheels(GameObject& object);

    std::vector<Light*> lights_;
    std::vector<WorldText*> worldTexts_;
    std::vector<Canvas*> canvases_;
    std::vector<StandIn> standIns_;
    std::vector<TriggerOutline> triggers_;
};

}  // namespace ak
