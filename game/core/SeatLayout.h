#pragma once
// Authoring aid: builds a bus's seats in rows instead of listing each one in the scene file.
// When created it adds `rows` rows of one seat per entry of `columns` (their x), the first row
// at `origin` and each next one `pitch` further back, all facing forward, as children named
// Seat0, Seat1, ... in row order, and appends them to the seat set on the same object.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class SeatLayout : public Component {
public:
    Vector3 origin = Vec3::Zero;  // the first row's seats stand at (column, origin.y, origin.z)
    std::vector<float> columns;
    int rows = 0;
    float pitch = 0.8f;

    static void Describe(TypeInfo<SeatLayout>& t) {
        t.Field("origin", &SeatLayout::origin)
            .Field("columns", &SeatLayout::columns)
            .Field("rows", &SeatLayout::rows)
            .Field("pitch", &SeatLayout::pitch);
    }

protected:
    void OnCreate() override;
};

}  // namespace ak
