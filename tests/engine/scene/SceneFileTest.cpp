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
    EXPECT_TRUE(Quat::Approximately(a.turn, Quat::Euler(0, 90, 0)));
    EXPECT_EQ(a.tint, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(a.object.Get(), &b.gameObject());
    EXPECT_EQ(a.peer.Get(), &c);
    EXPECT_EQ(a.numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(a.peers.size(), 3u);
    EXPECT_EQ(a.peers[0].Get(), &b);
    EXPECT_EQ(a.peers[1].Get(), &c);
    EXPECT_EQ(a.peers[2].Get(), nullptr);
    EXPECT_EQ(b.peer.Get(), &a);

    a.onCount.Invoke(9);
    EXPECT_EQ(b.lastCount, 9);
    EXPECT_EQ(a.lastCount, 5);
    a.onFire.Invoke();
    EXPECT_EQ(c.fired, 1);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_FALSE(log_.Contains("error"));
}

TEST_F(SceneFileTest, ObjectAttributesPoseAndChildOrder) {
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
    EXPECT_EQ(bus.transform().GetChild(0).gameObject().name(), "Seat2");
    EXPECT_EQ(bus.transform().GetChild(0).gameObject().layer(), 4);
    EXPECT_EQ(bus.transform().GetChild(1).gameObject().name(), "Seat1");
    EXPECT_EQ(bus.transform().GetChild(0).gameObject().scene(), scene);

    EXPECT_FALSE(Find(*scene, "Bus/Off").activeSelf());
    EXPECT_FALSE(Find(*scene, "Quiet").GetComponent<Probe>()->enabled());
    // The inactive object's component is not created; the disabled one is created, not enabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Quiet:create"}));
}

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
    const std::size_t before = runtime_.registry().LiveCount();
    EXPECT_EQ(SceneManager::templates().Find("Egg"), nullptr);
    EXPECT_TRUE(log_.Contains("template 'Egg' refers to itself: Egg -> Hen -> Egg"));
    EXPECT_EQ(runtime_.registry().LiveCount(), before);
}

}  // namespace
}  // namespace ak::test
