/*
 * Loads faulty scene and template files and checks the error reported for each and that a failed
 * load changes nothing. A table gives for each fault the file's text, the JSON path and the
 * message; a parameterized test writes the text as scene "Bad", tries to load it over a scene
 * already loaded, then looks in the log and compares the live object count and the scene list with
 * those before. Small helpers build texts and paths for the rows. Two tests at the end cover a
 * template's own error and a file with several errors.
 */
#include "engine/core/Scene.h"
#include "engine/storage/JsonText.h"
#include "tests/engine/scene/SceneFixture.h"

namespace ak::test {
namespace {

struct BadFile {
    const char* name;
    std::string text;
    // Either a full path or, for faults in A's Probe, the part below its fields; FullPath()
    // completes it. A slash inside a key appears as ~1, as in JSON Pointer: the key "/B#Probe"
    // ends the path as ~1B#Probe.
    std::string path;      // JSON path the error names
    // Matched as a part of the log line, so the start of a long message is enough.
    const char* expected;  // what the error says was expected
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Objects: "A" (Probe) with child "B" (Marker), and "C" (Marker, Probe); `probeFields` go to A's Probe.
std::string Scene(const char* probeFields, const char* extraComponent = "") {
    // Both arguments are pasted in as raw JSON. probeFields may be empty; extraComponent lands
    // right after the Probe inside the array, so it must begin with a comma: ", {"type": "Nope"}"
    // becomes components/1. Within this namespace the plain name Scene now means this function,
    // not the engine's type.
    return std::string(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {)") + probeFields +
           "}}" + extraComponent + R"(], "children": [{"name": "B", "components": [{"type": "Marker"}]}]},
             {"name": "C", "components": [{"type": "Marker"}, {"type": "Probe"}]}]})";
}

const char* const FIELDS = "/objects/0/components/0/fields";

// A root object with `levels` generations of first children below it.
std::string Nested(int levels) {
    std::string text = R"({"objects": [{"name": "A")";
    // Opens one object and its array per level; the next loop closes them in pairs and the return
    // closes the root. Nested(1) gives {"objects": [{"name": "A", "children": [{"name": "A"}]}]}.
    for (int i = 0; i < levels; ++i) text += R"(, "children": [{"name": "A")";
    for (int i = 0; i < levels; ++i) text += "}]";
    return text + "}]}";
}

// Where the parser stops in Nested(): the first object past the nesting limit (two JSON levels,
// an object and its "children" array, per generation).
std::string NestedErrorPath() {
    std::string path = "/objects/0";
    // With a limit of 128 this appends 128 / 2 - 1 = 63 steps. The file's object, the "objects"
    // array and the root object take levels 1 to 3, and each generation adds two, so the object
    // after 63 steps is at level 3 + 126 = 129, the first one over.
    for (int i = 0; i < JsonText::MAX_DEPTH / 2 - 1; ++i) path += "/children/0";
    return path;
}

// One fault each.
const BadFile BAD_FILES[] = {
    {"NotJson", R"({"objects": [)", "/objects/0", "parse error at line 1, column 14"},
    {"NumberTooLargeForADouble", R"({"objects": [{"name": "A", "position": [0, 1e400, 0]}]})", "/objects/0/position/1",
     "number overflow parsing '1e400'"},
    {"NestedTooDeep", Nested(20000), NestedErrorPath(), "nested deeper than 128 levels"},
    {"NumberTooLargeForAFloat", Scene(R"("v3": [1, -1e300, 0])"), "/v3/1",
     "the number -1e+300 is too large for single precision"},
    {"NoObjects", R"({"object": []})", "/", "expected an object with \"objects\""},
    {"UnknownObjectKey", R"({"objects": [{"name": "A", "positon": [0, 0, 0]}]})", "/objects/0/positon",
     "unknown key; an object has name, tag"},
    {"BadPose", R"({"objects": [{"name": "A", "rotation": [0, 0]}]})", "/objects/0/rotation",
     "expected 3 Euler angles in degrees or a quaternion [x, y, z, w], got an array of 2"},
    {"BadLayer", R"({"objects": [{"name": "A", "layer": "Nowhere"}]})", "/objects/0/layer",
     "no layer is named \"Nowhere\""},
    {"UnknownComponentType", Scene("", R"(, {"type": "Nope"})"), "/objects/0/components/1/type",
     "unknown component type \"Nope\""},
    {"NotAComponentType", R"({"objects": [{"name": "A", "components": [{"type": "GameObject"}]}]})",
     "/objects/0/components/0/type", "\"GameObject\" is not a component type"},
    {"ErrorInAChild",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"flag": 1}}]}]}]})",
     "/objects/0/children/0/components/0/fields/flag", "expected true or false, got 1"},
    {"UnknownField", Scene(R"("cuont": 1)"), "/cuont", "Probe has no serialized field 'cuont'"},
    {"WrongValueType", Scene(R"("count": "six")"), "/count", "expected an integer, got \"six\""},
    {"IntegerOutOfRange", Scene(R"("small": 300)"), "/small", "expected an integer in 0..255, got 300"},
    {"WrongVectorLength", Scene(R"("v3": [1, 2])"), "/v3", "expected an array of 3 numbers, got an array of 2"},
    {"WrongElementType", Scene(R"("numbers": [1, true])"), "/numbers/1", "expected an integer, got true"},
    {"UnserializableField", Scene(R"("opaque": 1)"), "/opaque", "this field's type cannot be set from a file"},
    {"NoObjectAtPath", Scene(R"("peer": "/A/Nobody")"), "/peer", "no object at '/A/Nobody'"},
    {"MissingComponent", Scene(R"("peer": "./B")"), "/peer", "'./B' has no Probe component"},
    {"WrongComponentType", Scene(R"("peer": "/C#Marker")"), "/peer", "'/C#Marker' is a Marker, expected a Probe"},
    {"AboveTheTop", Scene(R"("object": "../..")"), "/object", "no object at '../..'"},
    {"UnknownOperation", Scene(R"("onFire": [{"target": "/C#Probe", "operation": "Fier"}])"),
     "/onFire/0/operation", "Probe has no operation 'Fier'"},
    {"WrongArgumentType", Scene(R"("onCount": [{"target": "#Probe", "operation": "SetCount", "argument": "x"}])"),
     "/onCount/0/argument", "expected an integer, got \"x\""},
    {"ArgumentForNone", Scene(R"("onFire": [{"target": "/C#Probe", "operation": "Fire", "argument": 1}])"),
     "/onFire/0/argument", "operation 'Fire' takes no argument"},
    {"MissingTemplate", Scene(R"("object": {"template": "Ghost"})"), "/object/template",
     "template 'Ghost' could not be loaded"},
    {"BadTemplate", Scene(R"("object": {"template": "Broken"})"), "/object/template",
     "template 'Broken' could not be loaded"},
    {"MadeFromAMissingTemplate", R"({"objects": [{"name": "A", "template": "Ghost"}]})", "/objects/0/template",
     "template 'Ghost' could not be loaded"},
    {"MadeFromABrokenTemplate", R"({"objects": [{"name": "A", "template": "Broken"}]})", "/objects/0/template",
     "template 'Broken' could not be loaded"},
    {"TemplateNotAName", R"({"objects": [{"name": "A", "template": 3}]})", "/objects/0/template",
     "expected a template name, got 3"},
    {"SetWithoutTemplate", R"({"objects": [{"name": "A", "set": {}}]})", "/objects/0/set",
     "\"set\" changes fields of a template's clone; this object has no \"template\""},
    {"SetNotAnObject", R"({"objects": [{"template": "Lamp", "set": {"Bulb#Probe": 1}}]})", "/objects/0/set/Bulb#Probe",
     "expected an object of field values, got 1"},
    {"SetWithoutType", R"({"objects": [{"template": "Lamp", "set": {"Bulb": {}}}]})", "/objects/0/set/Bulb",
     "expected the path of a component inside the clone, \"path#Type\""},
    {"SetNoSuchObject", R"({"objects": [{"template": "Lamp", "set": {"Nobody#Probe": {}}}]})",
     "/objects/0/set/Nobody#Probe", "no object at 'Nobody'"},
    {"SetOutsideTheClone", R"({"objects": [{"template": "Lamp", "set": {"/B#Probe": {}}},
       {"name": "B", "components": [{"type": "Probe"}]}]})", "/objects/0/set/~1B#Probe",
     "'/B#Probe' is outside the object made from the template"},
    {"SetUnknownField", R"({"objects": [{"template": "Lamp", "set": {"Bulb#Probe": {"cuont": 1}}}]})",
     "/objects/0/set/Bulb#Probe/cuont", "Probe has no serialized field 'cuont'"},
    {"SetBrokenReference", R"({"objects": [{"template": "Lamp", "set": {"Bulb#Probe": {"peer": "../Nowhere"}}}]})",
     "/objects/0/set/Bulb#Probe/peer", "no object at '../Nowhere'"},
    {"ErrorInAChildOfAClone", R"({"objects": [{"template": "Lamp", "children": [{"name": "X", "components": [
       {"type": "Probe", "fields": {"count": "many"}}]}]}]})", "/objects/0/children/0/components/0/fields/count",
     "expected an integer, got \"many\""},
};

