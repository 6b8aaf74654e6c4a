#pragma once
// The driving scene's traffic manager: keeps the templates of traffic cars, passengers and the
// police officer in the object pool, hands out cars under a cap that follows the graphics
// quality, and recycles every car at once on request.
//
// Car templates: indices 0 and 1 are the rare picks, 2 and up the common cars, so `ais` needs
// at least three. The live count of capped cars is not clamped: an uncapped car that removes
// itself lowers it too, and it may go below 0.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AIWheelDrive;
class PassengerBehaviour;
class PoliceBehaviour;

class AIManager : public Component {
public:
    static constexpr int RARE_IN_100 = 11;  // draws below this pick template 0 or 1
    static constexpr int FIRST_COMMON = 2;

    static inline Ref<AIManager> _Instance;

    std::vector<Ref<AIWheelDrive>> ais;
    Ref<PoliceBehaviour> polisiTilang;
    std::vector<Ref<PassengerBehaviour>> passengers;
    int spawnedAI = 0;
    int maxAI = 10;
    int maxBus = 2;  // read by nothing

    static void Describe(TypeInfo<AIManager>& t);

    // A passenger template drawn uniformly; null without a manager or templates.
    static PassengerBehaviour* Passenger();
    static PoliceBehaviour* Polisi();
    // A live car from the pool, counted against the cap; null at the cap.
    static AIWheelDrive* AI();
    // A live car, neither checked against the cap nor counted; `bus` lets template 1 in.
    static AIWheelDrive* GetAI(bool bus);
    // One place under the cap, counted as a capped car is, for a car some other spawner makes;
    // false (nothing counted) at the cap or without a manager.
    static bool TakePlace();
    static void OnRecycle();
    static void AssignAIRemoval();
    static void ResignAIRemoval();

    // 10 cars for quality 0, 15 for 1, 20 for any other level.
    void SetMaxAI(int i);
    // Every active car of the loaded scenes back to the pool; the live count to 0.
    void Recycle();

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AIWheelDrive* Spawn(int index) const;
};

}  // namespace ak
