#include "app/render/ObjMesh.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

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

// "7/2/5", "7//5" or "7": the position and texture indices.
MeshVertex Corner(const std::string& word, const std::vector<Vector3>& positions, const std::vector<Vector2>& uvs) {
    const std::string_view w = word;
    const std::size_t slash = w.find('/');
    const std::size_t p = Index(w.substr(0, slash), positions.size(), false, word);
    std::string_view uv = slash == std::string_view::npos ? std::string_view{} : w.substr(slash + 1);
    uv = uv.substr(0, uv.find('/'));
    const std::size_t t = Index(uv, uvs.size(), true, word);
    return {positions[p - 1], t > 0 ? uvs[t - 1] : Vector2(0.0f)};
}

}  // namespace

std::optional<std::vector<MeshVertex>> ObjMesh::Parse(std::string_view text, const std::string& origin) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<MeshVertex> out;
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
                positions.push_back({x, y, z});
            } else if (kind == "vt") {
                const float u = Coordinate(words), v = Coordinate(words);
                uvs.push_back({u, v});
            } else if (kind == "f") {
                std::vector<MeshVertex> face;
                for (std::string w; words >> w;) face.push_back(Corner(w, positions, uvs));
                for (std::size_t i = 2; i < face.size(); ++i) out.insert(out.end(), {face[0], face[i - 1], face[i]});
            }
        }
    } catch (const ObjError& e) {
        Log::Error(origin, ": line ", number, ": ", e.what);
        return std::nullopt;
    }
    if (out.empty()) {
        Log::Error(origin, ": no face");
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<MeshVertex>> ObjMesh::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

}  // namespace ak
