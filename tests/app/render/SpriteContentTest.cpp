// Every interface picture the HUD names, and every one a scene or template names, is a file
// of content/sprites that rasterises to a picture: something drawn, the corners left clear.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/render/SvgPicture.h"
#include "engine/storage/ContentFolder.h"

namespace ak {
namespace {

namespace fs = std::filesystem;

// The names the HUD and the pictures agree on.
const char* const HUD_SPRITES[] = {
    "door-open", "door-close", "power-on", "power-off", "wiper-on", "wiper-off",
    "headlight-off", "headlight-low", "headlight-high", "indicator-left", "indicator-right", "hazard",
    "strobe-on", "strobe-off",
    "horn", "telolet", "sound-on", "sound-off", "mirror-on", "mirror-off", "tree-on", "tree-off",
    "notification-on", "notification-off", "pause", "play", "options", "close", "ok", "camera",
    "control-left", "control-right", "steer-wheel", "steer-buttons", "steer-tilt",
    "quality-low", "quality-medium", "quality-high", "lang-en", "lang-id",
    "pedal-gas", "pedal-brake", "pedal-gas-down", "pedal-brake-down", "steering-wheel",
    "gear-d", "gear-n", "gear-r", "speedometer", "tachometer", "needle", "fuel-gauge", "fuel-fill",
    "fuel-pump", "money", "passenger", "distance", "coin", "star",
    "panel", "panel-light", "button", "button-down",
    "ticket", "toll", "empty-tank", "traffic-jam", "trip-result", "video",
    "arrow-left", "arrow-right", "arrow-up", "arrow-down",
};

// A field names a picture when it is an image's "sprite" or its name says it holds pictures
// ("sprites" of a picture cycle, ...), or it is one of the HUD manager's two-state pictures.
bool NamesPictures(const std::string& key) {
    std::string lower;
    for (char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("sprite") != std::string::npos) return true;
    for (const char* field : {"doorOpen", "doorClose", "powerOn", "powerOff"}) {
        if (key == field) return true;
    }
    return false;
}

void CollectPictureNames(const nlohmann::json& node, bool picture, std::set<std::string>& out) {
    if (node.is_string() && picture && !node.get<std::string>().empty()) out.insert(node.get<std::string>());
    if (node.is_array()) {
        for (const auto& item : node) CollectPictureNames(item, picture, out);
    }
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) CollectPictureNames(value, NamesPictures(key), out);
    }
}

std::set<std::string> ContentPictureNames() {
    std::set<std::string> names;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(ContentFolder::Path(folder))) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            CollectPictureNames(nlohmann::json::parse(in), false, names);
        }
    }
    return names;
}

std::string PicturePath(const std::string& name) { return ContentFolder::Path("sprites/" + name + ".svg"); }

TEST(SpriteContent, TheScenesNamesAreFound) {
    // The scan itself: the test town's door button names its picture.
    EXPECT_TRUE(ContentPictureNames().count("door-open"));
}

TEST(SpriteContent, EveryNamedPictureRasterisesWithClearCorners) {
    std::set<std::string> names(std::begin(HUD_SPRITES), std::end(HUD_SPRITES));
    const std::set<std::string> fromContent = ContentPictureNames();
    names.insert(fromContent.begin(), fromContent.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SvgPicture picture(PicturePath(name));
        ASSERT_TRUE(picture.ok()) << picture.error();
        for (const int side : {48, 128}) {
            const TextureImage image = picture.Render(side, side);
            ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(side * side * 4));
            std::size_t drawn = 0;
            for (std::size_t i = 3; i < image.rgba.size(); i += 4) drawn += image.rgba[i] > 128;
            EXPECT_GT(drawn, static_cast<std::size_t>(side * side) / 50) << "next to nothing is drawn at " << side;
            for (const auto& [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}}) {
                EXPECT_EQ(image.rgba[(static_cast<std::size_t>(y) * side + x) * 4 + 3], 0)
                    << "corner " << x << "," << y << " at " << side;
            }
        }
    }
}

TEST(SpriteContent, EveryPictureFileIsAName) {
    // A picture nobody names is a misspelt name somewhere.
    const std::set<std::string> names(std::begin(HUD_SPRITES), std::end(HUD_SPRITES));
    for (const auto& entry : fs::directory_iterator(ContentFolder::Path("sprites"))) {
        EXPECT_TRUE(names.count(entry.path().stem().string())) << entry.path();
    }
}

}  // namespace
}  // namespace ak
