/*
 * Turns a reference string into the index of a node in the file and the index of one of its
 * components. Resolve works in a fixed order: Split cuts off the type, FindObject walks the path
 * over node indices, and Select picks the component. The first step that fails ends the lookup
 * with an error line in the context and an empty result, so callers need not report it again.
 */
#include "engine/scene/PathResolver.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneFile.h"

namespace ak {
namespace {

// Ref<Object> and Ref<Component> take any component; types only know the bases they declare.
bool Fits(const TypeDescriptor& type, const TypeDescriptor& wanted) {
    return &wanted == &TypeOf<Object>() || &wanted == &TypeOf<Component>() || type.IsA(wanted);
}

}  // namespace

PathResolver::PathResolver(const SceneFile& file) : file_(file) {
    // try_emplace keeps the first root when names repeat. The keys are views of the node names, so
    // the file's nodes must be complete before this runs and must not move or be renamed while the
    // resolver lives.
    for (const int root : file.roots()) roots_.try_emplace(file.nodes()[static_cast<std::size_t>(root)].name, root);
}

std::optional<ReferenceTarget> PathResolver::Resolve(std::string_view reference, int self,
                                                     const TypeDescriptor& wanted, LoadContext& context) const {
    std::string_view path;
    const TypeDescriptor* named = nullptr;
    if (!Split(reference, path, named, context)) return std::nullopt;
    const int node = FindObject(path, self);
    if (node < 0) {
        context.Error("no object at '", path, "'");
        return std::nullopt;
    }
    // Collected in component order, so the index Select returns is also the index into the node's
    // components.
    std::vector<const TypeDescriptor*> types;
    for (const ComponentNode& c : file_.nodes()[static_cast<std::size_t>(node)].components) types.push_back(c.type);
    const std::optional<int> part = Select(types, named, wanted, reference, context);
    if (!part) return std::nullopt;
    const TypeDescriptor* type = *part < 0 ? &TypeOf<GameObject>() : types[static_cast<std::size_t>(*part)];
    return ReferenceTarget{type, node, *part, {}};
}

bool PathResolver::Split(std::string_view reference, std::string_view& path, const TypeDescriptor*& named,
                         LoadContext& context) {
    const auto hash = reference.find('#');
    path = reference.substr(0, hash);
    named = nullptr;
    if (hash == std::string_view::npos) return true;
    const std::string_view typeName = reference.substr(hash + 1);
    named = TypeRegistry::Find(typeName);
    if (!named) context.Error("unknown component type '", typeName, "' in '", reference, "'");
    return named != nullptr;
}

std::optional<int> PathResolver::Select(const std::vector<const TypeDescriptor*>& types, const TypeDescriptor* named,
                                        const TypeDescriptor& wanted, std::string_view reference,
                                        LoadContext& context) {
    if (!named && (&wanted == &TypeOf<GameObject>() || &wanted == &TypeOf<Object>())) return -1;
    const TypeDescriptor& look = named ? *named : wanted;
    for (std::size_t i = 0; i < types.size(); ++i) {
        // With a type name, the first component of that type decides: if it does not fit the
        // wanted type, the search ends in an error.
        if (named ? !types[i]->IsA(*named) : !Fits(*types[i], wanted)) continue;
        if (Fits(*types[i], wanted)) return static_cast<int>(i);
        context.Error("'", reference, "' is a ", types[i]->Name(), ", expected a ", wanted.Name());
        return std::nullopt;
    }
    context.Error("'", reference, "' has no ", look.Name(), " component");
    return std::nullopt;
}

// An empty path gives `self`, so "#Type" alone names a component of the same object. "../Halte-02"
// goes to the parent, then to its child of that name; ".." on a root gives parent -1 and ends the
// walk as not found.
int PathResolver::FindObject(std::string_view path, int self) const {
    int current = self;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        const std::string_view top = path.substr(0, path.find('/'));
        const auto it = roots_.find(top);
        if (it == roots_.end()) return -1;
        current = it->second;
        path.remove_prefix(top.size());
    }
    while (!path.empty()) {
        if (path.starts_with('/')) path.remove_prefix(1);
        const std::string_view segment = path.substr(0, path.find('/'));
        path.remove_prefix(segment.size());
        if (segment.empty() || segment == ".") continue;
        current = segment == ".." ? file_.nodes()[static_cast<std::size_t>(current)].parent : FindChild(current, segment);
        if (current < 0) return -1;
    }
    return current;
}

int PathResolver::FindChild(int parent, std::string_view name) const {
    // Among siblings with equal names the first wins; a template's mirrored children precede the
    // file's own.
    for (const int child : file_.nodes()[static_cast<std::size_t>(parent)].children) {
        if (file_.nodes()[static_cast<std::size_t>(child)].name == name) return child;
    }
    return -1;
}

}  // namespace ak
