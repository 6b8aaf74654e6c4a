/*
 * Loads well-formed scene and template files and checks the objects they make: field values,
 * references, bindings, object attributes and clones of templates with their changes. A test
 * writes its files, loads the scene, looks objects up by path and compares them with the text.
 * Journal() shows which components were created and enabled, and in which order. Two tests go the
 * other way and check how templates that refer to each other in a circle, or fail inside one
 * another, are refused and reported.
 */
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "tests/engine/scene/SceneFixture.h"

namespace ak::test {
namespace {

// A root "A" with a child "B", and a root "C" whose Probe comes after a Marker.
constexpr const char* EVERY_KIND = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "fields": {
      "flag": true, "count": -7, "mode": 2, "small": 255, "ratio": 0.5, "precise": 0.125,
      "label": "Halte \u96c5\u52a0\u8fbe", "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4],
      "turn": [0, 0.7071068, 0, 0.7071068], "tint": [1, 0.5, 0],
      "object": "./B", "peer": "/C", "numbers": [3, 1, 2], "peers": ["B", "/C#Probe", null],
      "onFire": [{"target": "/C#Probe", "operation": "Fire"},
                 {"target": "B", "operation": "SetActive", "argument": false}],
      "onCount": [{"target": "B#Probe", "operation": "SetCount"},
                  {"target": "#Probe", "operation": "SetCount", "argument": 5}]}}],
   "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"peer": "..", "object": null}}]}]},
  {"name": "C", "components": [{"type": "Marker"}, {"type": "Probe"}]}
]})";

class SceneFileTest : public SceneFixture {};

