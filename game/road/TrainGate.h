#pragma once
// One level crossing. An announcement (SetTrain, from a scene event such as a detector near the
// crossing) picks the train's direction (60 % from the right side), rings the bell, lowers the
// arms and blinks the lamps; 2 s later the invisible blocking bodies drop onto the road, 15 s
// after that the train sets off at a constant speed. The crossing opens again (bell off, arms up,
// bodies raised 1 s later) in the first frame the last cart is within 10 units of the clearance
// point on the far side; the train disappears at its end point. While a train is announced or
// running, a finished rewarded video skips it: the train vanishes and the crossing opens at once.
// A train whose last cart never nears the clearance point leaves the crossing closed.
// From the announcement until the crossing starts opening, the blocking bodies' places on the
// ground are stop lines (StopLines) for drivers that ask.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/road/StopLines.h"

namespace ak {

class TrainGate : public Component {
public:
    static constexpr int RIGHT_SIDE_CHANCE = 6;  // out of 10
    static constexpr float LOWER_SECONDS = 2.0f;
    static constexpr float WAIT_SECONDS = 15.0f;
    static constexpr float RAISE_SECONDS = 1.0f;
    static constexpr float CLOSED_HEIGHT = 0.0f;
    static constexpr float OPEN_HEIGHT = 10.0f;
    static constexpr float CLEARANCE = 10.0f;  // last cart to clearance point
    static constexpr float ARRIVAL = 0.1f;     // train to end point
    static constexpr float START_TIME = 0.1f;  // normalised time the arms start lowering from

    std::vector<Ref<Animator>> posAnim;  // one per gate body, same order
    std::vector<Ref<GameObject>> gate;
    Ref<GameObject> train;
    Ref<GameObject> rightSide;
    Ref<GameObject> leftSide;
    Ref<GameObject> rightPos;
    Ref<GameObject> leftPos;
    Ref<GameObject> lastCart;
    Vector3 targetPosition = Vec3::Zero;
    Vector3 targetPos = Vec3::Zero;
    float speed = 0.0f;
    bool isProcess = false;
    Ref<AudioSource> warningSignal;

    static void Describe(TypeInfo<TrainGate>& t) {
        t.Field("posAnim", &TrainGate::posAnim)
            .Field("gate", &TrainGate::gate)
            .Field("train", &TrainGate::train)
            .Field("rightSide", &TrainGate::rightSide)
            .Field("leftSide", &TrainGate::leftSide)
            .Field("rightPos", &TrainGate::rightPos)
            .Field("leftPos", &TrainGate::leftPos)
            .Field("lastCart", &TrainGate::lastCart)
            .Field("speed", &TrainGate::speed)
            .Field("warningSignal", &TrainGate::warningSignal)
            .Operation("SetTrain", &TrainGate::SetTrain)
            .Operation("SkipTrain", &TrainGate::SkipTrain);
    }

    // Ignored while a train is announced or running: the detector that calls it may fire again.
    void SetTrain();
    void SkipTrain();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Routine CloseGate();
    Routine OpenGate();
    void Arms(float multiplier, float from, bool blink);
    void Bodies(float height);
    void EndRun();
    bool Announced() const;

    void AddStopLines(std::vector<StopLines::Line>& lines) const;

    RoutineHandle closing_;
    bool opening_ = false;  // the opening sequence of this run has started
    bool closed_ = false;   // announced and not yet opening: traffic must stop
    EventToken stopLines_ = 0;
};

}  // namespace ak
