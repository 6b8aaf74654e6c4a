/*
 * Builds shared materials from JSON and hands them out by name. The first Find reads the content
 * file through Parse, which turns each entry into a Material with ReadMaterial and files the
 * results with Add. A wrong entry throws AssetFileError with its place in the text, and Parse adds
 * materials only when the whole list was read. Scene fields reach the library through Resolve.
 */
#include "engine/render/MaterialLibrary.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/AssetFile.h"

namespace ak {
namespace {

using detail::AssetFileError;
using detail::Floats;
using nlohmann::json;

Color ToColor(const std::array<float, 4>& c) { return {c[0], c[1], c[2], c[3]}; }

std::string Text(const json& entry, const char* key, const std::string& path) {
    const json& v = entry.at(key);
    if (!v.is_string()) throw AssetFileError{path + "/" + key, "a string"};
    return v.get<std::string>();
}

// The named tables ("floats", "colors", "textures") of an entry.
template <class F>
void EachNamed(const json& entry, const char* key, const std::string& path, F&& set) {
    if (!entry.contains(key)) return;
    const json& table = entry.at(key);
    if (!table.is_object()) throw AssetFileError{path + "/" + key, "an object of named values"};
    // Each value is wrapped in a one-member object because Floats and Text look a value up by key:
    // 0.1 under "_Glossiness" arrives as {"_Glossiness": 0.1}, with a path ending in /floats.
    for (const auto& [name, value] : table.items()) set(name, json{{name, value}}, path + "/" + key);
}

std::shared_ptr<Material> ReadMaterial(const json& entry, const std::string& path) {
    if (!entry.contains("name") || !entry.at("name").is_string()) throw AssetFileError{path + "/name", "a name"};
    auto m = std::make_shared<Material>(entry.at("name").get<std::string>());
    if (entry.contains("color")) m->SetColor(ToColor(Floats<4>(entry, "color", path, {0, 0, 0, 1})));
    if (entry.contains("texture")) m->SetMainTexture(Text(entry, "texture", path));
    if (entry.contains("textureOffset")) {
        const auto o = Floats<2>(entry, "textureOffset", path, {0, 0});
        m->SetMainTextureOffset({o[0], o[1]});
    }
    // The tables come after the short keys and win over them: a "_Color" in "colors" replaces what
    // "color" set.
    EachNamed(entry, "floats", path, [&](const std::string& name, const json& one, const std::string& at) {
        m->SetFloat(name, detail::Float(one.at(name), at + "/" + name));
    });
    EachNamed(entry, "colors", path, [&](const std::string& name, const json& one, const std::string& at) {
        m->SetColor(name, ToColor(Floats<4>(one, name.c_str(), at, {0, 0, 0, 1})));
    });
    EachNamed(entry, "textures", path, [&](const std::string& name, const json& one, const std::string& at) {
        m->SetTexture(name, Text(one, name.c_str(), at));
    });
    return m;
}

}  // namespace

MaterialLibrary& MaterialLibrary::Current() { return Runtime::Current().Module<MaterialLibrary>(); }

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) {
    LoadContentOnce();
    const auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

void MaterialLibrary::Add(std::shared_ptr<Material> material) {
    if (!material) return;
    // Filed under the name it has now; a later SetName does not move it to another key.
    const std::string name = material->name();
    materials_[name] = std::move(material);
}

bool MaterialLibrary::Parse(std::string_view text, const std::string& origin) {
    // Held back until the list is read, so a bad entry late in the text leaves the library as it
    // was. Of two with the same name, the later one stays.
    std::vector<std::shared_ptr<Material>> read;
    const bool ok = detail::ReadAssetList(text, origin, "materials", [&](const json& entry, const std::string& path) {
        read.push_back(ReadMaterial(entry, path));
    });
    if (!ok) return false;
    for (auto& m : read) Add(std::move(m));
    return true;
}

void MaterialLibrary::LoadContentOnce() {
    if (contentLoaded_) return;
    // Set before reading, so a missing or bad file is not tried again on the next Find.
    contentLoaded_ = true;
    const std::string text = detail::ReadContentFile("materials.json");
    if (!text.empty()) Parse(text, "content/materials.json");
}

bool AssetTraits<std::shared_ptr<Material>>::Resolve(std::shared_ptr<Material>& out, std::string_view name) {
    std::shared_ptr<Material> found = MaterialLibrary::Current().Find(name);
    // An unknown name leaves out as it was.
    if (!found) return false;
    out = std::move(found);
    return true;
}

}  // namespace ak
