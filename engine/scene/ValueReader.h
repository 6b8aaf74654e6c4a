#pragma once
// Internal to engine/scene. Reads JSON values into serialized fields, by each field's value kind.
// One walk serves both passes of a load: without a destination it only checks (the whole file,
// before anything exists); with one, once the objects exist, it writes. So what is checked is
// exactly what is written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectId.h"
#include "engine/core/OpArg.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/PathResolver.h"

namespace ak {

class ActionListBase;
class LoadContext;
class TemplateLibrary;
class TypeDescriptor;
struct ObjectNode;
struct OperationInfo;
struct ValueType;

class ValueReader {
public:
    ValueReader(LoadContext& context, const std::vector<ObjectNode>& nodes, const PathResolver& paths,
                TemplateLibrary& templates);

    // `dst` null: check only. Paths are seen from the object `self`.
    bool Read(const ValueType& type, const nlohmann::json& json, void* dst, int self);

    // Shapes the object reader shares.
    static bool ReadRotation(const nlohmann::json& json, Quaternion& out, LoadContext& context);
    static bool ReadVector3(const nlohmann::json& json, Vector3& out, LoadContext& context);
    // For error lines: a short rendering of what the file holds.
    static std::string Describe(const nlohmann::json& json);

private:
    // Between `min` and `max` numbers into `out`; gives how many, or 0 (with an error line).
    static std::size_t ReadFloats(const nlohmann::json& json, std::size_t min, std::size_t max, float* out,
                                  const char* expected, LoadContext& context);
    bool Expected(const char* what, const nlohmann::json& json);
    std::optional<std::int64_t> ReadInteger(const nlohmann::json& json, std::int64_t min, std::int64_t max);
    std::optional<double> ReadReal(const nlohmann::json& json, double max);
    bool ReadArray(const ValueType& type, const nlohmann::json& json, void* dst, int self);
    bool ReadBindings(const ValueType& type, const nlohmann::json& json, void* dst, int self);
    bool ReadBinding(const nlohmann::json& json, ActionListBase* list, int self);
    bool ReadArgument(const OperationInfo& op, const nlohmann::json& json, OpArg& out, int self);
    std::optional<ReferenceTarget> ReadReference(const nlohmann::json& json, const TypeDescriptor& wanted, int self);
    std::optional<ReferenceTarget> ReadTemplate(const nlohmann::json& json, const TypeDescriptor& wanted);
    // The id of a resolved target; null before the file's objects exist.
    ObjectId IdOf(const ReferenceTarget& target) const;

    LoadContext& context_;
    const std::vector<ObjectNode>& nodes_;
    const PathResolver& paths_;
    TemplateLibrary& templates_;
};

}  // namespace ak
