/*
 * Runs a list of steps one at a time until one fails or the last has run, then completes once.
 * Completing drops the steps with whatever they captured and calls the waiting callbacks. The
 * scene is kept as a handle and looked up on each request, so an unloaded one gives null.
 */
#include "engine/scene/SceneOperation.h"

#include "engine/core/Runtime.h"

namespace ak {

std::shared_ptr<SceneOperation> SceneOperation::Failed() {
    auto op = std::make_shared<SceneOperation>(std::vector<Step>{});
    op->Complete(false);
    return op;
}

float SceneOperation::Progress() const {
    // Completing clears the steps, so done_ decides first; a failed operation also reports 1.
    // After one step of three the result is 0.33.
    if (done_ || steps_.empty()) return done_ ? 1.0f : 0.0f;
    return static_cast<float>(next_) / static_cast<float>(steps_.size());
}

Scene* SceneOperation::scene() const {
    if (sceneHandle_ < 0) return nullptr;
    for (Scene* s : Runtime::Current().Scenes()) {
        if (s->handle() == sceneHandle_) return s;
    }
    return nullptr;
}

void SceneOperation::OnCompleted(Callback callback) {
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

bool SceneOperation::RunStep() {
    if (done_) return true;
    const bool ok = steps_[next_++](*this);
    if (!ok || next_ == steps_.size()) Complete(ok);
    return done_;
}

void SceneOperation::RunToEnd() {
    while (!RunStep()) {
    }
}

void SceneOperation::SetScene(const Scene& scene) { sceneHandle_ = scene.handle(); }

void SceneOperation::Complete(bool succeeded) {
    // Set before the callbacks run, so one that calls OnCompleted again is served at once.
    done_ = true;
    succeeded_ = succeeded;
    steps_.clear();
    std::vector<Callback> callbacks;
    callbacks.swap(callbacks_);
    for (Callback& c : callbacks) c(*this);
}

}  // namespace ak
