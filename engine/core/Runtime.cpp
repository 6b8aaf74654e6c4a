/*
 * Advances the clocks once per Tick, then hands control to the lifecycle, delayed calls, routines
 * and hooks in a fixed order, all working from the same TimeState. New objects are registered,
 * given a scene and then attached. Unloading has two stages: UnloadScene marks the scene and
 * destroys its roots, and the Scene itself goes once its root list is empty. The constructor
 * publishes the runtime through current_, the registry and Time, and the destructor withdraws them
 * only after the objects are torn down.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ak {

Runtime::Runtime(std::uint32_t seed)
    : delayed_(registry_),
      routines_(registry_),
      lifecycle_(registry_, routines_, delayed_),
      random_(seed),
      keep_(1, "DontDestroyOnLoad"),
      templates_(2, "(templates)"),
      clock_([] { return std::chrono::system_clock::now(); }) {
    assert(!current_ && "only one runtime may exist at a time");
    current_ = this;
    ObjectRegistry::SetCurrent(&registry_);
    Time::state_ = &time_;
    // Handles 1 and 2 belong to the two built-in scenes, so this one gets 3.
    active_ = &CreateScene("Untitled");
}

Runtime::~Runtime() {
    // Objects go the regular way, so their OnDisable and OnDestroy run.
    for (Scene* scene : Scenes()) UnloadScene(*scene);
    for (Scene* s : {&keep_, &templates_}) {
        for (GameObject* root : std::vector<GameObject*>(s->rootObjects())) Destroy(*root);
    }
    // Runs while current_ and Time::state_ are still set, so teardown callbacks can use both.
    lifecycle_.ProcessDestroyQueue();
    scenes_.clear();
    current_ = nullptr;
    ObjectRegistry::SetCurrent(nullptr);
    Time::state_ = nullptr;
}

Runtime& Runtime::Current() {
    assert(current_ && "no runtime alive: create an ak::Runtime first");
    return *current_;
}

void Runtime::Tick(float dt) {
    // A negative dt becomes 0 and a long stall is cut: with the default maximum of 1/3, a dt of
    // 0.5 moves even unscaled time by only 1/3 s.
    dt = std::clamp(dt, 0.0f, time_.maximumDeltaTime);
    TimeState& t = time_;
    // Counted before any routine runs, so a NextFrame wait from the previous frame is due in this
    // one.
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;

    // At default settings a first dt of 0.05 gives two steps, to 0.02 and 0.04, and the remaining
    // 0.01 carries over to the next frame. The 1e-6 keeps rounding from putting off a step that is
    // just due. At time scale 0 no step runs, but Update still does.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-6) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        lifecycle_.FlushStarts();
        lifecycle_.RunFixedUpdate();
        RunHooks(FrameStage::PhysicsStep);
        t.inFixedStep = false;
    }

    lifecycle_.FlushStarts();
    lifecycle_.RunUpdate();
    delayed_.RunDue(t.time);
    routines_.RunDue(t.time, t.frameCount);
    lifecycle_.RunLateUpdate();
    RunHooks(FrameStage::BeforeDraw);
    RunHooks(FrameStage::Draw);
    routines_.RunEndOfFrame();
    lifecycle_.ProcessDestroyQueue();
    RemoveUnloadedScenes();
}

// ---- objects --------------------------------------------------------------------------------

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& object = *owned;
    registry_.Register(object, TypeOf<GameObject>(), std::move(owned));
    object.scene_ = parent ? parent->gameObject().scene_ : active_;
    object.transform_.AttachTo(parent, -1);
    lifecycle_.ObjectCreated(object);
    return object;
}

GameObject& Runtime::CreateDetachedObject(std::string name) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& object = *owned;
    object.activeSelf_ = false;
    registry_.Register(object, TypeOf<GameObject>(), std::move(owned));
    // Unlike CreateObject, this path does not report the object to the lifecycle.
    object.scene_ = &templates_;
    object.transform_.AttachTo(nullptr, -1);
    return object;
}

// ---- scenes ---------------------------------------------------------------------------------

Scene& Runtime::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(nextSceneHandle_++, std::move(name)));
    return *scenes_.back();
}

void Runtime::SetActiveScene(Scene& scene) {
    // The templates scene stays loaded, so the loaded test alone would let it through.
    if (!scene.isLoaded() || &scene == &templates_) {
        Log::Error("SetActiveScene: scene '", scene.name(), "' is not loaded");
        return;
    }
    active_ = &scene;
}

void Runtime::KeepAcrossLoads(GameObject& root) {
    if (root.transform().parent()) {
        Log::Warning("KeepAcrossLoads: '", root.name(), "' is not a root object; detach it first");
        return;
    }
    MoveToScene(root, keep_);
}

void Runtime::MoveToScene(GameObject& root, Scene& scene) {
    if (root.transform().parent() || root.scene_ == &scene) return;
    // Detached while scene_ still names the old scene, and attached again once the whole subtree
    // names the new one.
    root.transform().Detach();
    MoveSubtreeToScene(root, &scene);
    root.transform().AttachTo(nullptr, -1);
}

void Runtime::MoveSubtreeToScene(GameObject& root, Scene* scene) {
    root.scene_ = scene;
    for (Transform* child : root.transform().children()) MoveSubtreeToScene(child->gameObject(), scene);
}

void Runtime::UnloadScene(Scene& scene) {
    if (!scene.loaded_) return;
    // Cleared first, so a repeated call does nothing and the search below cannot pick this scene
    // again.
    scene.loaded_ = false;
    for (GameObject* root : std::vector<GameObject*>(scene.rootObjects())) Destroy(*root);
    if (active_ != &scene) return;
    const auto it = std::find_if(scenes_.begin(), scenes_.end(), [](const auto& s) { return s->loaded_; });
    // There is always an active scene for code-created objects to go into.
    active_ = it != scenes_.end() ? it->get() : &CreateScene("Untitled");
}

void Runtime::RemoveUnloadedScenes() {
    // Objects point at their scene through scene_, so it has to outlive its last root.
    std::erase_if(scenes_, [](const auto& s) { return !s->loaded_ && s->rootObjects().empty(); });
}

std::vector<Scene*> Runtime::Scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        if (s->loaded_) out.push_back(s.get());
    }
    return out;
}

Scene* Runtime::FindScene(const std::string& name) const {
    for (const auto& s : scenes_) {
        if (s->loaded_ && s->name() == name) return s.get();
    }
    return nullptr;
}

// ---- hooks and application ------------------------------------------------------------------

int Runtime::AddHook(FrameStage stage, Hook hook) {
    const int token = nextHookToken_++;
    hooks_.push_back({token, stage, std::move(hook)});
    return token;
}

void Runtime::RemoveHook(int token) {
    std::erase_if(hooks_, [token](const HookEntry& h) { return h.token == token; });
}

void Runtime::RunHooks(FrameStage stage) {
    // The size is read anew each time, so a hook added for this stage while it runs is called in
    // the same pass.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].stage != stage) continue;
        // A copy: the hook may add hooks (a module made on first use), which can move the list.
        const Hook hook = hooks_[i].hook;
        hook();
    }
}

void Runtime::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
    // Roots are gathered before any visit, so a callback that adds a root does not disturb the
    // loop. Templates are left out.
    std::vector<GameObject*> roots;
    for (Scene* s : Scenes()) roots.insert(roots.end(), s->rootObjects().begin(), s->rootObjects().end());
    roots.insert(roots.end(), keep_.rootObjects().begin(), keep_.rootObjects().end());
    for (GameObject* root : roots) {
        for (Component* c : root->GetComponentsInChildren<Component>()) visit(*c);
    }
}

void Runtime::NotifyFocus(bool hasFocus) {
    ForEachLiveComponent([hasFocus](Component& c) { Lifecycle::SendApplicationFocus(c, hasFocus); });
}

void Runtime::NotifyQuit() {
    ForEachLiveComponent([](Component& c) { Lifecycle::SendApplicationQuit(c); });
}

void Runtime::SetWallClock(WallClock clock) {
    // An empty clock restores the system clock, since calling an empty std::function in Now()
    // would throw.
    clock_ = clock ? std::move(clock) : WallClock([] { return std::chrono::system_clock::now(); });
}

}  // namespace ak
