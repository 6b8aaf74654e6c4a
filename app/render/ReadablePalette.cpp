/*
 * Sorts objects into surface roles by the type names of their components, then maps each role to a
 * fixed colour. An object's own components are asked first, then its ancestors', and only when
 * none answers does the shape of the drawn box decide.
 */
#include "app/render/ReadablePalette.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"

namespace ak {
namespace {

struct TypeRole {
    std::string_view type;
    SurfaceRole role;
};

constexpr std::array TYPE_ROLES{
    TypeRole{"PassengerBehaviour", SurfaceRole::Person}, TypeRole{"KernekBehaviour", SurfaceRole::Person},
    TypeRole{"NPCAnimation", SurfaceRole::Person},       TypeRole{"HalteBehaviour", SurfaceRole::Stop},
    TypeRole{"TerminalBehaviour", SurfaceRole::Terminal}, TypeRole{"StreetLamp", SurfaceRole::Lamp},
    TypeRole{"LampController", SurfaceRole::Lamp},       TypeRole{"VehicleController", SurfaceRole::Vehicle},
    TypeRole{"AIWheelDrive", SurfaceRole::Vehicle},      TypeRole{"AICarController", SurfaceRole::Vehicle},
};

// Climbs from the component's type through its bases, so a type derived from a listed one takes
// the role of its nearest listed base.
SurfaceRole RoleOfType(const TypeDescriptor* type) {
    for (; type; type = type->BaseType()) {
        for (const TypeRole& r : TYPE_ROLES) {
            if (type->Name() == r.type) return r.role;
        }
    }
    return SurfaceRole::Other;
}

constexpr std::array VEHICLE_COLORS{
    Color{0.80f, 0.12f, 0.12f, 1.0f}, Color{0.15f, 0.30f, 0.85f, 1.0f}, Color{0.92f, 0.92f, 0.95f, 1.0f},
    Color{0.10f, 0.60f, 0.25f, 1.0f}, Color{0.45f, 0.20f, 0.65f, 1.0f},
};

}  // namespace

// The first component with a role decides, in component order. The "Player" tag counts only on the
// object that itself holds the vehicle component.
SurfaceRole ReadablePalette::OwnRole(const GameObject& object) {
    for (const auto& c : object.components()) {
        const SurfaceRole role = RoleOfType(&c->Type());
        if (role == SurfaceRole::Vehicle && object.CompareTag("Player")) return SurfaceRole::PlayerBus;
        if (role != SurfaceRole::Other) return role;
    }
    return SurfaceRole::Other;
}

// The nearest object with a role wins: a person seated in a bus stays a person, while a plain part
// below the bus takes the bus's role.
SurfaceRole ReadablePalette::RoleOfTypes(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const SurfaceRole role = OwnRole(t->gameObject());
        if (role != SurfaceRole::Other) return role;
    }
    return SurfaceRole::Other;
}

SurfaceRole ReadablePalette::RoleOf(const GameObject& object, const Vector3& flatBox) {
    const SurfaceRole role = RoleOfTypes(object);
    if (role != SurfaceRole::Other) return role;
    const float across = std::min(flatBox.x, flatBox.z);
    // The narrower side must exceed eight times the height, so a long thin beam does not pass. A
    // box 20 by 10 and 1 high is ground (10 > 8); one 20 by 6 is not. The default zero size fails
    // the first test.
    if (flatBox.y > 0.0f && across > 8.0f * flatBox.y) return SurfaceRole::Ground;
    return SurfaceRole::Other;
}

Color ReadablePalette::ColorOf(SurfaceRole role, const GameObject& object) {
    switch (role) {
    case SurfaceRole::PlayerBus: return {0.96f, 0.58f, 0.10f, 1.0f};
    // The object's id index picks the colour, so it stays the same from frame to frame; index 7
    // takes entry 2 of the five.
    case SurfaceRole::Vehicle: return VEHICLE_COLORS[object.Id().index % VEHICLE_COLORS.size()];
    case SurfaceRole::Person: return {0.95f, 0.25f, 0.70f, 1.0f};
    case SurfaceRole::Stop: return {0.10f, 0.45f, 0.98f, 1.0f};
    case SurfaceRole::Terminal: return {0.05f, 0.70f, 0.70f, 1.0f};
    case SurfaceRole::Lamp: return {1.0f, 0.95f, 0.60f, 1.0f};
    case SurfaceRole::Ground: return {0.28f, 0.29f, 0.31f, 1.0f};
    case SurfaceRole::Tyre: return {0.07f, 0.07f, 0.08f, 1.0f};
    case SurfaceRole::Other: break;
    }
    return {0.78f, 0.74f, 0.64f, 1.0f};
}

}  // namespace ak
