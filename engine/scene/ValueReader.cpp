/*
 * Turns a JSON value into the C++ value that a ValueType describes, or logs why it cannot. One
 * code path serves two passes: with a null dst it checks, and with a real one it also writes, so
 * both follow the same rules. Read picks the conversion by kind, and arrays come back to it for
 * each element. References are first resolved to a ReferenceTarget, which does not need the
 * scene's objects to exist; IdOf turns that into an object id once they are built. Errors go to
 * the context where they are found, and the result only says whether the value was good.
 */
#include "engine/scene/ValueReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ActionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/ValueType.h"
#include "engine/math/Color.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/storage/JsonText.h"

namespace ak {
namespace {

using nlohmann::json;

constexpr const char* ROTATION = "3 Euler angles in degrees or a quaternion [x, y, z, w]";
constexpr const char* REFERENCE = "a path, {\"template\": name} or null";
constexpr const char* BINDING = "a binding {\"target\": path, \"operation\": name, \"argument\": value}";

}  // namespace

ValueReader::ValueReader(LoadContext& context, const std::vector<ObjectNode>& nodes, const PathResolver& paths,
                         TemplateLibrary& templates)
    : context_(context), nodes_(nodes), paths_(paths), templates_(templates) {}

// A non-null dst must point to a value of exactly the kind that `type` names, since the casts
// below cannot check it. `self` is passed down unchanged to PathResolver::Resolve for references
// in path form.
bool ValueReader::Read(const ValueType& type, const json& value, void* dst, int self) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (!value.is_boolean()) return Expected("true or false", value);
            if (dst) *static_cast<bool*>(dst) = value.get<bool>();
            return true;
        case ValueKind::Int: {
            const auto n = ReadInteger(value, type.minInt, type.maxInt);
            // ReadInteger has already held n to the field's own range, so nothing out of range
            // reaches setInt.
            if (n && dst) type.setInt(dst, *n);
            return n.has_value();
        }
        case ValueKind::Float: {
            const auto x = ReadReal(value, type.maxFloat);
            if (x && dst) type.setFloat(dst, *x);
            return x.has_value();
        }
        case ValueKind::String:
            if (!value.is_string()) return Expected("a string", value);
            if (dst) *static_cast<std::string*>(dst) = value.get<std::string>();
            return true;
        case ValueKind::Vector2: {
            float v[2];
            if (!ReadFloats(value, 2, 2, v, "an array of 2 numbers", context_)) return false;
            if (dst) *static_cast<Vector2*>(dst) = {v[0], v[1]};
            return true;
        }
        case ValueKind::Vector3: {
            Vector3 v;
            if (!ReadVector3(value, v, context_)) return false;
            if (dst) *static_cast<Vector3*>(dst) = v;
            return true;
        }
        case ValueKind::Vector4: {
            float v[4];
            if (!ReadFloats(value, 4, 4, v, "an array of 4 numbers", context_)) return false;
            if (dst) *static_cast<Vector4*>(dst) = {v[0], v[1], v[2], v[3]};
            return true;
        }
        case ValueKind::Quaternion: {
            Quaternion q;
            if (!ReadRotation(value, q, context_)) return false;
            if (dst) *static_cast<Quaternion*>(dst) = q;
            return true;
        }
        case ValueKind::Color: {
            // Alpha starts at 1 and ReadFloats writes only as many numbers as the file gives, so
            // [1, 0, 0] becomes (1, 0, 0, 1).
            float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            if (!ReadFloats(value, 3, 4, c, "a colour [r, g, b] or [r, g, b, a]", context_)) return false;
            if (dst) *static_cast<Color*>(dst) = {c[0], c[1], c[2], c[3]};
            return true;
        }
        case ValueKind::Ref: {
            const auto target = ReadReference(value, type.target(), self);
            // An id is stored, not a pointer. In the check pass dst is null and IdOf is not
            // called, as the target's object is not built yet.
            if (target && dst) type.ref(dst)->SetId(IdOf(*target));
            return target.has_value();
        }
        case ValueKind::Array: return ReadArray(type, value, dst, self);
        case ValueKind::ActionList: return ReadBindings(type, value, dst, self);
        case ValueKind::Asset:
            if (!value.is_string()) return Expected(("the name of a " + std::string(type.assetKind)).c_str(), value);
            // Called in both passes, so an unknown asset name already fails the check;
            // resolveAsset therefore has to accept a null dst.
            if (type.resolveAsset(dst, value.get<std::string>())) return true;
            context_.Error("no ", type.assetKind, " named '", value.get<std::string>(), "'");
            return false;
        case ValueKind::Other: break;
    }
    context_.Error("this field's type cannot be set from a file");
    return false;
}

