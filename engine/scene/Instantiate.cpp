/*
 * Copies a GameObject with its children and components, and turns references within the tree
 * towards the copies. TreeCopy lists the originals when constructed; Make then creates the objects
 * parent first, places the root and copies the component fields last. ids_, filled during
 * creation, maps original ids to copied ones for Remap and CopyOf, so a TreeCopy serves one Make
 * call.
 */
#include "engine/scene/Instantiate.h"

#include <unordered_map>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/ValueType.h"

namespace ak {
namespace {

using IdMap = std::unordered_map<ObjectId, ObjectId>;

// An id outside the copied tree comes back unchanged, so references to other objects stay shared
// with the original.
ObjectId Mapped(const IdMap& ids, ObjectId id) {
    const auto it = ids.find(id);
    return it == ids.end() ? id : it->second;
}

bool MayHoldReferences(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Ref:
        case ValueKind::ActionList: return true;
        case ValueKind::Array: return MayHoldReferences(*type.element);
        default: return false;
    }
}

// Works in place on a value already copied, which still holds the original's ids. With 5 mapped to
// 20, a reference to 5 becomes 20 and one to an unlisted 9 stays 9.
void Remap(const ValueType& type, void* value, const IdMap& ids) {
    switch (type.kind) {
        case ValueKind::Ref: {
            RefBase& ref = *type.ref(value);
            ref.SetId(Mapped(ids, ref.Id()));
            return;
        }
        case ValueKind::Array: {
            if (!MayHoldReferences(*type.element)) return;
            const std::size_t n = type.size(value);
            for (std::size_t i = 0; i < n; ++i) Remap(*type.element, type.at(value, i), ids);
            return;
        }
        case ValueKind::ActionList:
            for (ActionListBase::Binding& b : type.actionList(value)->bindings) {
                b.target.SetId(Mapped(ids, b.target.Id()));
                // The bound argument may itself be an object id and needs the same mapping.
                if (auto* id = std::get_if<ObjectId>(&b.argument)) *id = Mapped(ids, *id);
            }
            return;
        default: return;
    }
}

class TreeCopy {
public:
    // The original tree is listed before anything is made, so a copy placed inside its own
    // original is not copied again.
    explicit TreeCopy(GameObject& root) { List(root, -1); }

    GameObject& Make(const Vector3* position, const Quaternion* rotation, Transform* parent) {
        Runtime::ConstructionScope construction;
        for (Entry& e : entries_) MakeObject(e, parent);
        Place(*entries_.front().copy, *entries_.front().original, position, rotation, parent);
        // Waits until the whole tree exists: a root field that points to the last child finds its
        // id in ids_ only then.
        for (const auto& [from, to] : components_) CopyFields(*from, *to);
        return *entries_.front().copy;
    }

    Object& CopyOf(const Object& original) const {
        // Needs Make to have run; before it ids_ is empty and this would resolve the original
        // itself.
        return *ObjectRegistry::Current()->Resolve(Mapped(ids_, original.Id()));
    }

private:
    struct Entry {
        GameObject* original;
        // Index into entries_, -1 for the root. A pointer would dangle when the vector grows
        // during listing.
        int parent;
        GameObject* copy = nullptr;
    };

    void List(GameObject& object, int parent) {
        // Parents come before their children: a root with children A and B, A holding C, is listed
        // root, A, C, B with parents -1, 0, 1, 0.
        const int index = static_cast<int>(entries_.size());
        entries_.push_back({&object, parent});
        for (Transform* child : object.transform().children()) List(child->gameObject(), index);
    }

    void MakeObject(Entry& e, Transform* rootParent) {
        const GameObject& from = *e.original;
        Transform* under = e.parent < 0 ? rootParent : &entries_[static_cast<std::size_t>(e.parent)].copy->transform();
        GameObject& to = Runtime::Current().CreateObject(from.name(), under);
        to.SetTag(from.tag());
        to.SetLayer(from.layer());
        to.SetStatic(from.isStatic());
        to.SetActive(from.activeSelf());
        to.transform().SetLocalPosition(from.transform().localPosition());
        to.transform().SetLocalRotation(from.transform().localRotation());
        to.transform().SetLocalScale(from.transform().localScale());
        for (const auto& c : from.components()) {
            Component& made = to.AddComponent(c->Type());
            made.SetEnabled(c->enabled());
            components_.emplace_back(c.get(), &made);
            ids_[c->Id()] = made.Id();
        }
        ids_[from.Id()] = to.Id();
        e.copy = &to;
    }

    // With a position the rotation must be given too, as both are dereferenced. With neither and
    // no parent, the copy keeps the original's world pose: local x 1 under an unrotated, unscaled
    // parent at x 5 gives x 6. With only a parent, the local pose set by MakeObject stands.
    static void Place(GameObject& copy, const GameObject& original, const Vector3* position,
                      const Quaternion* rotation, Transform* parent) {
        Transform& t = copy.transform();
        if (position) {
            t.SetPositionAndRotation(*position, *rotation);
        } else if (!parent) {
            t.SetPositionAndRotation(original.transform().position(), original.transform().rotation());
        }
    }

    void CopyFields(Component& from, Component& to) const {
        for (const FieldInfo& f : from.Type().Fields()) {
            void* dst = f.address(to);
            f.type->copy(dst, f.address(from));
            if (MayHoldReferences(*f.type)) Remap(*f.type, dst, ids_);
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::pair<Component*, Component*>> components_;
    IdMap ids_;
};

}  // namespace

GameObject& Instantiate(GameObject& original, Transform* parent) {
    return TreeCopy(original).Make(nullptr, nullptr, parent);
}

GameObject& Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return TreeCopy(original).Make(&position, &rotation, parent);
}

namespace detail {

Component& InstantiateComponent(Component& original, const Vector3* position, const Quaternion* rotation,
                                Transform* parent) {
    // Copies the whole tree below the component's object, then looks up the matching component in
    // it.
    TreeCopy copy(original.gameObject());
    copy.Make(position, rotation, parent);
    return static_cast<Component&>(copy.CopyOf(original));
}

}  // namespace detail
}  // namespace ak
