/*
 * Looks the name up in the type of each component found under the root and counts the calls
 * CallOperation reports as made.
 */
#include "app/controls/NamedOperation.h"

#include "engine/core/GameObject.h"

namespace ak {

int NamedOperation::Call(GameObject& root, std::string_view operation) {
    int calls = 0;
    for (Component* c : root.GetComponentsInChildren<Component>()) {
        const OperationInfo* op = c->Type().FindOperation(operation);
        if (op && CallOperation(*c, *op, {})) ++calls;
    }
    return calls;
}

}  // namespace ak
