#pragma once
// Calls an argument-less operation by name on every component of a tree that declares it,
// through the type registry. Unlike BroadcastMessage it stays quiet when nobody declares the
// operation and tells the caller, which says so once.

#include <string_view>

namespace ak {

class GameObject;

class NamedOperation {
public:
    // How many components took the call.
    static int Call(GameObject& root, std::string_view operation);
};

}  // namespace ak
