/*
 * Parses a scene or template file into a flat list of nodes linked by index, and checks its
 * structure on the way. Read goes through the top-level keys, then ReadObject appends each object
 * and recurses into its children, while ReadTemplate and MirrorChildren add nodes for the objects
 * a template's clone will bring. Errors are counted in the context and reading goes on where it
 * can, so one pass reports many mistakes. Field values and overrides are kept as pointers into
 * document_, which must therefore stay unchanged as long as the nodes are used.
 */
#include "engine/scene/SceneFile.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/ValueReader.h"
#include "engine/storage/JsonText.h"

namespace ak {
namespace {

using nlohmann::json;

// Used in error messages; keep it in step with the keys handled by ReadObject and ReadObjectKey.
constexpr const char* OBJECT_KEYS =
    "name, tag, layer, active, static, position, rotation, scale, components, children, template, set";

bool ReadBool(const json& value, bool& out, LoadContext& context) {
    if (!value.is_boolean()) {
        context.Error("expected true or false, got ", ValueReader::Describe(value));
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadString(const json& value, std::string& out, LoadContext& context) {
    if (!value.is_string()) {
        context.Error("expected a string, got ", ValueReader::Describe(value));
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// Takes a layer name or its number. An unknown name leaves a negative value in `out`, which does
// no harm to a build because the error makes Read fail.
bool ReadLayer(const json& value, int& out, LoadContext& context) {
    if (value.is_string()) {
        out = Layers::NameToLayer(value.get_ref<const std::string&>());
        if (out < 0) context.Error("no layer is named ", ValueReader::Describe(value));
        return out >= 0;
    }
    // The range is checked on 64 bits before narrowing to int; otherwise 4294967296 could turn
    // into layer 0. A number written as 3.0 is not an integer here and is rejected.
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() < Layers::COUNT) {
        out = value.get<int>();
        return true;
    }
    context.Error("expected a layer name or a number in 0..31, got ", ValueReader::Describe(value));
    return false;
}

}  // namespace

// Call it once per SceneFile, since it appends to the node, root and override lists without
// clearing them. A file that cannot be opened or parsed, or that lacks its top key, ends the read
// at once; later mistakes are collected and make the result false at the end.
bool SceneFile::Read(const std::filesystem::path& file, FileKind kind, LoadContext& context,
                     TemplateLibrary& templates) {
    templates_ = &templates;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        context.Error("cannot open the file");
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    kind_ = kind;
    JsonError error;
    std::optional<json> document = JsonText::Parse(text, error);
    if (!document) {
        // The parser gives the position as a finished JSON path, so it is entered whole instead of
        // key by key.
        const auto at = context.EnterPath(error.path);
        context.Error(error.what);
        return false;
    }
    // Moved into the member before any object is read, because the nodes will hold pointers to its
    // values.
    document_ = std::move(*document);
    const char* top = kind == FileKind::Scene ? "objects" : "object";
    if (!document_.is_object() || !document_.contains(top)) {
        context.Error("expected an object with \"", top, "\"");
        return false;
    }
    for (const auto& [key, value] : document_.items()) {
        if (key == top) continue;
        const auto step = context.Enter(key);
        if (kind == FileKind::Scene && key == "requires") {
            ReadRequired(value, context);
            continue;
        }
        context.Error("unknown key; a ", kind == FileKind::Scene ? "scene file holds \"requires\" and" : "template file holds only",
                      " \"", top, "\"");
    }
    const json& objects = document_.at(top);
    const auto step = context.Enter(top);
    if (kind == FileKind::Template) {
        ReadObject(objects, -1, 0, context);
    } else if (!objects.is_array()) {
        context.Error("expected an array of objects, got ", ValueReader::Describe(objects));
    } else {
        // This makes room for the roots only. Children and mirrored template objects can still
        // make the list grow and move, so code that adds nodes has to hold indices rather than
        // references.
        nodes_.reserve(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const auto at = context.Enter(i);
            ReadObject(objects[i], -1, i, context);
        }
    }
    // Tests the context's total count, so an error from any nested reader fails the whole read
    // even though those readers return nothing.
    return context.errors() == 0;
}

void SceneFile::ReadRequired(const json& value, LoadContext& context) {
    if (!value.is_array()) {
        context.Error("expected an array of scene names, got ", ValueReader::Describe(value));
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto at = context.Enter(i);
        std::string name;
        if (ReadString(value[i], name, context)) required_.push_back(std::move(name));
    }
}

// Climbs from the node to its root, then writes the chain in reverse. In a scene, a node with slot
// 0 under the root with slot 3 gives "/objects/3/children/0". A template file has a single root
// outside any array, so its slot is left out and a child with slot 1 gives "/object/children/1".
void SceneFile::AppendPath(std::size_t part, std::string& out) const {
    std::vector<std::size_t> chain;
    for (int n = static_cast<int>(part); n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent) {
        chain.push_back(static_cast<std::size_t>(n));
    }
    out += kind_ == FileKind::Scene ? "/objects" : "/object";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ObjectNode& node = nodes_[*it];
        if (node.parent >= 0) out += "/children";
        if (node.parent >= 0 || kind_ == FileKind::Scene) out += "/" + std::to_string(node.slot);
    }
}

// Appends the node before reading its children, which gives the parent-first order that building
// relies on. A value that is not an object adds no node, but `slot` is the position in the JSON
// array, so the paths of later siblings stay right.
void SceneFile::ReadObject(const json& value, int parent, std::size_t slot, LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected an object {", OBJECT_KEYS, "}, got ", ValueReader::Describe(value));
        return;
    }
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    nodes_.back().slot = slot;
    nodes_.back().parent = parent;
    if (parent < 0) {
        roots_.push_back(index);
    } else {
        nodes_[static_cast<std::size_t>(parent)].children.push_back(index);
    }
    // The template first, whatever the key order: the object's own keys override its root's.
    const auto made = value.find("template");
    if (made != value.end()) {
        const auto step = context.Enter("template");
        ReadTemplate(index, *made, context);
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "template") continue;
        const auto step = context.Enter(key);
        // Reported here because only this method knows whether the object has a "template" key.
        if (key == "set" && made == value.end()) {
            context.Error("\"set\" changes fields of a template's clone; this object has no \"template\"");
            continue;
        }
        ReadObjectKey(index, key, member, context);
    }
}

// Fills the node with the template root's values as new defaults, so the file's own keys, read
// afterwards, replace just what they name. The root's components go in first and the file's are
// appended behind them, matching the order in which the object is built.
void SceneFile::ReadTemplate(int index, const json& value, LoadContext& context) {
    if (!value.is_string()) {
        context.Error("expected a template name, got ", ValueReader::Describe(value));
        return;
    }
    GameObject* root = templates_->Find(value.get_ref<const std::string&>());
    if (!root) {
        context.Error("template '", value.get_ref<const std::string&>(), "' could not be loaded");
        return;
    }
    ObjectNode& node = nodes_[static_cast<std::size_t>(index)];
    node.clonedFrom = root;
    node.name = root->name();
    node.tag = root->tag();
    node.layer = root->layer();
    node.active = root->activeSelf();
    node.isStatic = root->isStatic();
    node.position = root->transform().localPosition();
    node.rotation = root->transform().localRotation();
    node.scale = root->transform().localScale();
    for (const auto& c : root->components()) node.components.push_back({&c->Type(), c->enabled(), nullptr, 0, true});
    // Must come last: it adds nodes, which can move the list and leave `node` dangling.
    MirrorChildren(*root, index);
}

// Records the objects below the template's root depth-first, the order in which
// SceneLoader::TakeClone later pairs them with the clone's objects. Only names, links and
// components are copied, as paths need them; the clone itself brings poses, tags and layers.
void SceneFile::MirrorChildren(const GameObject& original, int parent) {
    const auto& children = original.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const GameObject& child = children[i]->gameObject();
        const int index = static_cast<int>(nodes_.size());
        // This reference is valid only until the recursive call below adds more nodes.
        ObjectNode& node = nodes_.emplace_back();
        node.slot = i;
        node.parent = parent;
        node.name = child.name();
        node.cloned = true;
        for (const auto& c : child.components()) node.components.push_back({&c->Type(), c->enabled(), nullptr, 0, true});
        nodes_[static_cast<std::size_t>(parent)].children.push_back(index);
        MirrorChildren(child, index);
    }
}

