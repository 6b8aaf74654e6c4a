#pragma once
// What a drive did, one line per event in the order it happened, each stamped with the simulated
// time: trip starts (with the start location), the door opening and closing (where, and the
// displayed distance), the passengers on board and seated whenever either number changes, each
// trip end with its three bonuses and the wallet, and each close of the result panel with the
// credit and the wallet after it; each telolet horn, and the telolet groups of the scene as they
// start calling, fall quiet or cheer (those there at the first frame); each scene as it comes
// and goes, with the objects the loaded scenes then hold (components counted, templates not);
// the bus put somewhere at once (a resumed drive, a tow) with the trip's counters as it stands
// there; at a fuel station the prompt, the purchase panel opening (fuel and wallet), the
// purchase (litres, price, wallet) and the end of the refill (fuel). Only simulated time and the
// game's own state go in, so the same script and seed print the same transcript.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace ak {

class PassengerBehaviour;
class TeloletGroup;

class TripTranscript {
public:
    explicit TripTranscript(std::FILE* out);
    ~TripTranscript();
    TripTranscript(const TripTranscript&) = delete;
    TripTranscript& operator=(const TripTranscript&) = delete;

    // After each frame: the first one starts the transcript, every one notes passenger changes.
    void Frame();
    // The closing line, if the run had a bus.
    void Finish();
    // One line of the transcript, stamped with the simulated time (the route driver's too).
    void Line(const std::string& text) const;

private:
    void TripStart() const;
    void TripEnd();
    void Door(bool open) const;
    void Passengers();
    void ResultClosed() const;
    void FindTeloletGroups();
    void TeloletGroups();
    void Scenes();
    void Placed();
    void FuelStation();

    std::FILE* out_;
    EventToken tripStart_ = 0;
    EventToken tripEnd_ = 0;
    EventToken doorOpen_ = 0;
    EventToken doorClose_ = 0;
    EventToken resultClosed_ = 0;
    EventToken telolet_ = 0;
    bool started_ = false;
    int onBoard_ = 0;
    int seated_ = 0;
    int tripsEnded_ = 0;
    struct WatchedGroup {
        Ref<TeloletGroup> group;
        bool calling = false;
        bool answered = false;
    };
    std::vector<WatchedGroup> groups_;
    std::vector<std::string> scenes_;  // loaded, as the last frame ended
    std::vector<std::string> scenesScratch_;
    Vector3 busAt_{0.0f};
    bool fuelPrompt_ = false;
    bool fuelPanel_ = false;
    bool refilling_ = false;
    // Kept, so the look every frame allocates nothing.
    std::vector<PassengerBehaviour*> onBoardScratch_;
};

}  // namespace ak