// The text uses several forms of reference. "./B" and "B" start at the object that holds the
// field, ".." is its parent, "/C" starts at the top of the file, and "#Probe" alone means a
// component of the object itself. A part after # names the component type; without it, the field's
// own type decides.
TEST_F(SceneFileTest, EveryFieldKindArrivesInItsField) {
    WriteScene("Kinds", EVERY_KIND);
    Scene* scene = SceneManager::LoadScene("Kinds");
    ASSERT_NE(scene, nullptr) << LogText();
    Probe& a = *Find(*scene, "A").GetComponent<Probe>();
    Probe& b = *Find(*scene, "A/B").GetComponent<Probe>();
    Probe& c = *Find(*scene, "C").GetComponent<Probe>();

    EXPECT_TRUE(a.flag);
    EXPECT_EQ(a.count, -7);
    EXPECT_EQ(a.mode, Mode::Fast);
    EXPECT_EQ(a.small, 255);
    EXPECT_FLOAT_EQ(a.ratio, 0.5f);
    EXPECT_DOUBLE_EQ(a.precise, 0.125);
    EXPECT_EQ(a.label, "Halte \xe9\x9b\x85\xe5\x8a\xa0\xe8\xbe\xbe");
    EXPECT_EQ(a.v2, Vector2(1, 2));
    EXPECT_EQ(a.v3, Vector3(1, 2, 3));
    EXPECT_EQ(a.v4, Vector4(1, 2, 3, 4));
    // The file gives x, y, z, w; 0.7071068 is the sine and cosine of 45 degrees, half of the 90
    // degree turn.
    EXPECT_TRUE(Quat::Approximately(a.turn, Quat::Euler(0, 90, 0)));
    // Three numbers in the file leave alpha at 1.
    EXPECT_EQ(a.tint, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(a.object.Get(), &b.gameObject());
    // C's Probe is its second component, so "/C" must be resolved by type, not by position.
    EXPECT_EQ(a.peer.Get(), &c);
    EXPECT_EQ(a.numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(a.peers.size(), 3u);
    EXPECT_EQ(a.peers[0].Get(), &b);
    EXPECT_EQ(a.peers[1].Get(), &c);
    EXPECT_EQ(a.peers[2].Get(), nullptr);
    EXPECT_EQ(b.peer.Get(), &a);

    // A binding without an argument passes on the 9 it is invoked with; the one with a stored
    // argument calls SetCount with 5 regardless.
    a.onCount.Invoke(9);
    EXPECT_EQ(b.lastCount, 9);
    EXPECT_EQ(a.lastCount, 5);
    a.onFire.Invoke();
    EXPECT_EQ(c.fired, 1);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_FALSE(log_.Contains("error"));
}

TEST_F(SceneFileTest, ObjectAttributesPoseAndChildOrder) {
    // Must come before the load: the file names the layer, and the loader looks the name up to get
    // 9. Seat2 shows that a number works as well.
    Layers::SetName(9, "Passenger");
    WriteScene("Objects", R"({"objects": [
      {"name": "Bus", "tag": "Player", "layer": "Passenger", "static": true, "position": [1, 2, 3],
       "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "children": [{"name": "Seat2", "layer": 4}, {"name": "Seat1", "rotation": [0, 0, 0, 1]},
                    {"name": "Off", "active": false, "components": [{"type": "Probe"}]}]},
      {"name": "Quiet", "components": [{"type": "Probe", "enabled": false}]}
    ]})");
    Scene* scene = SceneManager::LoadScene("Objects");
    ASSERT_NE(scene, nullptr) << LogText();
    GameObject& bus = Find(*scene, "Bus");
    EXPECT_EQ(bus.tag(), "Player");
    EXPECT_EQ(bus.layer(), 9);
    EXPECT_TRUE(bus.isStatic());
    EXPECT_EQ(bus.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(Quat::Approximately(bus.transform().localRotation(), Quat::Euler(0, 90, 0)));
    EXPECT_EQ(bus.transform().localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(bus.transform().childCount(), 3);
    // Children keep the order of the file, not of their names.
    EXPECT_EQ(bus.transform().GetChild(0).gameObject().name(), "Seat2");
    EXPECT_EQ(bus.transform().GetChild(0).gameObject().layer(), 4);
    EXPECT_EQ(bus.transform().GetChild(1).gameObject().name(), "Seat1");
    EXPECT_EQ(bus.transform().GetChild(0).gameObject().scene(), scene);

    EXPECT_FALSE(Find(*scene, "Bus/Off").activeSelf());
    EXPECT_FALSE(Find(*scene, "Quiet").GetComponent<Probe>()->enabled());
    // The inactive object's component is not created; the disabled one is created, not enabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Quiet:create"}));
}

// A reference to a template points at the loaded master itself, not at a clone. Inside the
// template's file "/Bus" starts at the template's own root, so the door finds the Bus Probe there.
TEST_F(SceneFileTest, ReferencesIntoTemplatesAndInsideThem) {
    WriteTemplate("Bus", R"({"object": {"name": "Bus", "components": [{"type": "Probe", "fields": {"count": 40}}],
      "children": [{"name": "Door", "components": [{"type": "Probe", "fields": {"peer": "/Bus"}}]}]}})");
    WriteScene("Depot", R"({"objects": [{"name": "Depot", "components": [{"type": "Probe", "fields": {
      "object": {"template": "Bus"}, "peer": {"template": "Bus#Probe"}}}]}]})");
    Scene* scene = SceneManager::LoadScene("Depot");
    ASSERT_NE(scene, nullptr) << LogText();
    const Probe& depot = *Find(*scene, "Depot").GetComponent<Probe>();

    GameObject* bus = SceneManager::templates().Find("Bus");
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(depot.object.Get(), bus);
    EXPECT_EQ(depot.peer.Get(), bus->GetComponent<Probe>());
    EXPECT_EQ(depot.peer.Get()->count, 40);
    const Probe& door = *bus->transform().Find("Door")->gameObject().GetComponent<Probe>();
    EXPECT_EQ(door.peer.Get(), bus->GetComponent<Probe>());
    // A template is a master copy: kept out of the scene, its components never created.
    EXPECT_FALSE(bus->activeInHierarchy());
    EXPECT_TRUE(bus->activeSelf());
    EXPECT_NE(bus->scene(), scene);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Depot:create", "Depot:enable"}));
}

