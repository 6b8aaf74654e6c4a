#pragma once
// Internal to engine/scene. A scene or template file read into its tree of objects: names, flags,
// poses and component types, each checked for shape. Field values stay JSON here; they are checked
// afterwards against the whole tree, since a reference may point anywhere in the file.
//
// An object made from a template ("template": name) is read as the template's whole tree: its
// root node, then one node for every object below the template's root (marked `cloned`), then the
// file's own children. The cloned nodes are never built one by one: the template is cloned, and
// they take the clone's objects, so paths of the file reach inside the clone like any object.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/LoadContext.h"

namespace ak {

class GameObject;
class TemplateLibrary;
class TypeDescriptor;

// A scene file holds {"objects": [...]} and optionally {"requires": ["Scene", ...]}, a template
// file {"object": {...}}.
enum class FileKind { Scene, Template };

struct ComponentNode {
    const TypeDescriptor* type = nullptr;
    bool enabled = true;
    const nlohmann::json* fields = nullptr;  // null: every field keeps its default
    std::size_t slot = 0;                    // index in the object's "components" array
    bool cloned = false;                     // comes with the template's clone, not added by the file
};

struct ObjectNode {
    std::size_t slot = 0;  // index in the parent's "children" (or the file's "objects") array
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    bool isStatic = false;
    Vector3 position = Vec3::Zero;
    Quaternion rotation = Quat::Identity;
    Vector3 scale = Vec3::One;
    int parent = -1;
    std::vector<int> children;
    std::vector<ComponentNode> components;
    GameObject* clonedFrom = nullptr;  // the template's root, for an object made from a template
    bool cloned = false;               // an object of a template's clone below its root
    GameObject* built = nullptr;       // set while the file is being built
};

// "set": {"path#Type": {field: value, ...}} on an object made from a template: field values for a
// component inside the clone, written after the clone's own.
struct FieldOverride {
    int owner = 0;  // the object made from the template
    const std::string* target = nullptr;
    const nlohmann::json* fields = nullptr;
};

class SceneFile final : public PathSource {
public:
    // False, with error lines, when the file cannot be read or its structure is wrong.
    // Templates named by objects are loaded (and kept) here.
    bool Read(const std::filesystem::path& file, FileKind kind, LoadContext& context, TemplateLibrary& templates);

    // Depth-first in sibling order: a parent always comes before its children.
    std::vector<ObjectNode>& nodes() { return nodes_; }
    const std::vector<ObjectNode>& nodes() const { return nodes_; }
    const std::vector<int>& roots() const { return roots_; }
    const std::vector<FieldOverride>& overrides() const { return overrides_; }
    // The scenes a scene needs loaded before it, in the file's order.
    const std::vector<std::string>& required() const { return required_; }

    // The JSON path of node `part`, e.g. "/objects/3/children/0", built from the parent chain.
    void AppendPath(std::size_t part, std::string& out) const override;

private:
    void ReadRequired(const nlohmann::json& value, LoadContext& context);
    void ReadObject(const nlohmann::json& json, int parent, std::size_t slot, LoadContext& context);
    void ReadObjectKey(int index, const std::string& key, const nlohmann::json& value, LoadContext& context);
    void ReadTemplate(int index, const nlohmann::json& value, LoadContext& context);
    void MirrorChildren(const GameObject& original, int parent);
    void ReadOverrides(int index, const nlohmann::json& value, LoadContext& context);
    void ReadComponent(const nlohmann::json& json, int owner, std::size_t slot, LoadContext& context);
    bool IsComponentType(const TypeDescriptor& type);

    FileKind kind_ = FileKind::Scene;
    TemplateLibrary* templates_ = nullptr;
    nlohmann::json document_;
    std::vector<ObjectNode> nodes_;
    std::vector<int> roots_;
    std::vector<FieldOverride> overrides_;
    std::vector<std::string> required_;
    std::vector<std::pair<const TypeDescriptor*, bool>> componentTypes_;
};

}  // namespace ak
