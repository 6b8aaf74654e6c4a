#pragma once
// One runtime's cameras and renderers, and the visibility pass that runs over them in every
// frame's BeforeDraw stage, headless included: a renderer whose world bounds start to meet any
// enabled camera's frustum sends became-visible to the components of its object; one that no
// camera sees any longer, or that is disabled, sends became-invisible.
//
// A camera or renderer is listed from its OnEnable to its OnDisable, which always comes before
// it goes, so the lists hold no dead entries. A fresh runtime starts with empty lists.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Frustum.h"

namespace ak {

class Camera;
class Component;
class Renderer;

class RenderWorld {
public:
    // Made by the runtime on first use (Runtime::Module); installs the visibility pass.
    RenderWorld();
    static RenderWorld& Current();

    // Enabled cameras and renderers, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void UpdateVisibility();

private:
    void SetVisible(Renderer& renderer, bool visible);

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    // Left the list while seen; they still owe their objects a became-invisible.
    std::vector<Ref<Renderer>> leaving_;
    std::vector<Ref<Renderer>> leavingPass_;
    // Kept between passes so that a steady frame allocates nothing. While every frustum stays
    // as it was, a renderer whose box has not moved keeps its visibility without a test.
    std::vector<Frustum> frusta_;
    std::vector<Frustum> lastFrusta_;
    std::vector<Renderer*> pass_;
    // The components told of a visibility change (callbacks may add components); kept, as
    // visibility changes every frame somewhere in traffic.
    std::vector<Component*> told_;
};

}  // namespace ak
