#pragma once
// Makes every component type of the engine's modules known by name, so that scene and template
// files can use them. The scene manager calls it when it is made; calling it again is harmless.

namespace ak {

void RegisterEngineTypes();

}  // namespace ak
