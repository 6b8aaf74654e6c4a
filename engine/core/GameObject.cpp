/*
 * Implements creation, activation, component attachment, named messages and destruction requests
 * for scene objects. Creation goes through the current Runtime, while activation changes, added
 * components and destruction are handed to its Lifecycle. Whether an object is active in the
 * hierarchy is not stored but found by walking up its parents, so one inactive ancestor is enough
 * to make it inactive. Messages find their receivers by looking up the operation name on each
 * component's type.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ak {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return Runtime::Current().CreateObject(std::move(name), nullptr); }

GameObject& GameObject::Create(std::string name, Transform& parent) {
    return Runtime::Current().CreateObject(std::move(name), &parent);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: layer ", layer, " of '", name_, "' is outside 0..31");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    // Told after the field is set, so the listener can read the new layer.
    if (TransformListener* listener = transform_.listener()) listener->TransformChanged(transform_, TransformChange::Layer);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    // Under an inactive parent both values are false, so only the object's own flag changes and
    // the lifecycle hears nothing. The same holds while the object is under construction.
    if (wasActive == nowActive || underConstruction_) return;
    Runtime::Current().lifecycle().ActiveChanged(*this, nowActive);
}

Component& GameObject::AddComponent(const TypeDescriptor& type) {
    std::unique_ptr<Object> made = type.Create();
    auto* raw = dynamic_cast<Component*>(made.get());
    // The cast also yields null when nothing was created. The method returns a reference, so it
    // has no way to report failure to the caller.
    if (!raw) {
        Log::Error("AddComponent: '", type.Name(), "' is not a creatable component type");
        std::abort();
    }
    // Ownership passes to the Component pointer; without the release, both pointers would delete
    // the same object.
    made.release();
    std::unique_ptr<Component> component(raw);
    component->owner_ = this;
    Runtime& rt = Runtime::Current();
    rt.registry().Register(*component, type);
    components_.push_back(std::move(component));
    ++componentsVersion_;
    // Comes last, so the component already has its owner, its registration and its place in the
    // list when the lifecycle sees it. The raw pointer stays valid if the list grows, as only the
    // owning pointers move.
    rt.lifecycle().ComponentAdded(*raw);
    return *raw;
}

int GameObject::DeliverMessage(std::string_view name, const OpArg& arg, bool recurse) {
    // When recursing, this also cuts off everything below an inactive or dying child.
    if (!activeInHierarchy() || IsDestroyPending()) return 0;
    int receivers = 0;
    // By index: an operation may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.IsDestroyPending()) continue;
        if (const OperationInfo* op = c.Type().FindOperation(name)) {
            ++receivers;
            CallOperation(c, *op, arg);
        }
    }
    if (!recurse) return receivers;
    // A copy, because an operation may add, remove or reparent children during the walk.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) receivers += child->gameObject().DeliverMessage(name, arg, true);
    return receivers;
}

void GameObject::BroadcastMessage(std::string_view name, const OpArg& arg) {
    if (DeliverMessage(name, arg, true) == 0) {
        Log::Error("BroadcastMessage: no component under '", name_, "' declares operation '", name, "'");
    }
}

void GameObject::SendMessage(std::string_view name, const OpArg& arg) {
    if (DeliverMessage(name, arg, false) == 0) {
        Log::Error("SendMessage: no component of '", name_, "' declares operation '", name, "'");
    }
}

// Lets an action list bound to an object switch it on or off by operation name.
void GameObject::Describe(TypeInfo<GameObject>& t) { t.Operation("SetActive", &GameObject::SetActive); }

void Destroy(Object& object) { Runtime::Current().lifecycle().QueueDestroy(object); }

// A reference that no longer leads to an object is ignored.
void Destroy(const RefBase& ref) {
    if (Object* o = ref.GetObject()) Destroy(*o);
}

}  // namespace ak
