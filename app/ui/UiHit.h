#pragma once
// Where a pressable interface element was drawn in the last frame, in window pixels (origin at
// the top-left): what the pointer is tested against. Later entries are drawn on top.

#include <vector>

#include <imgui.h>

#include "engine/core/Ref.h"

namespace ak {

class GameObject;

struct UiHit {
    Ref<GameObject> object;
    ImVec2 min;
    ImVec2 max;

    bool Contains(const ImVec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

using UiHitList = std::vector<UiHit>;

}  // namespace ak
