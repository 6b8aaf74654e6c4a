#pragma once
// The audio entry point: lives for the whole run (the first one created is kept; copies in
// later scenes remove themselves). Controls bind Play to play a toolkit item.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AudioManager : public Component {
public:
    static inline Ref<AudioManager> _Instance;

    static void Describe(TypeInfo<AudioManager>& t) { t.Operation("Play", &AudioManager::Play); }

    void Play(const std::string& id);

protected:
    void OnCreate() override;
};

}  // namespace ak