TEST_F(SceneFileTest, TemplatesReferringToEachOtherInACircleAreRefused) {
    WriteTemplate("Egg", R"({"object": {"components": [{"type": "Probe", "fields": {"object": {"template": "Hen"}}}]}})");
    WriteTemplate("Hen", R"({"object": {"components": [{"type": "Probe", "fields": {"object": {"template": "Egg"}}}]}})");
    // Counted before the refused load: neither half of the circle may leave objects behind.
    const std::size_t before = runtime_.registry().LiveCount();
    EXPECT_EQ(SceneManager::templates().Find("Egg"), nullptr);
    EXPECT_TRUE(log_.Contains("template 'Egg' refers to itself: Egg -> Hen -> Egg"));
    EXPECT_EQ(runtime_.registry().LiveCount(), before);
}

// A light: its root's Probe, a lamp whose Probe points back at the root and at the bulb.
constexpr const char* LIGHT = R"({"object": {"name": "Light", "tag": "Signal", "components": [
    {"type": "Probe", "fields": {"count": 10, "peer": "/Light/Lamp"}}],
  "children": [{"name": "Lamp", "components": [{"type": "Probe", "fields": {
                   "count": 3, "peer": "/Light", "object": "../Bulb"}}]},
               {"name": "Bulb", "components": [{"type": "Marker"}]}]}})";

// North changes its clone in three ways: its own name and pose, an added Marker and child, and
// "set" for fields inside the clone. The second object gives no name and so takes the template's,
// Light, which is how later paths find it.
TEST_F(SceneFileTest, AnObjectMadeFromATemplateIsAClonePlusItsOwnKeys) {
    WriteTemplate("Road/Light", LIGHT);
    WriteScene("Street", R"({"objects": [
      {"name": "North", "template": "Road/Light", "position": [1, 0, 2], "rotation": [0, 90, 0],
       "components": [{"type": "Marker"}],
       "children": [{"name": "Extra", "components": [{"type": "Probe", "fields": {"peer": "../Lamp"}}]}],
       "set": {"Lamp#Probe": {"count": 8, "object": "../Extra"}}},
      {"template": "Road/Light", "active": false},
      {"name": "Watcher", "components": [{"type": "Probe", "fields": {"peer": "/North/Lamp", "object": "/Light/Bulb"}}]}
    ]})");
    Scene* scene = SceneManager::LoadScene("Street");
    ASSERT_NE(scene, nullptr) << LogText();
    GameObject& north = Find(*scene, "North");
    GameObject& south = Find(*scene, "Light");
    EXPECT_EQ(north.tag(), "Signal");
    EXPECT_EQ(north.transform().localPosition(), Vector3(1, 0, 2));
    EXPECT_TRUE(Quat::Approximately(north.transform().localRotation(), Quat::Euler(0, 90, 0)));
    ASSERT_EQ(north.components().size(), 2u);
    EXPECT_NE(north.GetComponent<Marker>(), nullptr);
    ASSERT_EQ(north.transform().childCount(), 3);
    EXPECT_EQ(north.transform().GetChild(2).gameObject().name(), "Extra");

    const Probe& root = *north.GetComponent<Probe>();
    const Probe& lamp = *Find(*scene, "North/Lamp").GetComponent<Probe>();
    const Probe& otherLamp = *Find(*scene, "Light/Lamp").GetComponent<Probe>();
    EXPECT_EQ(root.count, 10);
    EXPECT_EQ(root.peer.Get(), &lamp);
    // Set for this place only; the rest of the clone, and the other place, keep the template's.
    EXPECT_EQ(lamp.count, 8);
    // "../Extra" in "set" starts at Lamp and reaches a child the template does not have, so "set"
    // can only be resolved once the scene's own children are in place.
    EXPECT_EQ(lamp.object.Get(), &Find(*scene, "North/Extra"));
    EXPECT_EQ(lamp.peer.Get(), &root);
    EXPECT_EQ(otherLamp.count, 3);
    EXPECT_EQ(otherLamp.object.Get(), &Find(*scene, "Light/Bulb"));
    // References inside the template were turned to this clone, not to the master or to North.
    EXPECT_EQ(otherLamp.peer.Get(), south.GetComponent<Probe>());
    // This is also why no Light entries appear in the journal below: components of an inactive
    // object are not created.
    EXPECT_FALSE(south.activeSelf());
    EXPECT_EQ(Find(*scene, "North/Extra").GetComponent<Probe>()->peer.Get(), &lamp);
    const Probe& watcher = *Find(*scene, "Watcher").GetComponent<Probe>();
    EXPECT_EQ(watcher.peer.Get(), &lamp);
    EXPECT_EQ(watcher.object.Get(), &Find(*scene, "Light/Bulb"));
    // The 8 set on North's lamp must not reach the shared master.
    EXPECT_EQ(SceneManager::templates().Find("Road/Light")->transform().Find("Lamp")->gameObject().GetComponent<Probe>()->count, 3);
    // The clone is built with the file: every component created before any is enabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"North:create", "Lamp:create", "Extra:create", "Watcher:create",
                                                   "North:enable", "Lamp:enable", "Extra:enable", "Watcher:enable"}));
}