// Paths that start with "/" but not "/objects" are inside A's Probe fields.
std::string FullPath(const std::string& p) {
    // The test is on "/objects" with its s: "/object/template" is the Probe field named object and
    // becomes /objects/0/components/0/fields/object/template. "/" stands for the whole file and
    // stays.
    return p == "/" || p.starts_with("/objects") ? p : FIELDS + p;
}

class SceneErrorTest : public SceneFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneErrorTest, NamesFilePathAndExpectationAndLoadsNothing) {
    // Broken fails on its own and is reported under its own file name, which is why Bad.json still
    // counts a single error in the rows that use it.
    WriteTemplate("Broken", R"({"object": {"components": [{"type": "Probe", "fields": {"ratio": "fast"}}]}})");
    WriteTemplate("Lamp", R"({"object": {"children": [{"name": "Bulb", "components": [{"type": "Probe"}]}]}})");
    WriteScene("Kept", R"({"objects": [{"name": "Kept"}]})");
    // A successful load of Bad would replace this scene, so finding it afterwards shows that the
    // failed load left it alone.
    ASSERT_NE(SceneManager::LoadScene("Kept"), nullptr);
    // Loaded before counting: a template stays loaded even when the scene that named it fails.
    ASSERT_NE(SceneManager::templates().Find("Lamp"), nullptr);
    WriteScene("Bad", GetParam().text);
    const std::size_t objects = runtime_.registry().LiveCount();
    log_.Clear();

