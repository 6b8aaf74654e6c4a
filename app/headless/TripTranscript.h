#pragma once
// What a drive did, one line per event in the order it happened, each stamped with the simulated
// time: trip starts (with the start location), the door opening and closing (where, and the
// displayed distance), the passengers on board and seated whenever either number changes, each
// trip end with its three bonuses and the wallet, and each close of the result panel with the
// credit and the wallet after it; each telolet horn, and the telolet groups of the scene as they
// start calling, fall quiet or cheer (those there when the drive starts); each scene loaded and
// unloaded, with the count of objects then in the loaded scenes; the bus put somewhere at once
// (a resumed drive, a tow) and the bus going (the drive left), each with the trip's counters
// then; at a fuel station the prompt, the purchase panel opening (fuel and wallet), the
// purchase (litres, price, wallet) and the end of the refill (fuel); a red light run: the bus
// registered on red and cleared again, the police stopping it, the ticket shown (fine, police
// scene, camera view, wallet) and closed (wallet, control); each toll asked, with the toll and
// the wallet, and each toll settled, with the wallet after it. Only simulated time and the
// game's own state go in, so the same script and seed print the same transcript.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace ak {

class BusElementAssistant;
class PassengerBehaviour;
class Scene;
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

    struct TripCounters {
        float displayed = 0.0f;
        int seated = 0;
        int telolet = 0;
    };

private:
    void TripStart() const;
    void TripEnd();
    void Door(bool open) const;
    void Passengers();
    void ResultClosed() const;
    void FindTeloletGroups();
    void TeloletGroups();
    void FuelStation();
    void RedLight();
    void TicketShown() const;
    void TicketClosed() const;
    void SceneLine(const Scene& scene, const char* what) const;
    void Placement(BusElementAssistant* bus);

    std::FILE* out_;
    EventToken tripStart_ = 0;
    EventToken tripEnd_ = 0;
    EventToken doorOpen_ = 0;
    EventToken doorClose_ = 0;
    EventToken resultClosed_ = 0;
    EventToken telolet_ = 0;
    EventToken ticketShown_ = 0;
    EventToken ticketClosed_ = 0;
    bool registered_ = false;  // the red-light flag, as last seen
    bool controlled_ = true;   // the bus's control flag, as last seen
    EventToken tollStart_ = 0;
    EventToken tollEnd_ = 0;
    EventToken sceneLoaded_ = 0;
    EventToken sceneUnloaded_ = 0;
    Ref<BusElementAssistant> bus_;
    // The bus looked at for placements, from its first frame, before its city is in.
    Ref<BusElementAssistant> placedBus_;
    Vector3 busAt_{0.0f};
    std::optional<TripCounters> counters_;  // the bus's as the last frame ended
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
    bool fuelPrompt_ = false;
    bool fuelPanel_ = false;
    bool refilling_ = false;
    // Kept, so the look every frame allocates nothing.
    std::vector<PassengerBehaviour*> onBoardScratch_;
};

}  // namespace ak
