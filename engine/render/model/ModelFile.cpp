/*
 * Reads JSON descriptions of models and builds their meshes. LoadContent reads the files in name
 * order and Parse walks each one's models; for each model a ModelReader goes from Parts to Part,
 * which works out inherited style and copies, and to Place, which hands one shape to the
 * MeshAssembler or goes back into Parts for a group. Finished meshes join a map that later models
 * can include from, so order matters. Bad input throws AssetFileError with the path of the value.
 */
#include "engine/render/model/ModelFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Quaternion.h"
#include "engine/render/AssetFile.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/model/MeshAssembler.h"
#include "engine/storage/JsonText.h"
#include "engine/render/model/PartShapes.h"
#include "engine/storage/ContentFolder.h"

namespace ak {
namespace {

using detail::AssetFileError;
using detail::Floats;
using nlohmann::json;

// Place counts these keys in a part. A shape added here needs its own branch there too, or it
// falls through to the last one and is read as a group.
constexpr const char* SHAPES[] = {"box", "extrude", "lathe", "cylinder", "cone", "sphere", "sweep", "model", "group"};

// What a part inherits from the group around it.
struct Scope {
    Matrix4 matrix{1.0f};
    int slot = 0;
    Color color = Color::White();
    UvRect uv;
};

float Number(const json& part, const char* key, const std::string& path, float fallback) {
    // A missing key takes the fallback, but a value of the wrong type is an error, so a slip in
    // the file does not pass as a default.
    if (!part.contains(key)) return fallback;
    if (!part.at(key).is_number()) throw AssetFileError{path + "/" + key, "a number"};
    return detail::Float(part.at(key), path + "/" + key);
}

// Sides and rings: more than this is a typing slip that would build millions of triangles.
constexpr int MOST_SEGMENTS = 1024;

int Count(const json& part, const char* key, const std::string& path, int fallback, int least) {
    if (!part.contains(key)) return fallback;
    const std::optional<std::int64_t> n = JsonText::Integer(part.at(key), least, MOST_SEGMENTS);
    if (!n) {
        throw AssetFileError{path + "/" + key,
                             "a whole number from " + std::to_string(least) + " to " + std::to_string(MOST_SEGMENTS)};
    }
    return static_cast<int>(*n);
}

Vector3 Vec(const std::array<float, 3>& v) { return {v[0], v[1], v[2]}; }

// A list of points of N numbers each, at least `least` of them.
template <int N>
std::vector<glm::vec<N, float>> Points(const json& v, const std::string& path, std::size_t least) {
    if (!v.is_array() || v.size() < least) {
        throw AssetFileError{path, "a list of at least " + std::to_string(least) + " points"};
    }
    std::vector<glm::vec<N, float>> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        if (!v[i].is_array() || v[i].size() != N) throw AssetFileError{at, "a point of " + std::to_string(N) + " numbers"};
        glm::vec<N, float> p;
        for (int k = 0; k < N; ++k) {
            if (!v[i][k].is_number()) throw AssetFileError{at, "numbers"};
            p[k] = detail::Float(v[i][k], at + "/" + std::to_string(k));
        }
        out.push_back(p);
    }
    return out;
}

// The part's own placement; `turned` is the extra rotation of a repeated copy, about "at".
Matrix4 LocalMatrix(const json& part, const std::string& path, const Vector3& turned) {
    const Vector3 at = Vec(Floats<3>(part, "at", path, {0, 0, 0}));
    const Vector3 rot = Vec(Floats<3>(part, "rot", path, {0, 0, 0}));
    Vector3 scale(1.0f);
    // One number scales all three axes alike.
    if (part.contains("scale") && part.at("scale").is_number()) scale = Vector3(detail::Float(part.at("scale"), path + "/scale"));
    else scale = Vec(Floats<3>(part, "scale", path, {1, 1, 1}));
    // Read from the right: scale, then rot, then turned, then the move to "at". As the move comes
    // last, a copy at (5, 0, 0) turns on the spot and does not circle the origin.
    return glm::translate(Matrix4(1.0f), at) * glm::mat4_cast(Quat::Euler(turned)) * glm::mat4_cast(Quat::Euler(rot)) *
           glm::scale(Matrix4(1.0f), scale);
}

// Turns an extrusion built along Z to run along the named axis. Rotations, not swaps of axes,
// so caps keep reading the right way round from outside.
Matrix4 AxisMatrix(const json& part, const std::string& path) {
    if (!part.contains("axis")) return Matrix4(1.0f);
    const json& v = part.at("axis");
    const std::string axis = v.is_string() ? v.get<std::string>() : "";
    if (axis == "z") return Matrix4(1.0f);
    Matrix4 m(1.0f);
    if (axis == "x") {  // outline (z, y), pushed along x
        // Each column says where an axis goes: x to z, y to y, z to -x, so (1, 2, 3) becomes (-3,
        // 2, 1). The determinant is 1; a plain swap of x and z would give -1 and mirror the shape.
        m[0] = {0, 0, 1, 0};
        m[1] = {0, 1, 0, 0};
        m[2] = {-1, 0, 0, 0};
        return m;
    }
    if (axis == "y") {  // outline (x, z), pushed along y
        // Here (1, 2, 3) becomes (1, -3, 2), so +z turns to -y.
        m[0] = {1, 0, 0, 0};
        m[1] = {0, 0, 1, 0};
        m[2] = {0, -1, 0, 0};
        return m;
    }
    throw AssetFileError{path + "/axis", "\"x\", \"y\" or \"z\""};
}

class ModelReader {
public:
    // known is kept by reference and must outlive the reader. It holds the models finished so far.
    ModelReader(const ModelFile::Built& known, std::vector<std::string> slots)
        : known_(known), slots_(std::move(slots)), out_(static_cast<int>(slots_.size())) {}