bool ValueReader::Expected(const char* what, const json& value) {
    context_.Error("expected ", what, ", got ", Describe(value));
    return false;
}

std::optional<std::int64_t> ValueReader::ReadInteger(const json& value, std::int64_t min, std::int64_t max) {
    // A number written with a fraction or exponent is refused even when it is whole, so 1.0 is not
    // an integer here.
    if (!value.is_number_integer()) {
        Expected("an integer", value);
        return std::nullopt;
    }
    // The JSON library keeps non-negative integers as unsigned 64-bit. Without this test
    // 18446744073709551615 would turn into -1 and could pass the range check.
    const bool tooBig = value.is_number_unsigned() &&
                        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const std::int64_t n = tooBig ? 0 : value.get<std::int64_t>();
    if (tooBig || n < min || n > max) {
        context_.Error("expected an integer in ", min, "..", max, ", got ", Describe(value));
        return std::nullopt;
    }
    return n;
}

std::optional<double> ValueReader::ReadReal(const json& value, double max) {
    if (!value.is_number()) {
        Expected("a number", value);
        return std::nullopt;
    }
    const double x = value.get<double>();
    // The sign is ignored, so the range runs from -max to max. With a single-precision max of
    // about 3.4e38, 1e39 is refused, not turned into infinity.
    if (std::abs(x) > max) {
        context_.Error("the number ", Describe(value), " is too large for this field");
        return std::nullopt;
    }
    return x;
}

// Returns how many numbers were written to `out`, which needs room for `max`. Zero means failure,
// so `min` must be at least 1 for the two to stay distinct. Nothing is written until every element
// has passed, so a failed read leaves `out` as it was.
std::size_t ValueReader::ReadFloats(const json& value, std::size_t min, std::size_t max, float* out,
                                    const char* expected, LoadContext& context) {
    const bool shaped = value.is_array() && value.size() >= min && value.size() <= max &&
                        std::all_of(value.begin(), value.end(), [](const json& e) { return e.is_number(); });
    if (!shaped) {
        context.Error("expected ", expected, ", got ", Describe(value));
        return 0;
    }
    // Single precision: a larger number would become infinity.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (JsonText::Real(value[i])) continue;
        // The index goes into the path, so the error points at the element and not at the whole
        // array.
        const auto at = context.Enter(i);
        context.Error("the number ", Describe(value[i]), " is too large for single precision");
        return 0;
    }
    for (std::size_t i = 0; i < value.size(); ++i) out[i] = value[i].get<float>();
    return value.size();
}

