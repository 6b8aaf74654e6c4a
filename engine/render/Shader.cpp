/*
 * Counts warm-up requests in a State module of the current runtime and compiles nothing.
 */
#include "engine/render/Shader.h"

#include "engine/core/Runtime.h"

namespace ak {

Shader::State& Shader::Current() { return Runtime::Current().Module<State>(); }

void Shader::WarmupAllShaders() { ++Current().warmups; }

int Shader::WarmupCount() { return Current().warmups; }

}  // namespace ak
