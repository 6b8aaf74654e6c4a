/*
 * Checks which folder DataFolder::Resolve picks for a given set of environment variables, each
 * case passing its own map through a lookup callback. The override is used as it stands, while the
 * other two sources get a suffix.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ak {
namespace {

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> env;
    std::string expected;
};

TEST(DataFolder, ResolvesOverrideThenXdgThenHome) {
    const FolderCase cases[] = {
        {"override wins", {{"ANTARKOTA_DATA_DIR", "/d"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/d"},
        {"xdg", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/antarkota"},
        {"home", {{"HOME", "/h"}}, "/h/.local/share/antarkota"},
        {"empty override ignored", {{"ANTARKOTA_DATA_DIR", ""}, {"HOME", "/h"}}, "/h/.local/share/antarkota"},
        {"empty xdg ignored", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/antarkota"},
        {"relative xdg ignored", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/h/.local/share/antarkota"},
    };
    for (const FolderCase& c : cases) {
        // As with getenv, an unset variable gives null and an empty one gives a pointer to empty
        // text. The pointers lead into the case's map, which outlives the call.
        const auto path = DataFolder::Resolve([&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(path, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ak
