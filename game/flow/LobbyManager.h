#pragma once
// The lobby, as far as the drive needs it: choosing the start city, whose Chinese name the
// lobby shows, and taking down the splash that brought the lobby in. The garage and the lobby's
// own screens are not here yet.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Text;

class LobbyManager : public Component {
public:
    static constexpr const char* SPLASH_SCENE = "Splash";

    Ref<Text> locationLabel;

    static void Describe(TypeInfo<LobbyManager>& t);

    // The label of one of the four cities; empty for any other name.
    static std::string_view CityLabel(std::string_view city);
    // Stored as the start city and shown, whether or not it has a label.
    void SelectCity(std::string city);

protected:
    void Start() override;

private:
    void ShowCity(std::string_view city) const;
};

}  // namespace ak
