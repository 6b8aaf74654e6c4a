#pragma once
// Plays one toolkit item attached to its own object when it starts, so the sound follows it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class PlaySoundOnStart : public Component {
public:
    std::string audioID;

    static void Describe(TypeInfo<PlaySoundOnStart>& t) { t.Field("audioID", &PlaySoundOnStart::audioID); }

protected:
    void Start() override;
};

}  // namespace ak
