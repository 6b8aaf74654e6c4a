#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"

namespace ak {

void Lifecycle::CollectComponents(GameObject& root, bool activeOnly, std::vector<Component*>& out) {
    if (activeOnly && !root.activeSelf()) return;
    for (const auto& c : root.components_) out.push_back(c.get());
    for (Transform* child : root.transform().children()) CollectComponents(child->gameObject(), activeOnly, out);
}

void Lifecycle::ComponentAdded(Component& c) {
    GameObject& owner = c.gameObject();
    if (owner.underConstruction_ || !owner.activeInHierarchy()) return;
    Create(c);
    Enable(c);
}

void Lifecycle::ObjectCreated(GameObject& object) {
    if (!Constructing()) return;
    object.underConstruction_ = true;
    constructed_.push_back(&object);
}

void Lifecycle::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    built.swap(constructed_);
    // Tops of the built trees: their parent was not built in this scope.
    std::vector<GameObject*> tops;
    for (GameObject* o : built) {
        const Transform* parent = o->transform().parent();
        if (!parent || !parent->gameObject().underConstruction_) tops.push_back(o);
    }
    for (GameObject* o : built) o->underConstruction_ = false;
    std::erase_if(tops, [](const GameObject* top) { return top->IsDestroyPending() || !top->activeInHierarchy(); });
    // All the trees of one scope are one creation: a scene's managers exist before any of its
    // components is enabled, whichever root holds them.
    ActivateTrees(tops);
}

// The trees' components are listed on one shared stack rather than in a fresh vector per call,
// so that activating and deactivating (a pooled object's whole life) allocates nothing once the
// stack has grown. Hooks may activate other trees meanwhile: each call keeps to its own slice,
// read by index, and drops it when done.
void Lifecycle::ActivateTree(GameObject& root) {
    GameObject* const roots[] = {&root};
    ActivateTrees(roots);
}

void Lifecycle::ActivateTrees(std::span<GameObject* const> roots) {
    const std::size_t begin = treeStack_.size();
    for (GameObject* root : roots) CollectComponents(*root, true, treeStack_);
    const std::size_t end = treeStack_.size();
    for (std::size_t i = begin; i < end; ++i) Create(*treeStack_[i]);
    for (std::size_t i = begin; i < end; ++i) Enable(*treeStack_[i]);
    treeStack_.resize(begin);
}

void Lifecycle::DeactivateTree(GameObject& root) {
    const std::size_t begin = treeStack_.size();
    CollectComponents(root, false, treeStack_);
    const std::size_t end = treeStack_.size();
    for (std::size_t i = begin; i < end; ++i) Disable(*treeStack_[i]);
    treeStack_.resize(begin);
}

void Lifecycle::ActiveChanged(GameObject& object, bool active) {
    if (active) {
        ActivateTree(object);
    } else {
        DeactivateTree(object);
        routines_.StopInactive();
    }
}

void Lifecycle::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (enabled) {
        Enable(c);
    } else {
        Disable(c);
    }
}

void Lifecycle::Create(Component& c) {
    if (c.created_ || c.IsDestroyPending() || !c.gameObject().activeInHierarchy()) return;
    c.created_ = true;
    c.OnCreate();
}

void Lifecycle::Enable(Component& c) {
    if (c.live_ || !c.created_ || !c.enabled_ || c.IsDestroyPending()) return;
    if (!c.gameObject().activeInHierarchy()) return;
    c.live_ = true;
    c.OnEnable();
    if (!c.live_) return;  // disabled itself
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        if (!(c.missingHooks_ & (1u << hook)) && c.dispatchIndex_[hook] < 0) lists_[hook].Add(&c, c.dispatchIndex_[hook]);
    }
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

void Lifecycle::Disable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    for (int hook = 0; hook < Component::HookCount; ++hook) lists_[hook].Remove(c.dispatchIndex_[hook]);
    c.OnDisable();
}

void Lifecycle::FlushStarts() {
    if (pendingStart_.empty()) return;
    // By index: a Start may enable components, which then start in this same flush.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->started_ || !c->live_ || c->IsDestroyPending()) continue;
        c->started_ = true;
        c->startQueued_ = false;
        c->Start();
    }
    std::erase_if(pendingStart_, [](const Component* c) { return c->started_; });
}

