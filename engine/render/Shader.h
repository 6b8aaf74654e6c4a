#pragma once
// Shader programs belong to the desktop front end. The game asks for them to be compiled up
// front; headless that is a no-op that counts the requests (per runtime) so tests can see it.

namespace ak {

class Shader {
public:
    static void WarmupAllShaders();
    static int WarmupCount();

private:
    struct State {
        int warmups = 0;
    };
    static State& Current();
};

}  // namespace ak
