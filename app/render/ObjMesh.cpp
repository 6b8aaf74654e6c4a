#include "app/render/ObjMesh.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "app/render/MeshBuilder.h"

namespace ak {
namespace {

struct Corner {
    long p = 0, t = 0, n = 0;
};

// A 1-based index, negatives counting from the end; 0 when absent. False when out of range.
bool Resolve(long& i, std::size_t count) {
    if (i < 0) i += static_cast<long>(count) + 1;
    return i >= 0 && static_cast<std::size_t>(i) <= count;
}

// "7/2/5", "7//5", "7/2" or "7".
bool ParseCorner(const std::string& word, std::size_t positions, std::size_t uvs, std::size_t normals, Corner& c) {
    std::istringstream parts(word);
    std::string p, t, n;
    std::getline(parts, p, '/');
    std::getline(parts, t, '/');
    std::getline(parts, n, '/');
    c.p = std::stol(p);
    c.t = t.empty() ? 0 : std::stol(t);
    c.n = n.empty() ? 0 : std::stol(n);
    return Resolve(c.p, positions) && c.p >= 1 && Resolve(c.t, uvs) && Resolve(c.n, normals);
}

}  // namespace

std::optional<MeshData> ObjMesh::Parse(std::string_view text) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    MeshData out;
    bool allNormals = true;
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
            } else if (kind == "vn") {
                Vector3 n;
                words >> n.x >> n.y >> n.z;
                normals.push_back(n);
            } else if (kind == "f") {
                const auto first = static_cast<std::uint32_t>(out.positions.size());
                std::uint32_t corners = 0;
                for (std::string w; words >> w; ++corners) {
                    Corner c;
                    if (!ParseCorner(w, positions.size(), uvs.size(), normals.size(), c)) return std::nullopt;
                    out.positions.push_back(positions[static_cast<std::size_t>(c.p - 1)]);
                    out.uvs.push_back(c.t > 0 ? uvs[static_cast<std::size_t>(c.t - 1)] : Vector2(0.0f));
                    out.normals.push_back(c.n > 0 ? normals[static_cast<std::size_t>(c.n - 1)] : Vector3(0.0f));
                    allNormals = allNormals && c.n > 0;
                }
                for (std::uint32_t i = 2; i < corners; ++i) out.indices.insert(out.indices.end(), {first, first + i - 1, first + i});
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (out.indices.empty()) return std::nullopt;
    if (!allNormals) MeshBuilder::ComputeNormals(out);
    MeshBuilder::Finish(out);
    return out;
}

std::optional<MeshData> ObjMesh::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str());
}

}  // namespace ak