void Lifecycle::Run(Component::Hook hook) {
    DispatchList& list = lists_[hook];
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << hook);
    const std::size_t count = list.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.At(i);
        if (!c || !c->started_ || c->IsDestroyPending()) continue;
        switch (hook) {
            case Component::HookFixed: c->FixedUpdate(); break;
            case Component::HookUpdate: c->Update(); break;
            case Component::HookLate: c->LateUpdate(); break;
            case Component::HookCount: break;
        }
        // The base body ran: the type does not use this hook, so stop calling it.
        if (c->missingHooks_ & bit) list.Remove(c->dispatchIndex_[hook]);
    }
    list.Compact([hook](Component& c) -> int& { return c.dispatchIndex_[hook]; });
}

void Lifecycle::QueueDestroy(Object& object) {
    if (object.destroyPending_) return;
    destroyQueue_.push_back(&object);
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        std::vector<Component*> components;
        CollectComponents(*go, false, components);
        for (Component* c : components) c->destroyPending_ = true;
        // Mark the whole subtree so nothing in it runs again this frame.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->destroyPending_ = true;
            for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
        }
    } else {
        object.destroyPending_ = true;
    }
}

void Lifecycle::ProcessDestroyQueue() {
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue_);
        // Callbacks first, for the whole batch, while every object still resolves.
        std::vector<Component*> components;
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                CollectComponents(*go, false, components);
            } else {
                components.push_back(static_cast<Component*>(o));
            }
        }
        for (Component* c : components) Disable(*c);
        for (Component* c : components) {
            if (c->created_) c->OnDestroy();
        }
        for (Component* c : components) Forget(*c);
        // One pass for the batch: a scan per component would make mass destruction quadratic.
        std::erase_if(pendingStart_, [](const Component* c) { return c->IsDestroyPending(); });
        routines_.StopInactive();
        delayed_.CancelDestroyed();
        for (const auto& listener : onComponentDestroyed) {
            for (Component* c : components) listener(*c);
        }
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyObjectNow(*go);
            } else {
                DestroyComponentNow(*static_cast<Component*>(o));
            }
        }
    }
}

void Lifecycle::Forget(Component& c) {
    for (int hook = 0; hook < Component::HookCount; ++hook) lists_[hook].Remove(c.dispatchIndex_[hook]);
    c.startQueued_ = false;
}

void Lifecycle::DestroyComponentNow(Component& c) {
    GameObject& owner = c.gameObject();
    if (owner.IsDestroyPending()) return;  // goes with its object
    auto& list = owner.components_;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
    ++owner.componentsVersion_;
    registry_.Release(c);
}

void Lifecycle::DestroyObjectNow(GameObject& object) {
    // Its parent may have gone earlier in this batch, taking it along.
    if (registry_.Resolve(object.Id()) != &object) return;
    object.transform().Detach();
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
    }
    // Children first, so no object outlives the registry entry of its parent.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        for (const auto& c : o->components_) registry_.Release(*c);
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
        std::unique_ptr<Object> owned = registry_.Release(*o);
    }
}

void Lifecycle::SendTriggerEnter(Component& c, Collider& other) {
    if (c.live_) c.OnTriggerEnter(other);
}
void Lifecycle::SendTriggerExit(Component& c, Collider& other) {
    if (c.live_) c.OnTriggerExit(other);
}
void Lifecycle::SendCollisionEnter(Component& c, const Collision& collision) {
    if (c.live_) c.OnCollisionEnter(collision);
}
void Lifecycle::SendBecameVisible(Component& c) {
    if (c.live_) c.OnBecameVisible();
}
void Lifecycle::SendBecameInvisible(Component& c) {
    if (c.live_) c.OnBecameInvisible();
}
void Lifecycle::SendApplicationFocus(Component& c, bool focus) {
    if (c.live_) c.OnApplicationFocus(focus);
}
void Lifecycle::SendApplicationQuit(Component& c) {
    if (c.live_) c.OnApplicationQuit();
}

}  // namespace ak
