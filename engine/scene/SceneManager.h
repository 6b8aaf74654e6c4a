#pragma once
// Scene loading for the game: by name (content/scenes/<name>.json) or by build index
// (content/build.json), single or additive, at once or spread over frames; unloading by name; the
// notification of each finished load. The active scene, keep-across-loads and the loaded scenes
// themselves are the runtime's (Runtime::ActiveScene, KeepAcrossLoads, Scenes).
//
// One scene manager per runtime, made on first use. A load either brings in the whole file or,
// when the file is missing or has any error, nothing: the loaded scenes stay as they were and the
// log says which file, where in it and what was expected. See docs/scene-format.md.

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneOperation.h"
#include "engine/scene/TemplateLibrary.h"

namespace ak {

class Scene;
class SceneLoader;

class SceneManager {
public:
    // Made by the runtime (Runtime::Module), reading the content folder.
    SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Raised once per finished load, after the scene's components have been created and enabled.
    static inline Event<Scene&> OnSceneLoaded;
    // Raised once per scene unloaded by a load or an unload; its objects go at the end of the frame.
    static inline Event<Scene&> OnSceneUnloaded;

    // The loaded scene, or null (with log lines) when there is no such scene or its file is bad.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // A scene file anywhere (the headless runner's --scene-file); the scene is named after it.
    static Scene* LoadSceneFile(const std::filesystem::path& file, LoadSceneMode mode = LoadSceneMode::Single);

    // Read, checked and built over the next three frames; a missing scene fails at the request.
    static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name when its turn comes; its objects go at the end
    // of that frame.
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

    static const BuildList& buildList();
    static TemplateLibrary& templates();
    // Where build.json, scenes/ and templates/ are read from (tests point it at their own files).
    static void SetContentRoot(std::filesystem::path root);

private:
    static SceneManager& Instance();

    std::shared_ptr<SceneOperation> RequestByName(std::string_view name, LoadSceneMode mode, const char* caller);
    std::shared_ptr<SceneOperation> RequestByIndex(int buildIndex, LoadSceneMode mode, const char* caller);
    std::shared_ptr<SceneOperation> RequestFile(const std::filesystem::path& file, std::string name,
                                                LoadSceneMode mode, const char* caller);
    bool LoadRequired(const std::vector<std::string>& names, LoadSceneMode& mode, const char* caller);
    Scene& Place(SceneLoader& loader, const std::string& name, LoadSceneMode mode);
    std::shared_ptr<SceneOperation> Enqueue(std::shared_ptr<SceneOperation> op);
    void RunQueue();

    std::filesystem::path root_;
    std::optional<BuildList> buildList_;
    TemplateLibrary templates_;
    std::deque<std::shared_ptr<SceneOperation>> queue_;
    std::vector<std::string> requiring_;  // required scenes being loaded, against cycles
};

}  // namespace ak
