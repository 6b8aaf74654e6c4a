#pragma once
// The built-in scene of `antarkota --headless`: one object whose component says hello once a
// simulated second, three times, and then asks to quit.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Runtime;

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
    static bool Build(Runtime& runtime);
    // Makes HelloLogger known to scene files (content/scenes/Hello.json).
    static void RegisterTypes();
};

}  // namespace ak
