#pragma once
// Colours for surfaces whose material gives none (or which have no renderer at all and are
// drawn from their colliders), chosen so that a player tells the kinds of thing apart at a
// glance: the player's bus a warm orange, other vehicles in a few strong colours, people
// magenta, stops blue, terminals teal, lamps pale yellow, roads and flat ground asphalt grey,
// tyres near black, everything else a light sand colour. The kind comes from the component
// types on the object and its ancestors (by type name, so types that come later count too).

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace ak {

class GameObject;

enum class SurfaceRole { Other, PlayerBus, Vehicle, Person, Stop, Terminal, Lamp, Ground, Tyre };

class ReadablePalette {
public:
    // `flatBox` is the world size of what is drawn (zero if unknown): a wide flat one is ground.
    static SurfaceRole RoleOf(const GameObject& object, const Vector3& flatBox = Vec3::Zero);
    static Color ColorOf(SurfaceRole role, const GameObject& object);
    // The kind given by the object's own components only (Other when none says).
    static SurfaceRole OwnRole(const GameObject& object);

private:
    static SurfaceRole RoleOfTypes(const GameObject& object);
};

}  // namespace ak
