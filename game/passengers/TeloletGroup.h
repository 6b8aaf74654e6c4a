#pragma once
// Children by the road who call for the musical horn. The scene starts their calling (Activate,
// usually on the group's own OnPlayerEnter) and ends it (Boo, on OnPlayerExit). A telolet horn
// heard while they call makes them cheer and counts one salute on the player's bus, which the
// trip pays at its end. Between being enabled and disabled a group is answered once at most: after
// that it stays quiet, also when the bus comes back. The group turns to face the bus each frame.

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/PlayerDetector.h"

namespace ak {

class AudioSource;

class TeloletGroup : public PlayerDetector {
public:
    static constexpr const char* CHEER = "Bocah_Cheer";

    bool isActive = false;   // calling for the horn
    bool giveBonus = false;  // answered already
    Ref<AudioSource> audio;  // the calling

    static void Describe(TypeInfo<TeloletGroup>& t);

    void Activate();
    void Boo();
    // The player sounded a telolet horn, wherever the bus is.
    void HearTelolet();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace ak