// Only the shape is checked here. The target path is resolved after the whole tree is read, since
// it may name an object that has no node yet.
void SceneFile::ReadOverrides(int index, const json& value, LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected an object {\"path#Type\": {field: value, ...}}, got ", ValueReader::Describe(value));
        return;
    }
    for (const auto& [target, fields] : value.items()) {
        if (fields.is_object()) {
            // Points at the key and value inside document_, not at copies.
            overrides_.push_back({index, &target, &fields});
            continue;
        }
        const auto step = context.Enter(target);
        context.Error("expected an object of field values, got ", ValueReader::Describe(fields));
    }
}

// Reads one key into the node. After a value of the wrong type the loop in ReadObject carries on
// with the next key, and the counted error makes the whole read fail.
void SceneFile::ReadObjectKey(int index, const std::string& key, const json& value, LoadContext& context) {
    // By index, not by reference: reading children grows the node list.
    auto node = [&]() -> ObjectNode& { return nodes_[static_cast<std::size_t>(index)]; };
    if (key == "name") {
        ReadString(value, node().name, context);
    } else if (key == "tag") {
        ReadString(value, node().tag, context);
    } else if (key == "layer") {
        ReadLayer(value, node().layer, context);
    } else if (key == "active") {
        ReadBool(value, node().active, context);
    } else if (key == "static") {
        ReadBool(value, node().isStatic, context);
    } else if (key == "position") {
        ValueReader::ReadVector3(value, node().position, context);
    } else if (key == "rotation") {
        ValueReader::ReadRotation(value, node().rotation, context);
    } else if (key == "scale") {
        ValueReader::ReadVector3(value, node().scale, context);
    } else if (key == "set") {
        ReadOverrides(index, value, context);
    } else if (key == "components" || key == "children") {
        if (!value.is_array()) {
            context.Error("expected an array, got ", ValueReader::Describe(value));
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto step = context.Enter(i);
            if (key == "children") {
                ReadObject(value[i], index, i, context);
            } else {
                ReadComponent(value[i], index, i, context);
            }
        }
    } else {
        context.Error("unknown key; an object has ", OBJECT_KEYS);
    }
}

