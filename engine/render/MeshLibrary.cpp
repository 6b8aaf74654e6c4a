/*
 * Keeps mesh handles by name, with the triangles of built meshes in a second table under the same
 * name. The first Find or Data call loads the content: the standard primitives, then the JSON
 * list, then the model files, whose loader is passed this library. Parse reads entries through
 * ReadMesh and adds them only if the whole list was good. Resolve gives a scene field its own copy
 * of the handle.
 */
#include "engine/render/MeshLibrary.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/AssetFile.h"
#include "engine/render/model/ModelFile.h"

namespace ak {
namespace {

using detail::AssetFileError;
using detail::Floats;
using nlohmann::json;

float Number(const json& entry, const char* key, const std::string& path, float fallback) {
    // Only an absent key takes the fallback; a present value goes to Float along with its path.
    if (!entry.contains(key)) return fallback;
    return detail::Float(entry.at(key), path + "/" + key);
}

Vector3 Vec(const std::array<float, 3>& v) { return {v[0], v[1], v[2]}; }

Mesh ReadMesh(const json& entry, const std::string& path) {
    // An "asset" key decides the entry, even beside a "primitive".
    if (entry.contains("asset")) {
        if (!entry.at("asset").is_string()) throw AssetFileError{path + "/asset", "the asset's name"};
        const Vector3 center = Vec(Floats<3>(entry, "center", path, {0, 0, 0}));
        const Vector3 size = Vec(Floats<3>(entry, "size", path, {1, 1, 1}));
        return Mesh::Asset(entry.at("asset").get<std::string>(), Bounds(center, size));
    }
    // A missing primitive, or one that is not text, matches no shape below and ends at the throw.
    const std::string primitive = entry.contains("primitive") && entry.at("primitive").is_string()
                                      ? entry.at("primitive").get<std::string>()
                                      : "";
    const float diameter = Number(entry, "diameter", path, 1.0f);
    if (primitive == "box") return Mesh::Box(Vec(Floats<3>(entry, "size", path, {1, 1, 1})));
    if (primitive == "sphere") return Mesh::Sphere(diameter);
    // A diameter of 0.2 with no height gives a cylinder 0.2 wide and 2 high.
    if (primitive == "cylinder") return Mesh::Cylinder(diameter, Number(entry, "height", path, 2.0f));
    if (primitive == "capsule") return Mesh::Capsule(diameter, Number(entry, "height", path, 2.0f));
    if (primitive == "plane") return Mesh::Plane(Number(entry, "width", path, 10.0f), Number(entry, "length", path, 10.0f));
    throw AssetFileError{path + "/primitive", "box, sphere, cylinder, capsule or plane (or an \"asset\")"};
}

}  // namespace

MeshLibrary& MeshLibrary::Current() { return Runtime::Current().Module<MeshLibrary>(); }

std::optional<Mesh> MeshLibrary::Find(std::string_view name) {
    LoadContentOnce();
    const auto it = meshes_.find(name);
    if (it == meshes_.end()) return std::nullopt;
    return it->second;
}

void MeshLibrary::Add(std::string name, Mesh mesh) { meshes_[std::move(name)] = std::move(mesh); }

void MeshLibrary::AddData(std::string name, std::shared_ptr<const MeshData> data) {
    // Must come first: the next line moves both name and data away.
    Add(name, Mesh::Asset(name, data->bounds));
    data_[std::move(name)] = std::move(data);
}

std::shared_ptr<const MeshData> MeshLibrary::Data(std::string_view name) {
    LoadContentOnce();
    const auto it = data_.find(name);
    return it == data_.end() ? nullptr : it->second;
}

bool MeshLibrary::Parse(std::string_view text, const std::string& origin) {
    // Nothing reaches the table until the whole list has been read.
    std::vector<std::pair<std::string, Mesh>> read;
    const bool ok = detail::ReadAssetList(text, origin, "meshes", [&](const json& entry, const std::string& path) {
        if (!entry.contains("name") || !entry.at("name").is_string()) throw AssetFileError{path + "/name", "a name"};
        read.emplace_back(entry.at("name").get<std::string>(), ReadMesh(entry, path));
    });
    if (!ok) return false;
    for (auto& [name, mesh] : read) Add(std::move(name), std::move(mesh));
    return true;
}

void MeshLibrary::LoadContentOnce() {
    if (contentLoaded_) return;
    // Raised first, so a Find or Data call made during loading returns here instead of loading
    // again.
    contentLoaded_ = true;
    // Later steps replace earlier meshes of the same name: a "Cube" in meshes.json takes the place
    // of this one.
    Add("Cube", Mesh::Box());
    Add("Sphere", Mesh::Sphere());
    Add("Cylinder", Mesh::Cylinder());
    Add("Capsule", Mesh::Capsule());
    Add("Plane", Mesh::Plane());
    const std::string text = detail::ReadContentFile("meshes.json");
    if (!text.empty()) Parse(text, "content/meshes.json");
    ModelFile::LoadContent(*this);
}

bool AssetTraits<Mesh>::Resolve(Mesh& out, std::string_view name) {
    std::optional<Mesh> found = MeshLibrary::Current().Find(name);
    if (!found) return false;
    out = std::move(*found);
    return true;
}

}  // namespace ak
