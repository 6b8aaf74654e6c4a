/*
 * Registers AudioSource with the type registry when RegisterAudioTypes is called.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

void RegisterAudioTypes() { TypeRegistry::Register<AudioSource>(); }

}  // namespace ak
