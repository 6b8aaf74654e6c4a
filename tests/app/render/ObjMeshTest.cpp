/*
 * Feeds small OBJ texts straight to the parser, without files on disk. One test checks the
 * triangles made from a good polygon; the table of bad texts checks that each is refused and that
 * the log names the file and the reason.
 */
#include <gtest/gtest.h>

#include "app/render/ObjMesh.h"
#include "engine/core/Log.h"

namespace ak::test {
namespace {

// Four corners fan into 1 2 3 and 1 3 4, hence six indices. Corner -1 counts back from the latest
// vertex, so the last index leads to (0, 1, 0).
TEST(ObjMesh, FansPolygonsIntoTrianglesWithTheirTextureCorners) {
    const auto mesh = ObjMesh::Parse("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0.5 0.25\nf 1/1 2 3 -1\n", "quad.obj");
    ASSERT_TRUE(mesh.has_value());
    ASSERT_EQ(mesh->indices.size(), 6u);
    EXPECT_EQ(mesh->uvs[mesh->indices[0]], Vector2(0.5f, 0.25f));
    EXPECT_EQ(mesh->positions[mesh->indices[5]], Vector3(0.0f, 1.0f, 0.0f));
}

struct BadObj {
    const char* text;
    const char* line;  // the log line after the file's name
};

class ObjMeshBadFile : public ::testing::TestWithParam<BadObj> {};

// Contains lets a case give just the start of the message.
TEST_P(ObjMeshBadFile, IsRefusedWithTheLine) {
    LogCapture log;
    EXPECT_FALSE(ObjMesh::Parse(GetParam().text, "model.obj").has_value());
    EXPECT_TRUE(log.Contains(std::string("model.obj: ") + GetParam().line));
}

// 1e400 and the row of nines are well-formed numbers too large for their types, so overflow must
// be refused like bad text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjMeshBadFile,
    ::testing::Values(BadObj{"v 0 0 0\n", "no face"},
                      BadObj{"v 0 0 0\nv 1e400 0 0\n", "line 2: expected a finite number, found '1e400'"},
                      BadObj{"v nan 0 0\n", "line 1: expected a finite number, found 'nan'"},
                      BadObj{"v 0 0\n", "line 1: expected a number, found the end of the line"},
                      BadObj{"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 4\n", "line 4: corner '4' names a vertex that is not there"},
                      BadObj{"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 99999999999999999999\n",
                             "line 4: expected a corner such as 7/2/5, found '99999999999999999999'"},
                      BadObj{"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1/x 2 3\n", "line 4: expected a corner such as 7/2/5"},
                      BadObj{"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1/1 2 3\n", "line 4: corner '1/1' names a vertex"},
                      BadObj{"v 0 0 0\nv 1 0 0\nv 1 1 0\nvn 0 inf 0\n", "line 4: expected a finite number, found 'inf'"},
                      BadObj{"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1//2 2 3\n", "line 4: corner '1//2' names a vertex"}));

}  // namespace
}  // namespace ak::test
