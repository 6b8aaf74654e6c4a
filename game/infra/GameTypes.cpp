/*
 * Registers the game's component types with the engine's type registry in one pass. Layer names
 * come first, then the vehicle package's types, the game's own classes one by one, the world types
 * as a group, and last the vehicle wiring. The classes shown with a Describe list there, under
 * string names, the fields and operations they offer, so those strings must stay in step with the
 * scenes and animations that use them.
 */
#include "game/infra/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/CopyWheel.h"
#include "game/core/LineRenderSmoke.h"
#include "game/core/SeinSound.h"
#include "game/core/StrobeLightController.h"
#include "game/core/StroboController.h"
#include "game/core/WiperSound.h"
#include "game/core/GameManager.h"
#include "game/core/IntereriorChair.h"
#include "game/core/MoneyManager.h"
#include "game/core/SeatLayout.h"
#include "game/engagement/BoxUiManager.h"
#include "game/engagement/VideoAdsManager.h"
#include "game/flow/GameScene.h"
#include "game/flow/LoadingManager.h"
#include "game/flow/LobbyManager.h"
#include "game/flow/Map.h"
#include "game/flow/MapManager.h"
#include "game/flow/SceneNavigation.h"
#include "game/flow/StartUiManage.h"
#include "game/infra/AudioBehaviour.h"
#include "game/infra/AudioManager.h"
#include "game/infra/ObjectPool.h"
#include "game/infra/GameLayers.h"
#include "game/infra/PlaySoundOnStart.h"
#include "game/infra/VehicleWiring.h"
#include "game/passengers/AITelolet.h"
#include "game/passengers/CrowdArea.h"
#include "game/passengers/CrowdPoint.h"
#include "game/passengers/HalteBehaviour.h"
#include "game/passengers/HumanSpawnPoint.h"
#include "game/passengers/KernekBehaviour.h"
#include "game/passengers/NPCAnimation.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/passengers/PassengerWaypoint.h"
#include "game/passengers/TeloletGroup.h"
#include "game/passengers/TerminalBehaviour.h"
#include "game/road/CheckDistance.h"
#include "game/road/CheckPoint.h"
#include "game/road/TownDetector.h"
#include "game/road/TriggerCheckSpeed.h"
#include "game/road/PoliceBehaviour.h"
#include "game/road/TilangDetector.h"
#include "game/road/TrafficLamp.h"
#include "game/road/StopGate.h"
#include "game/road/TollGate.h"
#include "game/road/TrainGate.h"
#include "game/save/VarkoUpdater.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AISpawner.h"
#include "game/traffic/AISpawner2.h"
#include "game/traffic/AIWheel.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/VarkoAI.h"
#include "game/traffic/VarkoBusAI.h"
#include "game/traffic/LaneBuilder.h"
#include "game/traffic/PlayerDetector.h"
#include "game/traffic/SimpleAI.h"
#include "game/traffic/SimpleAISpawner.h"
#include "game/traffic/SpawnCheck.h"
#include "game/traffic/SpawnSphere.h"
#include "game/traffic/SpawnPoint.h"
#include "game/traffic/VarkoAI2.h"
#include "game/traffic/Waypoint.h"
#include "game/traffic/WaypointAlter.h"
#include "game/traffic/WaypointLine.h"
#include "game/traffic/WheelDrive.h"
#include "game/road/PomBehaviour.h"
#include "game/road/SPBUManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/OutlineElement.h"
#include "game/ui/ScalePingPong.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToggleSprite.h"
#include "game/world/WorldTypes.h"
#include "packages/vehicle/VehicleTypes.h"

