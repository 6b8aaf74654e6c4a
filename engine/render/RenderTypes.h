#pragma once
// Makes the render module's component types known to the type registry by name, so a scene file
// can name them before any code has touched them.

namespace ak {

void RegisterRenderTypes();

}  // namespace ak
