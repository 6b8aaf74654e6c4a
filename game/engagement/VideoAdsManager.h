#pragma once
// The game's front for rewarded videos. Here: what its callers need. No advertising SDK is
// attached, so no video is ever available and the finish event is never raised by itself.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace ak {

using RewardVideoFinishEventHandler = Event<>;

class VideoAdsManager : public Component {
public:
    static inline Ref<VideoAdsManager> Instance;
    // Raised once for each rewarded video watched to the end.
    static inline RewardVideoFinishEventHandler videoFinish;

    static bool IsAvailable() { return false; }
    static void OnVideoFinish() { videoFinish.Raise(); }

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace ak
