#pragma once
// Makes the animation module's component types known to the type registry by name, so a scene
// file can name them before any code has touched them.

namespace ak {

void RegisterAnimationTypes();

}  // namespace ak
