#pragma once
// A scene load or unload in progress. An asynchronous one runs one step per frame, so a loading
// screen sees its progress move: `co_await op;` in a routine waits for it, OnCompleted runs a
// callback once it is done. Steps run in the frame's BeforeDraw stage, one operation at a time,
// in the order they were requested.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace ak {

class Scene;

class SceneOperation : public AsyncOperation {
public:
    // A step returns false when the operation fails; the remaining steps are then skipped.
    using Step = std::function<bool(SceneOperation&)>;
    using Callback = std::function<void(SceneOperation&)>;

    explicit SceneOperation(std::vector<Step> steps) : steps_(std::move(steps)) {}
    // An operation that failed at the request (its log line written already).
    static std::shared_ptr<SceneOperation> Failed();

    bool IsDone() const override { return done_; }
    // The share of steps run: 0 at the request, 1 once done.
    float Progress() const override;
    bool Succeeded() const { return done_ && succeeded_; }
    // The scene a successful load brought in, while it stays loaded; null otherwise.
    Scene* scene() const;
    // Runs once when the operation is done; at once when it already is.
    void OnCompleted(Callback callback);

    // For the scene manager: runs the next step (returns whether the operation is now done), or
    // every step at once.
    bool RunStep();
    void RunToEnd();
    void SetScene(const Scene& scene);

private:
    void Complete(bool succeeded);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool done_ = false;
    bool succeeded_ = false;
    int sceneHandle_ = -1;
    std::vector<Callback> callbacks_;
};

}  // namespace ak
