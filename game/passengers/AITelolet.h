#pragma once
// A computer-driven bus that answers the player's telolet horn with one of its own a second
// later. The scene decides when it listens (CanTelolet, usually from a detector zone around the
// bus). It answers with a clip drawn from `telolet` leaving out the last entry; one clip alone is
// played all the same. While disabled (back in the pool, say) it does not listen: a zone whose
// collider went away with it never sends the exit that would end the listening.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AudioSource;

class AITelolet : public Component {
public:
    static constexpr float DELAY = 1.0f;  // seconds before the answer

    Ref<AudioSource> audio;
    std::vector<std::string> telolet;  // horn clips

    static void Describe(TypeInfo<AITelolet>& t);

    void CanTelolet(bool b);
    // The player's horn was heard: answer after DELAY.
    void Telolet();

protected:
    void OnDisable() override;

private:
    Routine TeloletHorn();
};

}  // namespace ak
