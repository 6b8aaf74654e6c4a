#include "engine/core/ActionList.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

void ActionListBase::InvokeBindings(const OpArg& dynamic) const {
    // By index: a bound operation may add bindings to this very list.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        Object* target = b.target.GetObject();
        if (!target) continue;  // the bound object is gone: nothing to call
        const OperationInfo* op = target->Type().FindOperation(b.operation);
        if (!op) {
            Log::Error("action list: ", target->Type().Name(), " has no operation '", b.operation, "'");
            continue;
        }
        const OpArg& arg = b.constant ? b.argument : (op->argKind == ArgKind::None ? OpArg{} : dynamic);
        CallOperation(*target, *op, arg);
    }
}

}  // namespace ak
