/*
 * Folds the clock, bodies, passengers and bus counters into one running number. The order is part
 * of the result, so adding, dropping or moving an Add in Now changes the hashes, and recordings
 * made before no longer match. Values go in as raw bytes, which makes even 0.0 and -0.0 differ.
 */
#include "app/drive/StateHash.h"

#include <cstring>

#include "app/drive/SceneObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BusElementAssistant.h"
#include "game/passengers/PassengerBehaviour.h"

namespace ak {
namespace {

class Fnv {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    // Taken component by component, so that any padding in the vector type stays out of the hash.
    void Add(const Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t StateHash::Now() {
    Fnv h;
    h.Add(Time::FrameCount());
    h.Add(Time::ElapsedTimeDouble());
    for (GameObject* root : SceneObjects::Roots()) {
        for (const Rigidbody* body : root->GetComponentsInChildren<Rigidbody>()) {
            const Transform& t = body->transform();
            h.Add(t.position());
            const Quaternion q = t.rotation();
            h.Add(Vector3(q.x, q.y, q.z));
            h.Add(q.w);
            h.Add(body->velocity());
        }
        for (const PassengerBehaviour* p : root->GetComponentsInChildren<PassengerBehaviour>()) h.Add(p->transform().position());
    }
    h.Add(BusElementAssistant::Distance());
    h.Add(BusElementAssistant::TotalPassenger());
    h.Add(BusElementAssistant::DoorOpen());
    return h.value();
}

}  // namespace ak
