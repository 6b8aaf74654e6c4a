#pragma once
// Small physics fixtures: a fresh runtime stepped one physics step per tick, colliders made in
// one line, and a listener that writes its callbacks to a journal as
// "<frame>:<listener>:<enter|exit|hit>:<other object>".

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace ak::test {

inline std::vector<std::string>& ContactJournal() {
    static std::vector<std::string> journal;
    return journal;
}

class ContactListener : public Component {
protected:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("hit", *c.collider); }

private:
    void Note(const char* what, const Collider& other) {
        ContactJournal().push_back(std::to_string(Time::FrameCount()) + ":" + gameObject().name() + ":" + what + ":" +
                                   other.gameObject().name());
    }
};

inline constexpr float STEP = 0.02f;

// One tick is one physics step.
inline void Tick(Runtime& rt, int steps = 1) {
    for (int i = 0; i < steps; ++i) rt.Tick(STEP);
}

// A root object at a world position, or a child at a local one.
inline GameObject& MakeObject(const char* name, const Vector3& position, Transform* parent = nullptr) {
    GameObject& o = parent ? GameObject::Create(name, *parent) : GameObject::Create(name);
    o.transform().SetLocalPosition(position);
    return o;
}

inline BoxCollider& AddBox(GameObject& o, const Vector3& size, bool trigger = false) {
    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
}

inline SphereCollider& AddSphere(GameObject& o, float radius, bool trigger = false) {
    auto& sphere = o.AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetTrigger(trigger);
    return sphere;
}

inline Rigidbody& AddBody(GameObject& o, bool kinematic, bool gravity = false) {
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetKinematic(kinematic);
    rb.SetUseGravity(gravity);
    return rb;
}

inline void Listen(GameObject& o) { o.AddComponent<ContactListener>(); }

}  // namespace ak::test