    void Parts(const json& list, const std::string& path, const Scope& scope) {
        if (!list.is_array()) throw AssetFileError{path, "a list of parts"};
        for (std::size_t i = 0; i < list.size(); ++i) Part(list[i], path + "/" + std::to_string(i), scope);
    }

    MeshData Finish() { return out_.Finish(); }

private:
    void Part(const json& part, const std::string& path, const Scope& outer) {
        if (!part.is_object()) throw AssetFileError{path, "a part (an object)"};
        // A copy, so what this part sets reaches its own group but not its siblings.
        Scope scope = outer;
        scope.slot = SlotOf(part, path, outer.slot);
        if (part.contains("color")) {
            const auto c = Floats<4>(part, "color", path, {1, 1, 1, 1});
            // Colours multiply down the groups: red 0.5 in a group and 0.5 in its part give 0.25.
            scope.color = Color{outer.color.r * c[0], outer.color.g * c[1], outer.color.b * c[2], outer.color.a * c[3]};
        }
        if (const std::optional<UvRect> uv = UvOf(part, "uv", path)) scope.uv = *uv;
        const auto repeat = Floats<4>(part, "repeat", path, {1, 0, 0, 0});
        const int count = static_cast<int>(repeat[0]);
        // The count arrives as a float, so 2.5 is cut to 2, no longer matches and is refused.
        if (count < 1 || static_cast<float>(count) != repeat[0]) throw AssetFileError{path + "/repeat", "[count ≥ 1, dx, dy, dz]"};
        const Vector3 turn = Vec(Floats<3>(part, "turn", path, {0, 0, 0}));
        const Matrix4 mirror = MirrorOf(part, path);
        for (int i = 0; i < count; ++i) {
            const float k = static_cast<float>(i);
            // Copy i is moved by i steps and turned i times, so the first stands as written. A
            // repeat of [3, 2, 0, 0] puts copies at x offsets 0, 2 and 4.
            const Matrix4 placed = glm::translate(Matrix4(1.0f), Vector3(repeat[1], repeat[2], repeat[3]) * k) *
                                   LocalMatrix(part, path, turn * k);
            Place(part, path, scope, outer.matrix * placed);
            // The mirror is applied after the placing, so it reflects across the group's own
            // origin: a part at x 3 gets a twin at x -3, and both are built. The assembler turns
            // the twin's winding round.
            if (mirror != Matrix4(1.0f)) Place(part, path, scope, outer.matrix * mirror * placed);
        }
    }

