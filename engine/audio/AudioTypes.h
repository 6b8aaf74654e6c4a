#pragma once
// Makes the audio module's component types known to the type registry by name, so a scene file
// can name them before any code has touched them.

namespace ak {

void RegisterAudioTypes();

}  // namespace ak
