/*
 * Reads part rigs from JSON and hands them out by name as shared, constant definitions. Find and
 * Parse both load the content file first, so rigs parsed by code replace content rigs of the same
 * name. The reading helpers throw an AssetFileError with the path of the bad entry, and Parse
 * stores rigs only after the whole list was read.
 */
#include "engine/anim/RigLibrary.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/AssetFile.h"

namespace ak {
namespace {

using detail::AssetFileError;
using detail::Floats;
using nlohmann::json;

Vector3 Vec(const json& pose, const char* key, const std::string& path) {
    const auto v = Floats<3>(pose, key, path, {0, 0, 0});
    return {v[0], v[1], v[2]};
}

float Number(const json& pose, const char* key, const std::string& path, float fallback) {
    // Only a missing key takes the fallback; a key of the wrong type is an error.
    if (!pose.contains(key)) return fallback;
    if (!pose.at(key).is_number()) throw AssetFileError{path + "/" + key, "a number"};
    return detail::Float(pose.at(key), path + "/" + key);
}

PartPose ReadPose(const std::string& part, const json& pose, const std::string& path) {
    if (!pose.is_object()) throw AssetFileError{path, "a part's pose (an object)"};
    PartPose p;
    p.part = part;
    p.rot = Vec(pose, "rot", path);
    p.swing = Vec(pose, "swing", path);
    p.sweep = Vec(pose, "sweep", path);
    p.move = Vec(pose, "move", path);
    p.bob = Vec(pose, "bob", path);
    p.slide = Vec(pose, "slide", path);
    p.phase = Number(pose, "phase", path, 0.0f);
    p.cycles = Number(pose, "cycles", path, 1.0f);
    const auto shown = Floats<2>(pose, "shown", path, {0, 1});
    p.shownFrom = shown[0];
    p.shownTo = shown[1];
    return p;
}

std::shared_ptr<const RigDefinition> ReadRig(const json& entry, const std::string& path) {
    if (!entry.contains("name") || !entry.at("name").is_string()) throw AssetFileError{path + "/name", "a name"};
    if (!entry.contains("states") || !entry.at("states").is_object()) throw AssetFileError{path + "/states", "an object of states"};
    auto rig = std::make_shared<RigDefinition>();
    rig->name = entry.at("name").get<std::string>();
    for (const auto& [state, parts] : entry.at("states").items()) {
        const std::string at = path + "/states/" + state;
        if (!parts.is_object()) throw AssetFileError{at, "an object of part poses"};
        // Creates the entry even when the state lists no parts, so an empty state is found by
        // PosesOf and rests all parts instead of falling back to "*".
        std::vector<PartPose>& poses = rig->states[state];
        for (const auto& [part, pose] : parts.items()) {
            poses.push_back(ReadPose(part, pose, at + "/" + part));
            // Each part is listed once however many states name it, so PartRig binds one transform
            // per name.
            if (std::find(rig->parts.begin(), rig->parts.end(), part) == rig->parts.end()) rig->parts.push_back(part);
        }
    }
    return rig;
}

}  // namespace

const std::vector<PartPose>* RigDefinition::PosesOf(std::string_view state) const {
    auto it = states.find(state);
    if (it == states.end()) it = states.find("*");
    return it == states.end() ? nullptr : &it->second;
}

RigLibrary& RigLibrary::Current() { return Runtime::Current().Module<RigLibrary>(); }

void RigLibrary::LoadContentOnce() {
    if (contentLoaded_) return;
    // Must be set before Parse, which calls this method again and would otherwise recurse without
    // end.
    contentLoaded_ = true;
    const std::string text = detail::ReadContentFile("rigs.json");
    if (!text.empty()) Parse(text, "content/rigs.json");
}

std::shared_ptr<const RigDefinition> RigLibrary::Find(std::string_view name) {
    LoadContentOnce();
    const auto it = rigs_.find(name);
    return it == rigs_.end() ? nullptr : it->second;
}

bool RigLibrary::Parse(std::string_view text, const std::string& origin) {
    LoadContentOnce();
    // Rigs are collected here first, so an error in a later entry leaves rigs_ untouched.
    std::vector<std::shared_ptr<const RigDefinition>> read;
    const bool ok = detail::ReadAssetList(text, origin, "rigs", [&](const json& entry, const std::string& path) {
        read.push_back(ReadRig(entry, path));
    });
    if (!ok) return false;
    // Replacing a rig changes the map only: a PartRig already bound keeps the old definition
    // through its own shared pointer. If one text names a rig twice, the last entry wins.
    for (auto& rig : read) rigs_[rig->name] = std::move(rig);
    return true;
}

}  // namespace ak