namespace ak {

void RegisterGameTypes() {
    GameLayers::Name();
    // The vehicle package and, further down, the world types register through a function of their
    // own, so a class belonging to either group has no line in this list.
    RegisterVehicleTypes();
    // Register is instantiated for each concrete class, so a new component needs its header
    // included above as well as a line here.
    TypeRegistry::Register<GameManager>();
    TypeRegistry::Register<BusElementAssistant>();
    TypeRegistry::Register<SeinSound>();
    // Offers two operations and no fields: the wiper animation calls WiperUp and WiperDown by
    // these names, and there is nothing to set up.
    TypeRegistry::Register<WiperSound>();
    TypeRegistry::Register<StroboController>();
    TypeRegistry::Register<StrobeLightController>();
    TypeRegistry::Register<LineRenderSmoke>();
    TypeRegistry::Register<CopyWheel>();
    TypeRegistry::Register<IntereriorChair>();
    TypeRegistry::Register<MoneyManager>();
    TypeRegistry::Register<UIManager>();
    TypeRegistry::Register<LocalizationManager>();
    TypeRegistry::Register<LocalizedText>();
    TypeRegistry::Register<UIButton>();
    TypeRegistry::Register<UIToggleSprite>();
    TypeRegistry::Register<OutlineElement>();
    TypeRegistry::Register<ScalePingPong>();
    TypeRegistry::Register<SPBUManager>();
    TypeRegistry::Register<AudioManager>();
    // Its Describe offers Mute but not the audio field, because OnCreate fills that reference from
    // the component's own object.
    TypeRegistry::Register<AudioBehaviour>();
    TypeRegistry::Register<PlaySoundOnStart>();
    // This class declares no Describe of its own, so it adds no named fields or operations. The
    // same holds for VideoAdsManager below.
    TypeRegistry::Register<BoxUiManager>();
    TypeRegistry::Register<PassengerBehaviour>();
    TypeRegistry::Register<ObjectPool>();
    TypeRegistry::Register<Waypoint>();
    TypeRegistry::Register<WaypointAlter>();
    TypeRegistry::Register<WaypointLine>();
    TypeRegistry::Register<SpawnSphere>();
    TypeRegistry::Register<PlayerDetector>();
    TypeRegistry::Register<TriggerCheckSpeed>();
    TypeRegistry::Register<PomBehaviour>();
    TypeRegistry::Register<AIManager>();
    TypeRegistry::Register<VarkoUpdater>();
    TypeRegistry::Register<VideoAdsManager>();
    // Describe offers the settings and targetMap, but leaves out start and asyncOP, which are
    // state of the running drive that AddScene and LoadRoutine write.
    TypeRegistry::Register<MapManager>();
    // Map and GameScene have an empty Describe: they act through their creation and enable hooks
    // alone, and their presence in a scene is all the set-up they need.
    TypeRegistry::Register<Map>();
    TypeRegistry::Register<GameScene>();
    TypeRegistry::Register<SceneNavigation>();
    // One class serves several loading screens, told apart by the sceneName field. Left unset, it
    // loads "Essential"; set to "Home", it also clears the obsolete save key.
    TypeRegistry::Register<LoadingManager>();
    // OnClickRefuse is offered as an operation although its body is empty, so the refuse button
    // can be bound like the agree button. EnterGame is offered too, and is also the name
    // OnClickAgree passes to Invoke.
    TypeRegistry::Register<StartUiManage>();
    // SelectCity takes the city's name as text, and that text goes into the preferences as given.
    // A button must therefore pass the exact spelling used by the label table and the city scenes.
    TypeRegistry::Register<LobbyManager>();
    TypeRegistry::Register<NPCAnimation>();
    TypeRegistry::Register<CrowdPoint>();
    TypeRegistry::Register<PoliceBehaviour>();
    TypeRegistry::Register<SpawnPoint>();
    TypeRegistry::Register<WheelDrive>();
    TypeRegistry::Register<AIWheelDrive>();
    TypeRegistry::Register<VarkoAI>();
    TypeRegistry::Register<VarkoBusAI>();
    TypeRegistry::Register<SimpleAI>();
    TypeRegistry::Register<AIWheel>();
    TypeRegistry::Register<SimpleAISpawner>();
    TypeRegistry::Register<VarkoAI2>();
    TypeRegistry::Register<SpawnCheck>();
    TypeRegistry::Register<AISpawner>();
    TypeRegistry::Register<AISpawner2>();
    TypeRegistry::Register<LaneBuilder>();
    TypeRegistry::Register<PassengerWaypoint>();
    TypeRegistry::Register<HumanSpawnPoint>();
    TypeRegistry::Register<HalteBehaviour>();
    TypeRegistry::Register<TerminalBehaviour>();
    TypeRegistry::Register<KernekBehaviour>();
    TypeRegistry::Register<SeatLayout>();
    TypeRegistry::Register<TrainGate>();
    TypeRegistry::Register<StopGate>();
    TypeRegistry::Register<TollGate>();
    TypeRegistry::Register<CheckPoint>();
    TypeRegistry::Register<CheckDistance>();
    TypeRegistry::Register<TownDetector>();
    TypeRegistry::Register<TrafficLamp>();
    TypeRegistry::Register<TilangDetector>();
    TypeRegistry::Register<TeloletGroup>();
    TypeRegistry::Register<AITelolet>();
    TypeRegistry::Register<CrowdArea>();
    RegisterWorldTypes();
    // Stays last, so that the wiring runs with the vehicle, game and world types already
    // registered.
    VehicleWiring::Connect();
}

}  // namespace ak
