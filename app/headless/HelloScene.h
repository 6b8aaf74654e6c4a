#pragma once
// The component of the hello scene (content/scenes/Hello.json): says hello once a simulated
// second, three times, and then asks to quit.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class HelloLogger : public Component {
public:
    int remaining = 3;

    static void Describe(TypeInfo<HelloLogger>& t) {
        t.Field("remaining", &HelloLogger::remaining).Operation("SayHello", &HelloLogger::SayHello);
    }
    void SayHello();

protected:
    void Start() override;
};

class HelloScene {
public:
    // Makes HelloLogger known to scene files (content/scenes/Hello.json).
    static void RegisterTypes();
};

}  // namespace ak
