#include "game/infra/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/core/IntereriorChair.h"
#include "game/core/MoneyManager.h"
#include "game/engagement/BoxUiManager.h"
#include "game/infra/AudioBehaviour.h"
#include "game/infra/AudioManager.h"
#include "game/infra/PlaySoundOnStart.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/save/VarkoUpdater.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/Waypoint.h"
#include "game/ui/UIManager.h"
#include "packages/vehicle/VehicleTypes.h"

namespace ak {

void RegisterGameTypes() {
    RegisterVehicleTypes();
    TypeRegistry::Register<GameManager>();
    TypeRegistry::Register<BusElementAssistant>();
    TypeRegistry::Register<IntereriorChair>();
    TypeRegistry::Register<MoneyManager>();
    TypeRegistry::Register<UIManager>();
    TypeRegistry::Register<AudioManager>();
    TypeRegistry::Register<AudioBehaviour>();
    TypeRegistry::Register<PlaySoundOnStart>();
    TypeRegistry::Register<BoxUiManager>();
    TypeRegistry::Register<PassengerBehaviour>();
    TypeRegistry::Register<Waypoint>();
    TypeRegistry::Register<AIManager>();
    TypeRegistry::Register<VarkoUpdater>();
}

}  // namespace ak
