/*
 * Tracks enabled cameras and renderers and, before each draw, works out which renderers some
 * camera sees. UpdateVisibility gathers the frusta, settles the renderers that left while visible,
 * then tests the listed ones; SetVisible tells an object's components only when the answer
 * changes.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace ak {

RenderWorld::RenderWorld() {
    // The runtime drops its hooks when it goes, and this module with them.
    Runtime::Current().AddHook(FrameStage::BeforeDraw, [this] { UpdateVisibility(); });
}

RenderWorld& RenderWorld::Current() { return Runtime::Current().Module<RenderWorld>(); }

void RenderWorld::Add(Camera& camera) { cameras_.push_back(&camera); }

void RenderWorld::Remove(Camera& camera) { std::erase(cameras_, &camera); }

void RenderWorld::Add(Renderer& renderer) {
    // A renderer that comes back with the same box and view would otherwise skip its test and stay
    // invisible.
    renderer.hasTested_ = false;
    renderers_.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    std::erase(renderers_, &renderer);
    // The message waits for the next pass, by which time the renderer may be gone or enabled
    // again.
    if (renderer.visible_) leaving_.emplace_back(renderer);
}

void RenderWorld::UpdateVisibility() {
    lastFrusta_.swap(frusta_);
    frusta_.clear();
    for (const Camera* camera : cameras_) frusta_.push_back(camera->frustum());
    const bool sameView = frusta_ == lastFrusta_;
    // Callbacks may enable, disable or add renderers; they take part from the next pass.
    // Swapped with a kept list, so both keep their room.
    leavingPass_.swap(leaving_);
    leaving_.clear();
    for (const Ref<Renderer>& ref : leavingPass_) {
        Renderer* renderer = ref.Get();
        // One enabled again by now keeps visible_ and is judged by the test below.
        if (renderer && !renderer->isActiveAndEnabled()) SetVisible(*renderer, false);
    }
    pass_.assign(renderers_.begin(), renderers_.end());
    for (Renderer* renderer : pass_) {
        // A callback earlier in this pass may have disabled it; if it was visible it is in
        // leaving_ for the next pass.
        if (!renderer->isActiveAndEnabled()) continue;
        const Bounds bounds = renderer->bounds();
        if (sameView && renderer->hasTested_ && renderer->tested_ == bounds) continue;
        renderer->tested_ = bounds;
        renderer->hasTested_ = true;
        SetVisible(*renderer, std::any_of(frusta_.begin(), frusta_.end(),
                                          [&](const Frustum& f) { return f.Intersects(bounds); }));
    }
}

void RenderWorld::SetVisible(Renderer& renderer, bool visible) {
    if (renderer.visible_ == visible) return;
    // Set before the callbacks run, so they read the new state from isVisible.
    renderer.visible_ = visible;
    told_.clear();
    for (const auto& c : renderer.gameObject().components()) told_.push_back(c.get());
    for (Component* c : told_) {
        if (visible) {
            Lifecycle::SendBecameVisible(*c);
        } else {
            Lifecycle::SendBecameInvisible(*c);
        }
    }
}

}  // namespace ak
