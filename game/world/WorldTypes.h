#pragma once
// Registers the sky, weather and street-lamp components with the type registry.

namespace ak {

void RegisterWorldTypes();

}  // namespace ak
