/*
 * Finds described types by name and runs their operations with a checked argument. TypeOf<T>()
 * builds a descriptor on first use and hands it to Add, after which Find can return it.
 * CallOperation checks the argument before op.call, whose std::get would throw on the wrong
 * alternative.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

namespace ak {
namespace {

std::unordered_map<std::string, const TypeDescriptor*>& ByName() {
    // Built on first call, so types registered during static initialization find a constructed
    // map.
    static std::unordered_map<std::string, const TypeDescriptor*> types;
    return types;
}

}  // namespace

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    return "?";
}

const FieldInfo* TypeDescriptor::FindField(std::string_view name) const {
    // Base fields come first, so for a repeated name the base declaration wins, unlike in
    // FindOperation.
    for (const FieldInfo& f : fields_) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const OperationInfo* TypeDescriptor::FindOperation(std::string_view name) const {
    // Later declarations are the derived ones.
    for (auto it = operations_.rbegin(); it != operations_.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

bool TypeDescriptor::IsA(const TypeDescriptor& other) const {
    for (const TypeDescriptor* t = this; t; t = t->base_) {
        // Compares addresses, as TypeOf keeps one descriptor per type.
        if (t == &other) return true;
    }
    return false;
}

bool CallOperation(Object& target, const OperationInfo& op, const OpArg& arg) {
    const ArgKind given = KindOf(arg);
    // Kinds must match exactly: an int is refused for a float operation.
    if (given != op.argKind) {
        Log::Error(target.Type().Name(), ".", op.name, " takes ", ArgKindName(op.argKind), " but was given ",
                   ArgKindName(given));
        return false;
    }
    if (op.argKind == ArgKind::Object && op.argType) {
        const Object* o = RefBase(std::get<ObjectId>(arg)).GetObject();
        // An id that resolves to no object passes, so the operation may receive null.
        if (o && !o->Type().IsA(op.argType())) {
            Log::Error(target.Type().Name(), ".", op.name, " takes a ", op.argType().Name(), " but was given a ",
                       o->Type().Name());
            return false;
        }
    }
    op.call(target, arg);
    return true;
}

const TypeDescriptor* TypeRegistry::Find(std::string_view name) {
    const auto& types = ByName();
    const auto it = types.find(std::string(name));
    return it == types.end() ? nullptr : it->second;
}

// A second type with the same bare name replaces the first.
void TypeRegistry::Add(const TypeDescriptor& type) { ByName()[type.Name()] = &type; }

}  // namespace ak
