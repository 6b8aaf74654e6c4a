/*
 * Keeps the player's start city in the preferences, under the key MapManager::Start reads, and
 * shows its Chinese label. The lobby's start and a new choice both end in ShowCity, so the label
 * follows the stored name.
 */
#include "game/flow/LobbyManager.h"

#include <array>
#include <utility>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/flow/LoadingManager.h"
#include "game/flow/MapManager.h"
#include "packages/savefile/PlayerPrefs.h"

namespace ak {

void LobbyManager::Describe(TypeInfo<LobbyManager>& t) {
    t.Field("locationLabel", &LobbyManager::locationLabel).Operation("SelectCity", &LobbyManager::SelectCity);
}

std::string_view LobbyManager::CityLabel(std::string_view city) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> LABELS{{
        {"Jakarta", "雅加达"}, {"Bandung", "万隆"}, {"Jogjakarta", "日惹"}, {"Semarang", "三宝垄"}}};
    // Names match exactly, case included: "Jakarta" gives 雅加达, while "jakarta" falls through to
    // the empty label.
    for (const auto& [name, label] : LABELS) {
        if (name == city) return label;
    }
    return {};
}

void LobbyManager::Start() {
    // When the lobby is opened without a loading screen, no unload is requested.
    if (LoadingManager::IsShowing()) SceneManager::UnloadSceneAsync(SPLASH_SCENE);
    ShowCity(PlayerPrefs::GetString(MapManager::START_CITY, MapManager::DEFAULT_CITY));
}

void LobbyManager::SelectCity(std::string city) {
    PlayerPrefs::SetString(MapManager::START_CITY, city);
    ShowCity(city);
}

void LobbyManager::ShowCity(std::string_view city) const {
    if (Text* label = locationLabel.Get()) label->text = std::string(CityLabel(city));
}

}  // namespace ak
