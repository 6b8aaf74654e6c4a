#pragma once
// The fuel-station manager. Here: the pump price, which the HUD's emergency-fuel offer also
// uses. Without a station in the loaded scenes the price is the default one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class SPBUManager : public Component {
public:
    static inline Ref<SPBUManager> _Instance;
    static constexpr int DEFAULT_PRICE_PER_LITRE = 250;

    int pricePerLitre = DEFAULT_PRICE_PER_LITRE;

    static void Describe(TypeInfo<SPBUManager>& t) { t.Field("pricePerLitre", &SPBUManager::pricePerLitre); }

    static float GetPrice(float litres) {
        const SPBUManager* station = _Instance.Get();
        return static_cast<float>(station ? station->pricePerLitre : DEFAULT_PRICE_PER_LITRE) * litres;
    }

protected:
    void OnCreate() override { _Instance = this; }
};

}  // namespace ak
