#pragma once
// A scene object: name, tag, layer, active and static flags, a Transform and components.
// Created through GameObject::Create (into the active scene) and removed through Destroy; the
// runtime owns it. Keep Ref<GameObject> across frames, never the pointer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OpArg.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Scene;

class GameObject : public Object {
public:
    // A new active root object in the active scene.
    static GameObject& Create(std::string name = "GameObject");
    // A new object under `parent` (local pose at identity), in the parent's scene.
    static GameObject& Create(std::string name, Transform& parent);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool isStatic() const { return static_; }
    void SetStatic(bool s) { static_ = s; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The scene the object belongs to; null for templates, which live outside every scene.
    Scene* scene() const { return scene_; }

    template <class T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    // By runtime type; the type must be a creatable component type.
    Component& AddComponent(const TypeDescriptor& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = As<T>(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = As<T>(*c)) out.push_back(t);
        }
        return out;
    }
    // Depth-first in sibling order, this object first. Inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // The same into `out` (cleared first), which a caller that looks every frame keeps.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        Walk(includeInactive, [&](const GameObject& o) {
            for (const auto& c : o.components_) {
                if (auto* t = As<T>(*c)) out.push_back(t);
            }
            return true;
        });
    }
    // This object first, then up through its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed, so a lookup of components can be kept.
    std::uint32_t componentsVersion() const { return componentsVersion_; }

    // Calls the operation `name` on every component of this object and its active descendants
    // whose type declares it. If none declares it, writes one log line.
    void BroadcastMessage(std::string_view name, const OpArg& arg = {});
    // The same, on this object's components only.
    void SendMessage(std::string_view name, const OpArg& arg = {});

    static void Describe(TypeInfo<GameObject>& t);

    explicit GameObject(std::string name);
    ~GameObject() override;

private:
    friend class Lifecycle;
    friend class Transform;
    friend class Runtime;
    friend class Scene;

    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_same_v<T, Component>) {
            return &c;
        } else {
            return c.Type().IsA(TypeOf<T>()) ? static_cast<T*>(&c) : nullptr;
        }
    }

    // Visits this object and its descendants depth-first; `visit` returns false to stop.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : transform_.children()) {
            if (!child->gameObject().Walk(includeInactive, visit)) return false;
        }
        return true;
    }
    int DeliverMessage(std::string_view name, const OpArg& arg, bool recurse);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool static_ = false;
    bool activeSelf_ = true;
    bool underConstruction_ = false;
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
};

// Schedules the object (with its subtree) or component for destruction at the end of the
// frame. Destroying what is already going does nothing.
void Destroy(Object& object);
void Destroy(const RefBase& ref);

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace ak
