#pragma once
// The runtime in place of a game engine: owns every object, the scenes, time, the random
// generator, delayed calls and routines, and runs the frame loop. One exists at a time; tests
// make a fresh one each, the front ends one for the run. Driven from outside through Tick(dt),
// so a fixed dt and seed give the same run every time.
//
// One frame, in order:
//   fixed steps (as many as scaled time allows): pending starts, FixedUpdate, physics hooks
//   pending starts, Update
//   due delayed calls, due routines
//   LateUpdate
//   BeforeDraw hooks (visibility), Draw hooks (front end)
//   end-of-frame routines
//   deferred destruction, then scenes being unloaded go

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace ak {

class GameObject;
class Transform;

enum class FrameStage { PhysicsStep, BeforeDraw, Draw };

class Runtime {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    using Hook = std::function<void()>;

    explicit Runtime(std::uint32_t seed = 5489u);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent() { return current_; }

    void Tick(float dt);

    // Subsystems
    ObjectRegistry& registry() { return registry_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    DelayedCalls& delayedCalls() { return delayed_; }
    RoutineScheduler& routines() { return routines_; }
    RandomGenerator& random() { return random_; }
    TimeState& time() { return time_; }

    // Objects
    GameObject& CreateObject(std::string name, Transform* parent);
    // An inactive object outside every scene (the home of templates).
    GameObject& CreateDetachedObject(std::string name);
    // Created inside a construction scope, a tree gets OnCreate for all its components before
    // any OnEnable, when the outermost scope ends.
    class ConstructionScope {
    public:
        ConstructionScope() { Runtime::Current().lifecycle().BeginConstruction(); }
        ~ConstructionScope() { Runtime::Current().lifecycle().EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    // Scenes. The runtime starts with one empty active scene, "Untitled".
    Scene& CreateScene(std::string name);
    Scene& ActiveScene() { return *active_; }
    void SetActiveScene(Scene& scene);
    // Objects moved here survive single loads; it is a scene of its own.
    Scene& KeepAcrossLoadsScene() { return keep_; }
    // Root objects only; writes a log line and does nothing for a child.
    void KeepAcrossLoads(GameObject& root);
    void MoveToScene(GameObject& root, Scene& scene);
    // Destroys the scene's objects at the end of the frame and then the scene itself.
    void UnloadScene(Scene& scene);
    // Loaded scenes in load order (the keep-across-loads scene is not among them).
    std::vector<Scene*> Scenes() const;
    Scene* FindScene(const std::string& name) const;
    // Engine internal: sets the scene of a whole subtree.
    void MoveSubtreeToScene(GameObject& root, Scene* scene);

    // Frame hooks for other modules and front ends; returns a token for RemoveHook.
    int AddHook(FrameStage stage, Hook hook);
    void RemoveHook(int token);

    // Application
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Delivered to every enabled component on an active object, in hierarchy order.
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

    // State of another engine module that lives as long as this runtime (the input state, the
    // audio sources): made on first use, destroyed with the runtime after its objects.
    template <class T>
    T& Module() {
        std::shared_ptr<void>& slot = modules_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Wall-clock "now" (gift timers, date gates); injectable for tests.
    std::chrono::system_clock::time_point Now() const { return clock_(); }
    void SetWallClock(WallClock clock);

private:
    void RunHooks(FrameStage stage);
    void ForEachLiveComponent(const std::function<void(Component&)>& visit);
    void RemoveUnloadedScenes();

    struct HookEntry {
        int token;
        FrameStage stage;
        Hook hook;
    };

    ObjectRegistry registry_;
    DelayedCalls delayed_;
    RoutineScheduler routines_;
    Lifecycle lifecycle_;
    RandomGenerator random_;
    TimeState time_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene keep_;
    Scene templates_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 3;
    std::vector<HookEntry> hooks_;
    int nextHookToken_ = 1;
    bool quitRequested_ = false;
    int targetFrameRate_ = -1;
    WallClock clock_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> modules_;
    static inline Runtime* current_ = nullptr;
};

}  // namespace ak
