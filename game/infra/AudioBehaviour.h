#pragma once
// Ties an engine audio source to the mute setting: silent from the first frame when the saved
// flag says so, and following the HUD's mute event while enabled. Unmuting sets the volume to
// exactly 1, not back to an earlier value.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AudioSource;

class AudioBehaviour : public Component {
public:
    Ref<AudioSource> audio;

    static void Describe(TypeInfo<AudioBehaviour>& t) { t.Operation("Mute", &AudioBehaviour::Mute); }

    void Mute(bool b);

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ak
