#pragma once
// What a Bullet collision object stands for; its user pointer points here. A collider with an
// object of its own (a trigger, or a solid without a body) sets `collider`; a body's compound
// of solids has only `body`, and its child index names the collider.

struct btDbvtNode;

namespace ak {

struct ColliderState;
struct BodyState;

struct ObjectOwner {
    ColliderState* collider = nullptr;
    BodyState* body = nullptr;
    // The object's leaf in the broadphase's tree of solids (QueryBroadphase), if it is solid.
    btDbvtNode* solidLeaf = nullptr;
};

}  // namespace ak