    void Place(const json& part, const std::string& path, Scope scope, const Matrix4& matrix) {
        scope.matrix = matrix;
        out_.Begin({scope.matrix, scope.slot, scope.color, scope.uv});
        const auto shapes = std::count_if(std::begin(SHAPES), std::end(SHAPES), [&](const char* k) { return part.contains(k); });
        if (shapes != 1) throw AssetFileError{path, "exactly one shape: box, extrude, lathe, cylinder, cone, sphere, sweep, model or group"};
        const int sides = Count(part, "sides", path, 16, 3);
        if (part.contains("box")) {
            PartShapes::Box(out_, Vec(Floats<3>(part, "box", path, {1, 1, 1})), Number(part, "bevel", path, 0.0f));
        } else if (part.contains("extrude")) {
            // The style is set again with the axis turn innermost: the outline is turned first and
            // then placed.
            out_.Begin({scope.matrix * AxisMatrix(part, path), scope.slot, scope.color, scope.uv});
            const std::optional<UvRect> walls = UvOf(part, "wallUv", path);
            PartShapes::Extrude(out_, Points<2>(part.at("extrude"), path + "/extrude", 3), Number(part, "depth", path, 1.0f),
                                walls ? &*walls : nullptr);
        } else if (part.contains("lathe")) {
            PartShapes::Lathe(out_, Points<2>(part.at("lathe"), path + "/lathe", 2), sides, Flag(part, "smooth", path),
                              Flag(part, "planar", path));
        } else if (part.contains("cylinder")) {
            const auto c = Floats<2>(part, "cylinder", path, {0.5f, 1});
            PartShapes::Lathe(out_, PartShapes::CylinderOutline(c[0], c[1]), sides, false, Flag(part, "planar", path));
        } else if (part.contains("cone")) {
            const auto c = Floats<3>(part, "cone", path, {0.5f, 0, 1});
            PartShapes::Lathe(out_, PartShapes::ConeOutline(c[0], c[1], c[2]), sides, false, false);
        } else if (part.contains("sphere")) {
            const float r = Number(part, "sphere", path, 0.5f);
            PartShapes::Lathe(out_, PartShapes::SphereOutline(r, Count(part, "rings", path, 8, 2)), sides, true, false);
        } else if (part.contains("sweep")) {
            PartShapes::Sweep(out_, Points<3>(part.at("sweep"), path + "/sweep", 2), Radii(part, path), sides);
        } else if (part.contains("model")) {
            Include(part, path);
        } else {
            // Each copy or mirror image of a group reads the whole group again, so repeats
            // multiply: 3 copies of a group holding a repeat of 4 make 12.
            Parts(part.at("group"), path + "/group", scope);
        }
    }

    void Include(const json& part, const std::string& path) {
        const json& v = part.at("model");
        const auto it = v.is_string() ? known_.find(v.get<std::string>()) : known_.end();
        // A model joins the map only once finished, so it cannot include itself while being built,
        // and includes cannot run in a circle.
        if (it == known_.end()) throw AssetFileError{path + "/model", "the name of a model built before this one"};
        // Slot names of the included model are not kept in MeshData: it shares slots by position,
        // so its sub-meshes land on the slots of the same index here.
        std::vector<int> map;
        for (const SubMesh& sub : it->second->subMeshes) {
            if (sub.materialSlot >= static_cast<int>(slots_.size())) throw AssetFileError{path + "/model", "a model with no more slots than this one"};
            // Sub-meshes on slots 0 and 2 give the map 0, 0, 2; the gap at 1 is not read, as no
            // sub-mesh uses it.
            map.resize(std::max<std::size_t>(map.size(), static_cast<std::size_t>(sub.materialSlot) + 1));
            map[static_cast<std::size_t>(sub.materialSlot)] = sub.materialSlot;
        }
        // The part's placement and colour apply, but its slot and uv do not: Append takes slots
        // from the map and copies texture coordinates unchanged.
        out_.Append(*it->second, map);
    }

    std::vector<float> Radii(const json& part, const std::string& path) const {
        if (!part.contains("radius")) return {0.05f};
        const json& v = part.at("radius");
        if (v.is_number()) return {detail::Float(v, path + "/radius")};
        if (!v.is_array() || v.empty()) throw AssetFileError{path + "/radius", "a number or one number per point"};
        std::vector<float> out;
        for (const json& r : v) {
            if (!r.is_number()) throw AssetFileError{path + "/radius", "a number or one number per point"};
            out.push_back(detail::Float(r, path + "/radius"));
        }
        return out;
    }

