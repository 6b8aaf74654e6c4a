#pragma once
// The marker of a gameplay scene. When its scene starts it makes that scene the active one, so
// what the game creates while driving (the object pool, spawned cars) lives with the drive and not
// with the loading screen that is about to go, and it tells the publisher services to take down
// their loading panel and log canvas.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class GameScene : public Component {
public:
    static void Describe(TypeInfo<GameScene>&) {}

protected:
    void OnCreate() override;
};

}  // namespace ak