bool ValueReader::ReadVector3(const json& value, Vector3& out, LoadContext& context) {
    float v[3];
    if (!ReadFloats(value, 3, 3, v, "an array of 3 numbers", context)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ValueReader::ReadRotation(const json& value, Quaternion& out, LoadContext& context) {
    float v[4];
    const std::size_t n = ReadFloats(value, 3, 4, v, ROTATION, context);
    if (n == 3) out = Quat::Euler(v[0], v[1], v[2]);
    // Three numbers are done at this point and 0 means the error is already logged; only a
    // quaternion goes on.
    if (n != 4) return n == 3;
    // The file puts w last but the constructor takes it first, so [0, 0, 0, 1] becomes the
    // identity.
    const Quaternion q(v[3], v[0], v[1], v[2]);
    // A quaternion of no length has no direction, and normalizing it would divide by zero. Other
    // lengths are accepted and scaled, so [0, 0, 0, 2] is also the identity.
    if (glm::length(q) < 1e-6f) {
        context.Error("expected ", ROTATION, ", got the zero quaternion");
        return false;
    }
    out = glm::normalize(q);
    return true;
}

std::string ValueReader::Describe(const json& value) {
    if (value.is_array()) return "an array of " + std::to_string(value.size());
    if (value.is_object()) return "an object";
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // throw while an error is being reported.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    // Keeps a long value from flooding the log: 37 characters and three dots make 40.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

bool ValueReader::ReadArray(const ValueType& type, const json& value, void* dst, int self) {
    if (!value.is_array()) return Expected("an array", value);
    // The elements must exist before `at` can give their addresses. An empty JSON array leaves the
    // field empty.
    if (dst) type.resize(dst, value.size());
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto step = context_.Enter(i);
        // Read stands before `&& ok` so that it still runs after a failure; one check then reports
        // every bad element. The null dst is passed on, so a check stays a check at any depth.
        ok = Read(*type.element, value[i], dst ? type.at(dst, i) : nullptr, self) && ok;
    }
    return ok;
}

bool ValueReader::ReadBindings(const ValueType& type, const json& value, void* dst, int self) {
    if (!value.is_array()) return Expected("an array of bindings", value);
    ActionListBase* list = dst ? type.actionList(dst) : nullptr;
    // The file's bindings replace those already in the list; they are not added to them.
    if (list) list->bindings.clear();
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto step = context_.Enter(i);
        ok = ReadBinding(value[i], list, self) && ok;
    }
    return ok;
}

// `list` is null in the check pass. A binding is added only when all its parts are good, so a bad
// one never leaves a half-made entry.
bool ValueReader::ReadBinding(const json& value, ActionListBase* list, int self) {
    if (!value.is_object()) return Expected(BINDING, value);
    bool ok = true;
    for (const auto& [key, member] : value.items()) {
        if (key == "target" || key == "operation" || key == "argument") continue;
        const auto step = context_.Enter(key);
        context_.Error("unknown key in ", BINDING);
        // An unknown key fails the binding but does not end it, so errors in its other members are
        // reported in the same run.
        ok = false;
    }
    const auto target = value.find("target");
    const auto operation = value.find("operation");
    if (target == value.end() || operation == value.end()) return Expected(BINDING, value);

    std::optional<ReferenceTarget> bound;
    {
        const auto step = context_.Enter("target");
        bound = ReadReference(*target, TypeOf<Object>(), self);
        // ReadReference accepts null and returns a target without a type. That is fine for a
        // field, but a binding needs something to call.
        if (bound && !bound->type) return Expected("the path of the object or component to call", *target);
    }
    if (!bound) return false;

    const OperationInfo* op = nullptr;
    {
        const auto step = context_.Enter("operation");
        if (!operation->is_string()) return Expected("an operation name", *operation);
        // The operation is looked up on the target's type, not on an object, so a wrong name is
        // found before anything is built.
        op = bound->type->FindOperation(operation->get_ref<const std::string&>());
        if (!op) {
            context_.Error(bound->type->Name(), " has no operation '", operation->get_ref<const std::string&>(), "'");
            return false;
        }
    }

    const auto argument = value.find("argument");
    OpArg constant;
    if (argument != value.end()) {
        const auto step = context_.Enter("argument");
        ok = ReadArgument(*op, *argument, constant, self) && ok;
    }
    // The check pass ends here. Beyond this point IdOf needs the built objects.
    if (!ok || !list) return ok;
    const RefBase targetRef(IdOf(*bound));
    if (argument != value.end()) {
        list->AddBinding(targetRef, op->name, std::move(constant));
    } else {
        // Leaving out the argument is not an error, whatever the operation takes; the binding is
        // then added without a constant.
        list->AddBinding(targetRef, op->name);
    }
    return true;
}

// Sets `out` only on success. The operation's own argument kind decides what JSON is accepted, so
// a number is never turned into a string or a boolean.
bool ValueReader::ReadArgument(const OperationInfo& op, const json& value, OpArg& out, int self) {
    switch (op.argKind) {
        // Leaves the switch for the error at the end: giving an argument to an operation that
        // takes none fails.
        case ArgKind::None: break;
        case ArgKind::Bool:
            if (!value.is_boolean()) return Expected("true or false", value);
            out = value.get<bool>();
            return true;
        case ArgKind::Int: {
            const auto n = ReadInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            if (n) out = static_cast<int>(*n);
            return n.has_value();
        }
        case ArgKind::Float: {
            // Limited to single precision first, so the cast below cannot overflow.
            const auto x = ReadReal(value, static_cast<double>(std::numeric_limits<float>::max()));
            if (x) out = static_cast<float>(*x);
            return x.has_value();
        }
        case ArgKind::String:
            if (!value.is_string()) return Expected("a string", value);
            out = value.get<std::string>();
            return true;
        case ArgKind::Object: {
            const auto target = ReadReference(value, op.argType ? op.argType() : TypeOf<Object>(), self);
            // This runs in the check pass too, where a target in the scene has no object yet and
            // IdOf gives an empty id. That constant is dropped, because the check pass adds no
            // binding.
            if (target) out = IdOf(*target);
            return target.has_value();
        }
    }
    context_.Error("operation '", op.name, "' takes no argument");
    return false;
}

// Tells two empty results apart: nullopt is an error already logged, while a default
// ReferenceTarget is a valid null reference.
std::optional<ReferenceTarget> ValueReader::ReadReference(const json& value, const TypeDescriptor& wanted, int self) {
    if (value.is_null()) return ReferenceTarget{};
    if (value.is_string()) return paths_.Resolve(value.get_ref<const std::string&>(), self, wanted, context_);
    // Exactly one key is allowed, so {"template": "Car", "x": 1} is refused and the extra key is
    // not silently ignored.
    const bool isTemplate = value.is_object() && value.size() == 1 && value.contains("template");
    if (!isTemplate) {
        Expected(REFERENCE, value);
        return std::nullopt;
    }
    const auto step = context_.Enter("template");
    return ReadTemplate(value.at("template"), wanted);
}

std::optional<ReferenceTarget> ValueReader::ReadTemplate(const json& value, const TypeDescriptor& wanted) {
    if (!value.is_string()) {
        Expected("a template name", value);
        return std::nullopt;
    }
    const std::string& reference = value.get_ref<const std::string&>();
    std::string_view name;
    const TypeDescriptor* named = nullptr;
    if (!PathResolver::Split(reference, name, named, context_)) return std::nullopt;
    // May load the template's file, even in the check pass. The master copy then exists at once,
    // which is why its target can carry a real id where one in the scene carries a node index.
    GameObject* root = templates_.Find(name);
    if (!root) {
        context_.Error("template '", name, "' could not be loaded");
        return std::nullopt;
    }
    std::vector<const TypeDescriptor*> types;
    // Kept in the same order as the root's components, so the index that Select returns fits both
    // lists.
    for (const auto& c : root->components()) types.push_back(&c->Type());
    const std::optional<int> part = PathResolver::Select(types, named, wanted, reference, context_);
    if (!part) return std::nullopt;
    // A negative part means the root object itself and not one of its components. The node stays
    // -1, which makes IdOf use the id given here.
    if (*part < 0) return ReferenceTarget{&root->Type(), -1, -1, root->Id()};
    const Component& c = *root->components()[static_cast<std::size_t>(*part)];
    return ReferenceTarget{&c.Type(), -1, -1, c.Id()};
}

ObjectId ValueReader::IdOf(const ReferenceTarget& target) const {
    if (target.node < 0) return target.external;
    // `component` is an index into the built object's component list, so that list must keep the
    // order the reference was resolved against.
    const GameObject* built = nodes_[static_cast<std::size_t>(target.node)].built;
    if (!built) return {};
    if (target.component < 0) return built->Id();
    return built->components()[static_cast<std::size_t>(target.component)]->Id();
}

}  // namespace ak