    static std::optional<UvRect> UvOf(const json& part, const char* key, const std::string& path) {
        // No value here lets the caller keep the inherited rectangle, which a default of the full
        // texture would overwrite.
        if (!part.contains(key)) return std::nullopt;
        const auto r = Floats<4>(part, key, path, {0, 0, 1, 1});
        if (part.at(key).size() != 4) throw AssetFileError{path + "/" + key, "[u0, v0, u1, v1]"};
        return UvRect{r[0], r[1], r[2], r[3]};
    }

    static bool Flag(const json& part, const char* key, const std::string& path) {
        if (!part.contains(key)) return false;
        if (!part.at(key).is_boolean()) throw AssetFileError{path + "/" + key, "true or false"};
        return part.at(key).get<bool>();
    }

    int SlotOf(const json& part, const std::string& path, int fallback) const {
        if (!part.contains("slot")) return fallback;
        const json& v = part.at("slot");
        const auto it = v.is_string() ? std::find(slots_.begin(), slots_.end(), v.get<std::string>()) : slots_.end();
        if (it == slots_.end()) throw AssetFileError{path + "/slot", "one of the model's slots"};
        // The position in the list is the slot number: with slots Body and Glass, "Glass" gives 1.
        // Of two equal names the first counts.
        return static_cast<int>(it - slots_.begin());
    }

    static Matrix4 MirrorOf(const json& part, const std::string& path) {
        if (!part.contains("mirror")) return Matrix4(1.0f);
        const json& v = part.at("mirror");
        const std::string axis = v.is_string() ? v.get<std::string>() : "";
        const int i = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : -1;
        if (i < 0) throw AssetFileError{path + "/mirror", "\"x\", \"y\" or \"z\""};
        Matrix4 m(1.0f);
        // Negating one cell on the diagonal makes the determinant -1, which is how the assembler
        // knows to flip.
        m[i][i] = -1.0f;
        return m;
    }

    const ModelFile::Built& known_;
    // Declared before out_, which the constructor sizes from it; members are initialised in
    // declaration order.
    std::vector<std::string> slots_;
    MeshAssembler out_;
};

std::vector<std::string> SlotsOf(const json& entry, const std::string& path) {
    if (!entry.contains("slots")) return {"Default"};
    const json& v = entry.at("slots");
    if (!v.is_array() || v.empty()) throw AssetFileError{path + "/slots", "a list of slot names"};
    std::vector<std::string> out;
    for (const json& s : v) {
        if (!s.is_string()) throw AssetFileError{path + "/slots", "a list of slot names"};
        out.push_back(s.get<std::string>());
    }
    return out;
}

}  // namespace

bool ModelFile::Parse(std::string_view text, const std::string& origin, Built& built) {
    // Work goes into a copy, so a file that fails part way adds none of its models to built.
    Built read = built;
    const bool ok = detail::ReadAssetList(text, origin, "models", [&](const json& entry, const std::string& path) {
        if (!entry.contains("name") || !entry.at("name").is_string()) throw AssetFileError{path + "/name", "a name"};
        if (!entry.contains("parts")) throw AssetFileError{path + "/parts", "a list of parts"};
        ModelReader reader(read, SlotsOf(entry, path));
        reader.Parts(entry.at("parts"), path + "/parts", Scope{});
        auto mesh = std::make_shared<MeshData>(reader.Finish());
        if (mesh->indices.empty()) throw AssetFileError{path + "/parts", "parts that make at least one triangle"};
        // The same name again replaces the earlier model for later includes; meshes that already
        // included it hold their own copy of its vertices.
        read[entry.at("name").get<std::string>()] = std::move(mesh);
    });
    if (!ok) return false;
    built = std::move(read);
    return true;
}

void ModelFile::LoadContent(MeshLibrary& library) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code passed, a missing folder gives an empty loop and not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder::Path("models"), error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A directory lists its files in no set order. Sorting fixes which models exist before others:
    // a.json cannot include a model from b.json.
    std::sort(files.begin(), files.end());
    Built built;
    for (const auto& file : files) {
        const std::string relative = "models/" + file.filename().string();
        // The result is not used: a file that fails leaves built as it was, and the next is still
        // read.
        Parse(detail::ReadContentFile(relative), "content/" + relative, built);
    }
    for (auto& [name, mesh] : built) library.AddData(name, mesh);
}

}  // namespace ak
