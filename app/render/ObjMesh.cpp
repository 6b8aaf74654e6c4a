#include "app/render/ObjMesh.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/render/MeshBuilder.h"
#include "engine/core/Log.h"

namespace ak {
namespace {

// A model file's bad line, as "line N: what was expected".
struct ObjError {
    std::string what;
};

float Coordinate(std::istringstream& words) {
    std::string w;
    if (!(words >> w)) throw ObjError{"expected a number, found the end of the line"};
    float x = 0.0f;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), x);
    if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(x)) {
        throw ObjError{"expected a finite number, found '" + w + "'"};
    }
    return x;
}

// 1-based, negatives count from the end; 0 (absent) only where `optional`.
std::size_t Index(std::string_view text, std::size_t count, bool optional, const std::string& word) {
    if (text.empty() && optional) return 0;
    long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) throw ObjError{"expected a corner such as 7/2, found '" + word + "'"};
    if (n < 0) n += static_cast<long>(count) + 1;
    if (n < 1 || static_cast<std::size_t>(n) > count) throw ObjError{"corner '" + word + "' names a vertex that is not there"};
    return static_cast<std::size_t>(n);
}

struct Lists {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
};

// "7/2/5", "7//5", "7/2" or "7", appended to `out`; false when it has no normal.
bool AddCorner(const std::string& word, const Lists& lists, MeshData& out) {
    const std::string_view w = word;
    const std::size_t slash = w.find('/');
    const std::size_t p = Index(w.substr(0, slash), lists.positions.size(), false, word);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : w.substr(slash + 1);
    const std::size_t second = rest.find('/');
    const std::size_t t = Index(rest.substr(0, second), lists.uvs.size(), true, word);
    const std::string_view normal = second == std::string_view::npos ? std::string_view{} : rest.substr(second + 1);
    const std::size_t n = Index(normal, lists.normals.size(), true, word);
    out.positions.push_back(lists.positions[p - 1]);
    out.uvs.push_back(t > 0 ? lists.uvs[t - 1] : Vector2(0.0f));
    out.normals.push_back(n > 0 ? lists.normals[n - 1] : Vector3(0.0f));
    return n > 0;
}

}  // namespace

std::optional<MeshData> ObjMesh::Parse(std::string_view text, const std::string& origin) {
    Lists lists;
    MeshData out;
    bool allNormals = true;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    try {
        while (std::getline(lines, line)) {
            ++number;
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            if (kind == "v") {
                const float x = Coordinate(words), y = Coordinate(words), z = Coordinate(words);
                lists.positions.push_back({x, y, z});
            } else if (kind == "vt") {
                const float u = Coordinate(words), v = Coordinate(words);
                lists.uvs.push_back({u, v});
            } else if (kind == "vn") {
                const float x = Coordinate(words), y = Coordinate(words), z = Coordinate(words);
                lists.normals.push_back({x, y, z});
            } else if (kind == "f") {
                const auto first = static_cast<std::uint32_t>(out.positions.size());
                std::uint32_t corners = 0;
                for (std::string w; words >> w; ++corners) allNormals = AddCorner(w, lists, out) && allNormals;
                for (std::uint32_t i = 2; i < corners; ++i) out.indices.insert(out.indices.end(), {first, first + i - 1, first + i});
            }
        }
    } catch (const ObjError& e) {
        Log::Error(origin, ": line ", number, ": ", e.what);
        return std::nullopt;
    }
    if (out.indices.empty()) {
        Log::Error(origin, ": no face");
        return std::nullopt;
    }
    if (!allNormals) MeshBuilder::ComputeNormals(out);
    MeshBuilder::Finish(out);
    return out;
}

std::optional<MeshData> ObjMesh::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

}  // namespace ak
