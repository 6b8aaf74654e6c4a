#include "engine/scene/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PathResolver.h"
#include "engine/scene/ValueReader.h"

namespace ak {
namespace {

// Roots made by code go into the active scene; while a file is built, that is the file's scene.
class ActiveSceneScope {
public:
    explicit ActiveSceneScope(Scene& scene) : previous_(Runtime::Current().ActiveScene()) {
        Runtime::Current().SetActiveScene(scene);
    }
    ~ActiveSceneScope() {
        if (previous_.isLoaded()) Runtime::Current().SetActiveScene(previous_);
    }
    ActiveSceneScope(const ActiveSceneScope&) = delete;
    ActiveSceneScope& operator=(const ActiveSceneScope&) = delete;

private:
    Scene& previous_;
};

}  // namespace

SceneLoader::SceneLoader(std::filesystem::path file, FileKind kind, TemplateLibrary& templates)
    : kind_(kind), templates_(templates), path_(std::move(file)), context_(path_.string()) {}

SceneLoader::~SceneLoader() = default;

bool SceneLoader::Read() {
    if (!file_.Read(path_, kind_, context_)) return Finish(false);
    paths_ = std::make_unique<PathResolver>(file_);
    return true;
}

bool SceneLoader::Check() { return Finish(ReadFields(false)); }

void SceneLoader::BuildInto(Scene& scene) {
    Runtime::ConstructionScope construction;
    // Restored before the construction scope ends, so components that make objects while they
    // are created put them where code-made objects go.
    const ActiveSceneScope active(scene);
    CreateObjects(nullptr);
}

GameObject& SceneLoader::BuildUnder(Transform& parent) {
    Runtime::ConstructionScope construction;
    CreateObjects(&parent);
    return *file_.nodes().front().built;
}

void SceneLoader::CreateObjects(Transform* parent) {
    Runtime& runtime = Runtime::Current();
    for (ObjectNode& node : file_.nodes()) {
        Transform* under = node.parent < 0 ? parent : &file_.nodes()[static_cast<std::size_t>(node.parent)].built->transform();
        GameObject& object = runtime.CreateObject(node.name, under);
        object.SetTag(node.tag);
        object.SetLayer(node.layer);
        object.SetStatic(node.isStatic);
        object.SetActive(node.active);
        Transform& t = object.transform();
        t.SetLocalPosition(node.position);
        t.SetLocalRotation(node.rotation);
        t.SetLocalScale(node.scale);
        for (const ComponentNode& c : node.components) object.AddComponent(*c.type).SetEnabled(c.enabled);
        node.built = &object;
    }
    // Checked already: writing cannot fail, but a fault here must not pass silently.
    if (!ReadFields(true)) Log::Error(path_.string(), ": values changed between check and build");
}

bool SceneLoader::ReadFields(bool write) {
    ValueReader reader(context_, file_.nodes(), *paths_, templates_);
    bool ok = true;
    const auto& nodes = file_.nodes();
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const ObjectNode& node = nodes[n];
        const auto at = context_.EnterPart(file_, n);
        const auto components = context_.Enter("components");
        for (std::size_t c = 0; c < node.components.size(); ++c) {
            const ComponentNode& component = node.components[c];
            if (!component.fields) continue;
            const auto index = context_.Enter(c);
            const auto fields = context_.Enter("fields");
            Object* target = write ? node.built->components()[c].get() : nullptr;
            for (const auto& [name, value] : component.fields->items()) {
                const auto field = context_.Enter(name);
                const FieldInfo* info = component.type->FindField(name);
                if (!info) {
                    context_.Error(component.type->Name(), " has no serialized field '", name, "'");
                    ok = false;
                    continue;
                }
                ok = reader.Read(*info->type, value, target ? info->address(*target) : nullptr, static_cast<int>(n)) && ok;
            }
        }
    }
    return ok;
}

bool SceneLoader::Finish(bool ok) {
    if (!ok) context_.Summarize();
    return ok;
}

}  // namespace ak
