/*
 * Creates the seats as children when the component is created, and lists them if a seat set is
 * present.
 */
#include "game/core/SeatLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/IntereriorChair.h"

namespace ak {

void SeatLayout::OnCreate() {
    IntereriorChair* seats = GetComponent<IntereriorChair>();
    int n = 0;
    for (int row = 0; row < rows; ++row) {
        for (const float x : columns) {
            GameObject& seat = GameObject::Create("Seat" + std::to_string(n++), transform());
            // With origin.z 0 and pitch 0.8, row 2 stands at z -1.6.
            seat.transform().SetLocalPosition({x, origin.y, origin.z - pitch * static_cast<float>(row)});
            if (seats) seats->chairs.emplace_back(seat);
        }
    }
}

}  // namespace ak
