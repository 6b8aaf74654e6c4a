/*
 * Parses OBJ text line by line into attribute lists and copies the values each face corner names
 * into a new vertex, so faces share no vertices. The helpers report bad input by throwing
 * ObjError, which Parse catches to log the line and drop the whole mesh. Normals and the final
 * finishing are left to MeshBuilder once every line is read.
 */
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

// What is wrong with the line being read.
struct ObjError {
    std::string what;
};

// Takes the next word and requires all of it to be a number: "1.5x" fails because parsing stops
// before the end. from_chars accepts "inf" and "nan", hence the separate finite test, but refuses
// a leading plus sign.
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

Vector3 Coordinates3(std::istringstream& words) {
    // Separate declarators are read from left to right; as arguments of one call the three reads
    // would have no fixed order.
    const float x = Coordinate(words), y = Coordinate(words), z = Coordinate(words);
    return {x, y, z};
}

// 1-based, negatives counting from the end; 0 when absent, which only the position may not be.
std::size_t Index(std::string_view text, std::size_t count, bool optional, const std::string& word) {
    if (text.empty() && optional) return 0;
    long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw ObjError{"expected a corner such as 7/2/5, found '" + word + "'"};
    }
    // With 8 entries, -1 becomes 8 and -8 becomes 1, while -9 becomes 0 and is refused below. A
    // written 0 is refused too, so a returned 0 can only mean absent.
    if (n < 0) n += static_cast<long>(count) + 1;
    if (n < 1 || static_cast<std::size_t>(n) > count) throw ObjError{"corner '" + word + "' names a vertex that is not there"};
    return static_cast<std::size_t>(n);
}

struct Corner {
    std::size_t p = 0, t = 0, n = 0;
};

// "7/2/5", "7//5", "7/2" or "7".
Corner ReadCorner(const std::string& word, std::size_t positions, std::size_t uvs, std::size_t normals) {
    // Each call of `next` cuts off the text before the first slash. "7//5" gives "7", "" and "5";
    // "7" leaves nothing, so the other two parts come out empty and become 0.
    std::string_view rest = word;
    auto next = [&rest] {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        return part;
    };
    Corner c;
    c.p = Index(next(), positions, false, word);
    c.t = Index(next(), uvs, true, word);
    c.n = Index(next(), normals, true, word);
    return c;
}

}  // namespace

std::optional<MeshData> ObjMesh::Parse(std::string_view text, const std::string& origin) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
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
                positions.push_back(Coordinates3(words));
            } else if (kind == "vt") {
                const float u = Coordinate(words), v = Coordinate(words);
                uvs.push_back({u, v});
            } else if (kind == "vn") {
                normals.push_back(Coordinates3(words));
            } else if (kind == "f") {
                const auto first = static_cast<std::uint32_t>(out.positions.size());
                std::uint32_t corners = 0;
                for (std::string w; words >> w; ++corners) {
                    // The counts are those read so far, so a face can only name vertices from
                    // earlier lines.
                    const Corner c = ReadCorner(w, positions.size(), uvs.size(), normals.size());
                    out.positions.push_back(positions[c.p - 1]);
                    out.uvs.push_back(c.t > 0 ? uvs[c.t - 1] : Vector2(0.0f));
                    out.normals.push_back(c.n > 0 ? normals[c.n - 1] : Vector3(0.0f));
                    allNormals = allNormals && c.n > 0;
                }
                // A fan around the first corner: five corners starting at vertex 10 give 10-11-12,
                // 10-12-13 and 10-13-14. Fewer than three corners add no triangle.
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
    // A single corner without a normal is enough to have the normals computed for the whole mesh.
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
