#pragma once
// The argument of a named operation: none, bool, int, float, string or an object.
// Delayed calls, broadcasts and action-list bindings all pass one of these.

#include <string>
#include <variant>

#include "engine/core/ObjectId.h"

namespace ak {

enum class ArgKind { None, Bool, Int, Float, String, Object };

using OpArg = std::variant<std::monostate, bool, int, float, std::string, ObjectId>;

inline ArgKind KindOf(const OpArg& arg) { return static_cast<ArgKind>(arg.index()); }

const char* ArgKindName(ArgKind kind);

}  // namespace ak
