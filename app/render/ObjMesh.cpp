#include "app/render/ObjMesh.h"

#include <fstream>
#include <sstream>

namespace ak {
namespace {

// "7/2/5", "7//5" or "7": the position and texture indices, 1-based, negatives from the end.
bool ParseCorner(const std::string& word, std::size_t positions, std::size_t uvs, long& p, long& t) {
    const std::size_t slash = word.find('/');
    p = std::stol(word.substr(0, slash));
    t = 0;
    if (slash != std::string::npos && slash + 1 < word.size() && word[slash + 1] != '/') {
        t = std::stol(word.substr(slash + 1));
    }
    if (p < 0) p += static_cast<long>(positions) + 1;
    if (t < 0) t += static_cast<long>(uvs) + 1;
    return p >= 1 && static_cast<std::size_t>(p) <= positions && t >= 0 && static_cast<std::size_t>(t) <= uvs;
}

}  // namespace

std::optional<std::vector<MeshVertex>> ObjMesh::Parse(std::string_view text) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<MeshVertex> out;
    std::istringstream lines{std::string(text)};
    std::string line;
    try {
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            if (kind == "v") {
                Vector3 v;
                words >> v.x >> v.y >> v.z;
                positions.push_back(v);
            } else if (kind == "vt") {
                Vector2 t;
                words >> t.x >> t.y;
                uvs.push_back(t);
            } else if (kind == "f") {
                std::vector<MeshVertex> face;
                for (std::string w; words >> w;) {
                    long p = 0, t = 0;
                    if (!ParseCorner(w, positions.size(), uvs.size(), p, t)) return std::nullopt;
                    face.push_back({positions[static_cast<std::size_t>(p - 1)],
                                    t > 0 ? uvs[static_cast<std::size_t>(t - 1)] : Vector2(0.0f)});
                }
                for (std::size_t i = 2; i < face.size(); ++i) out.insert(out.end(), {face[0], face[i - 1], face[i]});
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::vector<MeshVertex>> ObjMesh::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str());
}

}  // namespace ak
