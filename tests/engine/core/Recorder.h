#pragma once
// A component that writes each callback it receives into a shared journal as "<label>:<event>",
// so a test can assert an exact sequence.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace ak::test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Label the next Recorder takes, so callbacks that run inside AddComponent carry it.
inline std::string& NextLabel() {
    static std::string label = "?";
    return label;
}

class Recorder : public Component {
public:
    Recorder() : label(NextLabel()) {}

    std::string label;
    // Optional behaviour injected by a test, run inside Update.
    std::function<void(Recorder&)> onUpdate;

    static void Describe(TypeInfo<Recorder>& t) {
        t.Field("label", &Recorder::label).Operation("Ping", &Recorder::Ping);
    }
    void Ping() { Note("ping"); }
    void Note(const std::string& what) { Journal().push_back(label + ":" + what); }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

inline Recorder& AddRecorder(GameObject& o, const std::string& label) {
    NextLabel() = label;
    return o.AddComponent<Recorder>();
}

}  // namespace ak::test