// Collects the keys in a local node and appends it at the end, so the order of "type", "enabled"
// and "fields" does not matter. Without a usable type nothing is appended, and the error already
// written fails the read.
void SceneFile::ReadComponent(const json& value, int owner, std::size_t slot, LoadContext& context) {
    if (!value.is_object() || !value.contains("type")) {
        context.Error("expected a component {type, enabled, fields}, got ", ValueReader::Describe(value));
        return;
    }
    ComponentNode component;
    // The JSON position, kept for error paths, can differ from the index in the node's components.
    // If the template root has two components, the first one added by the file has slot 0 but
    // index 2.
    component.slot = slot;
    for (const auto& [key, member] : value.items()) {
        const auto step = context.Enter(key);
        if (key == "enabled") {
            ReadBool(member, component.enabled, context);
        } else if (key == "fields") {
            if (member.is_object()) {
                component.fields = &member;
            } else {
                context.Error("expected an object of field values, got ", ValueReader::Describe(member));
            }
        } else if (key == "type") {
            if (!member.is_string()) {
                context.Error("expected a component type name, got ", ValueReader::Describe(member));
                continue;
            }
            component.type = TypeRegistry::Find(member.get_ref<const std::string&>());
            if (!component.type) {
                context.Error("unknown component type ", ValueReader::Describe(member));
            } else if (!IsComponentType(*component.type)) {
                context.Error(ValueReader::Describe(member), " is not a component type that can be added");
                // Cleared so that the check at the end leaves this component out.
                component.type = nullptr;
            }
        } else {
            context.Error("unknown key; a component has type, enabled, fields");
        }
    }
    if (component.type) nodes_[static_cast<std::size_t>(owner)].components.push_back(component);
}

// Remembers the answer per type, so a type used many times in the file is instantiated once. If
// Create gives null, the cast gives null too and the type counts as no component.
bool SceneFile::IsComponentType(const TypeDescriptor& type) {
    for (const auto& [known, isComponent] : componentTypes_) {
        if (known == &type) return isComponent;
    }
    // Descriptors do not say whether a type is a component; a throwaway instance does.
    const std::unique_ptr<Object> probe = type.Create();
    const bool isComponent = dynamic_cast<Component*>(probe.get()) != nullptr;
    componentTypes_.emplace_back(&type, isComponent);
    return isComponent;
}

}  // namespace ak
