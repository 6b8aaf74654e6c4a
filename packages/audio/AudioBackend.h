#pragma once
// What actually makes the sound. The toolkit decides what plays; a backend is told of every
// voice that starts or stops, of the mute flag, and can read a voice's position each frame.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace ak {

class GameObject;

struct Voice {
    std::uint64_t id = 0;
    std::string item;
    std::string clip;
    std::string category;
    float volume = 1.0f;         // item volume × the caller's factor
    bool loop = false;
    bool positioned = false;     // attached to a scene node
    Ref<GameObject> attachedTo;  // the node it follows, while positioned
    Vector3 position{0.0f};      // last known position of that node
    double startedAt = 0.0;      // unscaled seconds
    double endsAt = 0.0;         // unscaled seconds; ignored for loops
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Started(const Voice& voice) = 0;
    virtual void Stopped(const Voice& voice) = 0;
    virtual void Muted(bool muted) = 0;
    // Called once a frame for each playing positioned voice after its node moved.
    virtual void Moved(const Voice& voice) { (void)voice; }
};

// Plays nothing: for runs without a sound device.
class SilentAudioBackend : public AudioBackend {
public:
    void Started(const Voice&) override {}
    void Stopped(const Voice&) override {}
    void Muted(bool) override {}
};

}  // namespace ak
