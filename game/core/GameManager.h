#pragma once
// The driving scene's event hub. Everything is static: the parts that start an interruption of
// driving (trip end, ticket, empty tank, toll, fuel purchase) raise events; the parts that react
// (HUD, wallet panel, bus) subscribe while they are enabled. In every composite operation the
// generic transaction event comes before the specific one, at start and at end.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ak {

class PassengerWaypoint;

// The handler kinds, as the subscribers see them.
using OnTransactionEventHandler = Event<>;
using OnTripEventHandler = Event<>;
using OnTilangEventHandler = Event<>;
using OnFuelEventHandler = Event<>;
using OnTrafficEventHandler = Event<std::string>;

class GameManager : public Component {
public:
    static inline Ref<GameManager> _Instance;
    // True while the bus is inside a traffic-light ticket zone (the ticket detector's own flag).
    static inline bool masukTilangArea = false;
    // Meeting point of the terminal the bus entered last; null until the first terminal.
    static inline Ref<PassengerWaypoint> terminal;

    static inline OnTransactionEventHandler OnTransactionStart;
    static inline OnTransactionEventHandler OnTollPaymentStart;
    static inline OnTransactionEventHandler OnTransactionEnd;
    static inline OnTransactionEventHandler OnTollPaymentEnd;
    static inline OnTripEventHandler OnTripEnd;
    static inline OnTripEventHandler OnTripStart;
    static inline OnTilangEventHandler OnTilangEnd;
    static inline OnTilangEventHandler OnTilangStart;
    static inline OnFuelEventHandler OnEmptyFuelEnd;
    static inline OnFuelEventHandler OnEmptyFuelStart;
    static inline OnTrafficEventHandler OnTrafficStuck;
    static inline OnTrafficEventHandler OnTrafficEnd;

    static void StartTransaction();
    static void EndTransaction();
    static void StartTrip();
    static void EndTrip();
    static void StartTilang();
    static void EndTilang();
    static void StartEmptyFuel();
    static void EndEmptyFuel();
    static void StartTollPayment();
    static void PaidTollPayment();
    static void StartTrafficStuck(const std::string& text);
    static void EndTrafficStuck(const std::string& text);

    // The ticket scene's view index and where it is staged, in the bus's frame.
    static constexpr int TILANG_VIEW = 3;
    static constexpr float TILANG_SECONDS = 3.0f;

protected:
    void OnCreate() override { _Instance = this; }

private:
    Routine TilangProcess();
};

}  // namespace ak
