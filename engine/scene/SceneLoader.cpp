/*
 * Loads a scene or template file in separate passes, so that mistakes are found before any of the
 * file's objects is created. Read parses the structure and sets up the path resolver, Check goes
 * through all field values without writing, and BuildInto or BuildUnder creates the objects and
 * then runs the same pass again with writing on. They must be called in that order, and building
 * is meant only for a file that passed both checks. The passes share the node list, whose `built`
 * pointers link each node to its object.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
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
        // The earlier scene may have been unloaded during the build; then the active scene is left
        // as it is.
        if (previous_.isLoaded()) Runtime::Current().SetActiveScene(previous_);
    }
    ActiveSceneScope(const ActiveSceneScope&) = delete;
    ActiveSceneScope& operator=(const ActiveSceneScope&) = delete;

private:
    Scene& previous_;
};

}  // namespace

// context_ takes its file name from path_, so path_ must be declared before it in the class.
SceneLoader::SceneLoader(std::filesystem::path file, FileKind kind, TemplateLibrary& templates)
    : kind_(kind), templates_(templates), path_(std::move(file)), context_(path_.string()) {}

SceneLoader::~SceneLoader() = default;

bool SceneLoader::Read() {
    if (!file_.Read(path_, kind_, context_, templates_)) return Finish(false);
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
    // The first node is the root, since ReadObject appends a parent before its children. The file
    // must have at least one node.
    return *file_.nodes().front().built;
}

// Creates objects parent first, so `built` of the parent is set when a child needs it. Field
// values are written only after the loop, because a reference may point to an object that comes
// later in the file.
void SceneLoader::CreateObjects(Transform* parent) {
    auto& nodes = file_.nodes();
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        ObjectNode& node = nodes[n];
        if (node.cloned) continue;
        Transform* under = node.parent < 0 ? parent : &nodes[static_cast<std::size_t>(node.parent)].built->transform();
        GameObject& object = node.clonedFrom ? Instantiate(*node.clonedFrom, under) : Runtime::Current().CreateObject(node.name, under);
        // These setters also run on a clone: its node started with the template's values, so this
        // applies just what the file changed.
        object.SetName(node.name);
        object.SetTag(node.tag);
        object.SetLayer(node.layer);
        object.SetStatic(node.isStatic);
        object.SetActive(node.active);
        Transform& t = object.transform();
        t.SetLocalPosition(node.position);
        t.SetLocalRotation(node.rotation);
        t.SetLocalScale(node.scale);
        for (const ComponentNode& c : node.components) {
            if (!c.cloned) object.AddComponent(*c.type).SetEnabled(c.enabled);
        }
        node.built = &object;
        if (node.clonedFrom) TakeClone(n);
    }
    // Checked already: writing cannot fail, but a fault here must not pass silently.
    if (!ReadFields(true)) Log::Error(path_.string(), ": values changed between check and build");
}

// Pairs mirrored nodes with the clone's objects by position alone, so the template must have the
// same tree as when it was read. For a clone at node 4 with children A and C, where A has a child
// B, nodes 5, 6 and 7 take A, B and C.
void SceneLoader::TakeClone(std::size_t node) {
    // The cloned nodes follow their root depth-first, as the clone's objects do; the file's own
    // children are not built yet.
    auto& nodes = file_.nodes();
    std::size_t next = node + 1;
    const auto take = [&](auto& self, const Transform& t) -> void {
        for (Transform* child : t.children()) {
            nodes[next++].built = &child->gameObject();
            self(self, *child);
        }
    };
    take(take, nodes[node].built->transform());
}

// Runs the same reads for checking and for writing; without `write` the target is null and no
// object is touched.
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
            const auto index = context_.Enter(component.slot);
            const auto fields = context_.Enter("fields");
            // The built object is indexed by `c`, not by the slot, so its components must be in
            // the same order as the node's.
            Object* target = write ? node.built->components()[c].get() : nullptr;
            // The read stands before `&& ok` so that it still runs after a failure and later
            // errors are reported too.
            ok = ReadValues(reader, *component.type, *component.fields, target, static_cast<int>(n)) && ok;
        }
    }
    // Overrides come after all plain fields, so they win where both set the same field.
    for (const FieldOverride& o : file_.overrides()) ok = ReadOverride(reader, o, write) && ok;
    return ok;
}

bool SceneLoader::ReadOverride(ValueReader& reader, const FieldOverride& o, bool write) {
    const auto at = context_.EnterPart(file_, static_cast<std::size_t>(o.owner));
    const auto set = context_.Enter("set");
    const auto key = context_.Enter(*o.target);
    if (o.target->find('#') == std::string::npos) {
        context_.Error("expected the path of a component inside the clone, \"path#Type\"");
        return false;
    }
    // The path starts at the object made from the template. Asking for a Component means a success
    // always carries a component index of 0 or more.
    const std::optional<ReferenceTarget> target = paths_->Resolve(*o.target, o.owner, TypeOf<Component>(), context_);
    if (!target) return false;
    // A path with a leading "/" or with ".." can leave the clone, so the result is checked against
    // the parent chain.
    if (!Inside(target->node, o.owner)) {
        context_.Error("'", *o.target, "' is outside the object made from the template");
        return false;
    }
    const ObjectNode& node = file_.nodes()[static_cast<std::size_t>(target->node)];
    Object* component = write ? node.built->components()[static_cast<std::size_t>(target->component)].get() : nullptr;
    // `self` is the object holding the component, so relative references in the values start there
    // and not at the override's owner.
    return ReadValues(reader, *target->type, *o.fields, component, target->node);
}

// A node counts as inside itself, which lets "#Type" alone address the clone's root.
bool SceneLoader::Inside(int node, int ancestor) const {
    for (int n = node; n >= 0; n = file_.nodes()[static_cast<std::size_t>(n)].parent) {
        if (n == ancestor) return true;
    }
    return false;
}

// An unknown field is reported and skipped, and the remaining ones are still read. `self` is the
// node from which relative references are resolved.
bool SceneLoader::ReadValues(ValueReader& reader, const TypeDescriptor& type, const nlohmann::json& fields,
                             Object* target, int self) {
    bool ok = true;
    for (const auto& [name, value] : fields.items()) {
        const auto field = context_.Enter(name);
        const FieldInfo* info = type.FindField(name);
        if (!info) {
            context_.Error(type.Name(), " has no serialized field '", name, "'");
            ok = false;
            continue;
        }
        ok = reader.Read(*info->type, value, target ? info->address(*target) : nullptr, self) && ok;
    }
    return ok;
}

bool SceneLoader::Finish(bool ok) {
    if (!ok) context_.Summarize();
    return ok;
}

}  // namespace ak