// Each level may change what the level below gave. The lamp's count starts at 3 in Light; Junction
// makes it 5 for East, Town makes it 7 for West in the first junction, and Second, which sets
// nothing, keeps 3 for West. Paths in "set" go through nested clones, as "West/Lamp#Probe" does.
TEST_F(SceneFileTest, TemplatesMadeOfTemplatesAreTunedAtEveryLevel) {
    WriteTemplate("Road/Light", LIGHT);
    WriteTemplate("Road/Junction", R"({"object": {"name": "Junction", "children": [
      {"name": "East", "template": "Road/Light", "set": {"Lamp#Probe": {"count": 5}}},
      {"name": "West", "template": "Road/Light", "position": [-10, 0, 0]}]}})");
    WriteScene("Town", R"({"objects": [
      {"template": "Road/Junction", "set": {"West/Lamp#Probe": {"count": 7}, "East#Probe": {"label": "e"}}},
      {"name": "Second", "template": "Road/Junction"}]})");
    Scene* scene = SceneManager::LoadScene("Town");
    ASSERT_NE(scene, nullptr) << LogText();
    EXPECT_EQ(Find(*scene, "Junction/East/Lamp").GetComponent<Probe>()->count, 5);
    EXPECT_EQ(Find(*scene, "Junction/West/Lamp").GetComponent<Probe>()->count, 7);
    EXPECT_EQ(Find(*scene, "Junction/East").GetComponent<Probe>()->label, "e");
    EXPECT_EQ(Find(*scene, "Second/West/Lamp").GetComponent<Probe>()->count, 3);
    // The pose was given in Junction and survives the second cloning.
    EXPECT_EQ(Find(*scene, "Second/West").transform().localPosition(), Vector3(-10, 0, 0));
    EXPECT_EQ(Find(*scene, "Second/West/Lamp").GetComponent<Probe>()->peer.Get(),
              Find(*scene, "Second/West").GetComponent<Probe>());
}

// Only the innermost file has a fault of its own. The bad path is reported there, and each file
// above it then reports, at its own "template" key, that the one below could not be loaded:
// Dangling, Junction, Town.
TEST_F(SceneFileTest, AnErrorInsideAPlacedTemplateNamesTheTemplatesFile) {
    WriteTemplate("Road/Dangling", R"({"object": {"children": [
      {"name": "Lamp", "components": [{"type": "Probe", "fields": {"peer": "../Nowhere"}}]}]}})");
    WriteTemplate("Road/Junction", R"({"object": {"children": [{"template": "Road/Dangling"}]}})");
    WriteScene("Town", R"({"objects": [{"name": "J", "template": "Road/Junction"}]})");
    EXPECT_EQ(SceneManager::LoadScene("Town"), nullptr);
    EXPECT_TRUE(log_.Contains("Dangling.json: /object/children/0/components/0/fields/peer: no object at '../Nowhere'"))
        << LogText();
    EXPECT_TRUE(log_.Contains("Junction.json: /object/children/0/template: template 'Road/Dangling' could not be loaded"));
    EXPECT_TRUE(log_.Contains("Town.json: /objects/0/template: template 'Road/Junction' could not be loaded"));
}

}  // namespace
}  // namespace ak::test