    EXPECT_EQ(SceneManager::LoadScene("Bad"), nullptr);

    const std::string line = "Bad.json: " + FullPath(GetParam().path) + ": " + GetParam().expected;
    EXPECT_TRUE(log_.Contains(line)) << "wanted a line containing: " << line << "\n" << LogText();
    // Holds the table to one fault per row, and the loader to one report per fault with no
    // follow-on errors.
    EXPECT_TRUE(log_.Contains("Bad.json: 1 error; nothing was loaded"));
    // Objects made before the fault was found must be gone again, not just unlisted.
    EXPECT_EQ(runtime_.registry().LiveCount(), objects);
    ASSERT_EQ(runtime_.Scenes().size(), 1u);
    EXPECT_EQ(runtime_.Scenes().front()->name(), "Kept");
    EXPECT_EQ(&runtime_.ActiveScene(), runtime_.Scenes().front());
}

// gtest accepts only letters, digits and underscores in these names and wants each one unique,
// which limits what a row may be called.
INSTANTIATE_TEST_SUITE_P(BadFiles, SceneErrorTest, ::testing::ValuesIn(BAD_FILES),
                         [](const auto& info) { return std::string(info.param.name); });

// A template file holds one "object", so its paths begin with /object rather than /objects/0.
TEST_F(SceneFixture, ABadTemplateNamesItsOwnFileAndPath) {
    WriteTemplate("Broken", R"({"object": {"components": [{"type": "Probe", "fields": {"ratio": "fast"}}]}})");
    EXPECT_EQ(SceneManager::templates().Find("Broken"), nullptr);
    EXPECT_TRUE(log_.Contains("Broken.json: /object/components/0/fields/ratio: expected a number, got \"fast\""));
}

TEST_F(SceneFixture, EveryErrorOfAFileIsReported) {
    WriteScene("Bad", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {
        "count": 1.5, "flag": "yes"}}]}]})");
    EXPECT_EQ(SceneManager::LoadScene("Bad"), nullptr);
    EXPECT_TRUE(log_.Contains("/objects/0/components/0/fields/count: expected an integer, got 1.5"));
    EXPECT_TRUE(log_.Contains("/objects/0/components/0/fields/flag: expected true or false, got \"yes\""));
    EXPECT_TRUE(log_.Contains("Bad.json: 2 errors; nothing was loaded"));
}

}  // namespace
}  // namespace ak::test
