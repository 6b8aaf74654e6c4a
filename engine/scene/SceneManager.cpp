/*
 * Turns each scene request into a SceneOperation. A load has three steps that share one
 * SceneLoader: read the file, check it, then load the scenes it requires and place the new one. A
 * request by build index becomes one by name, and that becomes one by file. The synchronous calls
 * run their steps on the spot, ahead of anything queued, while the asynchronous ones join a queue
 * that a BeforeDraw hook works off one step per frame. The loaded scenes are touched in the last
 * step only, so a file that fails to read or check leaves them as they were.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/ContentFolder.h"

namespace ak {
namespace {

void Unload(Scene& scene) {
    Runtime::Current().UnloadScene(scene);
    SceneManager::OnSceneUnloaded.Raise(scene);
}

std::shared_ptr<SceneOperation> RunNow(std::shared_ptr<SceneOperation> op) {
    op->RunToEnd();
    return op;
}

}  // namespace

// root_ is declared before templates_, so it is already set when the templates folder is derived
// from it. The engine types are registered before the hook that runs queued loads.
SceneManager::SceneManager() : root_(ContentFolder::Root()), templates_(root_ / "templates") {
    RegisterEngineTypes();
    Runtime::Current().AddHook(FrameStage::BeforeDraw, [this] { RunQueue(); });
}

SceneManager& SceneManager::Instance() { return Runtime::Current().Module<SceneManager>(); }

// ---- requests -------------------------------------------------------------------------------

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // RunNow returns only once the operation is done, so scene() gives the final answer: the new
    // scene, or null when a step failed.
    return RunNow(Instance().RequestByName(name, mode, "LoadScene"))->scene();
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return RunNow(Instance().RequestByIndex(buildIndex, mode, "LoadScene"))->scene();
}

Scene* SceneManager::LoadSceneFile(const std::filesystem::path& file, LoadSceneMode mode) {
    return RunNow(Instance().RequestFile(file, file.stem().string(), mode, "LoadSceneFile"))->scene();
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    SceneManager& self = Instance();
    return self.Enqueue(self.RequestByName(name, mode, "LoadSceneAsync"));
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    SceneManager& self = Instance();
    return self.Enqueue(self.RequestByIndex(buildIndex, mode, "LoadSceneAsync"));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // The step runs in a later frame, when the caller's string_view may no longer be valid, so it
    // owns a copy of the name. The scene is looked up only then, so one brought in by an operation
    // ahead in the queue is found.
    auto unload = [name = std::string(name)](SceneOperation&) {
        Runtime& runtime = Runtime::Current();
        Scene* scene = runtime.FindScene(name);
        if (!scene) {
            Log::Error("UnloadSceneAsync: no loaded scene is named '", name, "'");
            return false;
        }
        Unload(*scene);
        return true;
    };
    return Instance().Enqueue(std::make_shared<SceneOperation>(std::vector<SceneOperation::Step>{unload}));
}

std::shared_ptr<SceneOperation> SceneManager::RequestByName(std::string_view name, LoadSceneMode mode,
                                                            const char* caller) {
    // A name stays inside the scenes folder.
    const bool plain = !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
                       name != "..";
    const std::filesystem::path file = root_ / "scenes" / (std::string(name) + ".json");
    if (!plain) {
        Log::Error(caller, ": no scene file for '", name, "' (a scene name holds no folders)");
        return SceneOperation::Failed();
    }
    return RequestFile(file, std::string(name), mode, caller);
}

std::shared_ptr<SceneOperation> SceneManager::RequestByIndex(int buildIndex, LoadSceneMode mode, const char* caller) {
    const std::string name = buildList().NameAt(buildIndex);
    // An empty name means the list has nothing at that index. Catching it here lets the log name
    // the index; RequestByName would report an empty scene name instead.
    if (name.empty()) {
        Log::Error(caller, ": no scene at build index ", buildIndex, "; the build list has ", buildList().Count());
        return SceneOperation::Failed();
    }
    return RequestByName(name, mode, caller);
}

std::shared_ptr<SceneOperation> SceneManager::RequestFile(const std::filesystem::path& file, std::string name,
                                                          LoadSceneMode mode, const char* caller) {
    // Tested at the request, so a missing file gives an operation that is already done and never
    // enters the queue.
    if (!std::filesystem::is_regular_file(file)) {
        Log::Error(caller, ": no scene file for '", name, "' (looked for ", file.string(), ")");
        return SceneOperation::Failed();
    }
    // SceneLoader cannot be copied but std::function needs copyable captures, hence the shared
    // pointer. It is released when the finished operation clears its steps. The last step keeps
    // `caller` as a bare pointer, so it must outlive the operation, as the literals passed in do.
    auto loader = std::make_shared<SceneLoader>(file, FileKind::Scene, templates_);
    return std::make_shared<SceneOperation>(std::vector<SceneOperation::Step>{
        [loader](SceneOperation&) { return loader->Read(); },
        [loader](SceneOperation&) { return loader->Check(); },
        [this, loader, name = std::move(name), mode, caller](SceneOperation& op) {
            // LoadRequired may change the mode, and a captured value is const inside this lambda.
            LoadSceneMode placed = mode;
            if (!LoadRequired(loader->required(), placed, caller)) return false;
            // OnSceneLoaded is raised inside Place, so during that event op.scene() is still null;
            // handlers take the scene from their argument.
            op.SetScene(Place(*loader, name, placed));
            return true;
        },
    });
}

// ---- building -------------------------------------------------------------------------------

// In a single load every required scene comes afresh, the first one replacing the loaded scenes;
// in an additive load only those not loaded come. The file itself then goes on top of them.
bool SceneManager::LoadRequired(const std::vector<std::string>& names, LoadSceneMode& mode, const char* caller) {
    for (const std::string& required : names) {
        if (mode == LoadSceneMode::Additive && Runtime::Current().FindScene(required)) continue;
        // The list holds only required scenes, not the one first asked for, so a cycle shows one
        // round later. If A requires B and B requires A, loading A makes the list B, then B, A,
        // and the second request for B is refused. Each scene waits for its required ones before
        // it is placed, so none in the cycle gets placed.
        if (std::find(requiring_.begin(), requiring_.end(), required) != requiring_.end()) {
            Log::Error(caller, ": scene '", required, "' requires itself, through the scenes it requires");
            return false;
        }
        requiring_.push_back(required);
        const Scene* scene = RunNow(RequestByName(required, mode, caller))->scene();
        requiring_.pop_back();
        if (!scene) return false;
        // The mode belongs to the caller, so this reaches Place too. A single load of C that
        // requires A and B lets A replace the loaded scenes, then adds B and C. With nothing
        // required the mode stays Single and C does the replacing itself.
        mode = LoadSceneMode::Additive;
    }
    return true;
}

Scene& SceneManager::Place(SceneLoader& loader, const std::string& name, LoadSceneMode mode) {
    Runtime& runtime = Runtime::Current();
    Scene& scene = runtime.CreateScene(name);
    scene.SetBuildIndex(buildList().IndexOf(name));
    // The new scene is already among the runtime's scenes, so the loop must skip it. It becomes
    // active before BuildInto, so components created and enabled there already find it active. An
    // additive load leaves the active scene alone.
    if (mode == LoadSceneMode::Single) {
        for (Scene* old : runtime.Scenes()) {
            if (old != &scene) Unload(*old);
        }
        runtime.SetActiveScene(scene);
    }
    loader.BuildInto(scene);
    OnSceneLoaded.Raise(scene);
    return scene;
}

std::shared_ptr<SceneOperation> SceneManager::Enqueue(std::shared_ptr<SceneOperation> op) {
    // A request that failed at once is already done; queueing it would only use up a frame.
    if (!op->IsDone()) queue_.push_back(op);
    return op;
}

void SceneManager::RunQueue() {
    if (queue_.empty()) return;
    // A copy: a step or a completion callback may request more.
    const std::shared_ptr<SceneOperation> op = queue_.front();
    // An unfinished operation stays at the front, so two queued loads of three steps take six
    // frames. New requests go to the back, so the front is still this operation when it is
    // removed.
    if (op->RunStep()) queue_.pop_front();
}

// ---- content --------------------------------------------------------------------------------

const BuildList& SceneManager::buildList() {
    SceneManager& self = Instance();
    // Read on first use and then kept. SetContentRoot drops it, so the next call reads build.json
    // from the new root.
    if (!self.buildList_) self.buildList_ = BuildList::Load(self.root_ / "build.json");
    return *self.buildList_;
}

TemplateLibrary& SceneManager::templates() { return Instance().templates_; }

void SceneManager::SetContentRoot(std::filesystem::path root) {
    SceneManager& self = Instance();
    self.root_ = std::move(root);
    self.buildList_.reset();
    self.templates_.SetFolder(self.root_ / "templates");
}

}  // namespace ak
