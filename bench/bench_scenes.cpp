// Scene loading and cloning costs: a synchronous load of a scene file with 10,000 objects and
// 30,000 components (fields of several kinds, references by absolute and relative path, action
// list bindings) and its unloading (the frame that destroys them), and Instantiate of a
// 50-object template whose components point inside it, with its destruction. And the game's own
// scenes: the additive load of the driving core (Essential) and of the test city on top of it, as
// the lobby's drive loads them; the city against nlohmann-json parsing its file alone, the least
// any loader of that file does.
// Last line: figure: load-ms-10k=<x> city-load-ms=<y> core-load-ms=<c> city-vs-parse=<r>
//            unload-ms-10k=<u> instantiate-us-50=<i> destroy-us-50=<d>

#include <benchmark/benchmark.h>

#include "bench/support/BenchSupport.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ContentFolder.h"
#include "game/infra/GameTypes.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"

#include <nlohmann/json.hpp>

namespace ak {
namespace {

double g_loadMs = 0.0;
double g_unloadMs = 0.0;
double g_instantiateUs = 0.0;
double g_destroyUs = 0.0;
double g_coreMs = 0.0;
double g_cityMs = 0.0;
double g_parseMs = 0.0;

class Mover : public Component {
public:
    float speed = 0.0f;
    Vector3 direction{0.0f};
    Ref<Mover> next;
    static void Describe(TypeInfo<Mover>& t) {
        t.Field("speed", &Mover::speed).Field("direction", &Mover::direction).Field("next", &Mover::next);
    }
};

class Label : public Component {
public:
    std::string text;
    int id = 0;
    static void Describe(TypeInfo<Label>& t) { t.Field("text", &Label::text).Field("id", &Label::id); }
};

class Link : public Component {
public:
    std::vector<Ref<GameObject>> targets;
    ActionList<> onReach;
    static void Describe(TypeInfo<Link>& t) {
        t.Field("targets", &Link::targets).Field("onReach", &Link::onReach).Operation("Reach", &Link::Reach);
    }
    void Reach() {}
};

// Three components per object; `next` and `targets` are paths to other objects of the file.
std::string Object(const std::string& name, int id, const std::string& next, const std::string& target,
                   const std::string& children) {
    std::ostringstream o;
    o << R"({"name": ")" << name << R"(", "position": [)" << id << R"(, 0, 1], "components": [)"
      << R"({"type": "Mover", "fields": {"speed": 1.5, "direction": [0, 0, 1], "next": ")" << next << R"("}}, )"
      << R"({"type": "Label", "fields": {"text": "stop )" << id << R"(", "id": )" << id << "}}, "
      << R"({"type": "Link", "fields": {"targets": [")" << target << R"(", "."], )"
      << R"("onReach": [{"target": "#Link", "operation": "Reach"}]}}])";
    if (!children.empty()) o << R"(, "children": [)" << children << "]";
    o << "}";
    return o.str();
}

// Literal + std::string trips g++ 12's -Wrestrict at -O2; streams do not.
template <class... Parts>
std::string Text(const Parts&... parts) {
    std::ostringstream o;
    (o << ... << parts);
    return o.str();
}

std::string Child(int index, int siblings, const std::string& target, const std::string& children = "") {
    return Object(Text("O", index), index, Text("../O", (index + 1) % siblings), target, children);
}

// `groups` roots of ten objects each: a root and nine children, pointing at the next group.
std::string SceneText(int groups) {
    std::ostringstream text;
    text << R"({"objects": [)";
    for (int g = 0; g < groups; ++g) {
        const std::string other = Text("/G", (g + 1) % groups);
        std::string children;
        for (int i = 0; i < 9; ++i) {
            if (i) children += ", ";
            children += Child(i, 9, other);
        }
        text << (g ? ",\n" : "") << Object(Text("G", g), g, "./O0", other, children);
    }
    text << "]}";
    return text.str();
}

// 1 root, 7 children, 6 grandchildren each: 50 objects whose references stay inside the tree.
std::string TemplateText() {
    std::string children;
    for (int c = 0; c < 7; ++c) {
        std::string grand;
        for (int g = 0; g < 6; ++g) {
            if (g) grand += ", ";
            grand += Child(g, 6, "/Bus");
        }
        if (c) children += ", ";
        children += Child(c, 7, "/Bus", grand);
    }
    return Text(R"({"object": )", Object("Bus", 0, "./O0", "/Bus", children), "}");
}

class Content {
public:
    Content() {
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        std::ofstream(root / "scenes" / "Big.json") << SceneText(1000);
        std::ofstream(root / "templates" / "Bus.json") << TemplateText();
        TypeRegistry::Register<Mover>();
        TypeRegistry::Register<Label>();
        TypeRegistry::Register<Link>();
    }
    ~Content() { std::filesystem::remove_all(root); }
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("ak-bench-scenes-" + std::to_string(::getpid()));
};

using Clock = std::chrono::steady_clock;

void BM_LoadScene10k(benchmark::State& state) {
    const Content content;
    double ms = 0.0;
    double unloadMs = 0.0;
    long loads = 0;
    for (auto _ : state) {
        Runtime rt;
        SceneManager::SetContentRoot(content.root);
        const auto t0 = Clock::now();
        Scene* scene = SceneManager::LoadScene("Big");
        const auto t1 = Clock::now();
        ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        ++loads;
        if (!scene || rt.registry().LiveCount() < 40000) {
            state.SkipWithError("the scene did not load whole");
            return;
        }
        // Unloaded for another scene, as a level change does: the frame that destroys it all.
        rt.SetActiveScene(rt.CreateScene("Next"));
        const auto t2 = Clock::now();
        rt.UnloadScene(*scene);
        rt.Tick(0.02f);
        unloadMs += std::chrono::duration<double, std::milli>(Clock::now() - t2).count();
        if (rt.registry().LiveCount() >= 40000) state.SkipWithError("the scene did not unload");
    }
    g_loadMs = ms / static_cast<double>(loads);
    g_unloadMs = unloadMs / static_cast<double>(loads);
    state.counters["ms/load"] = g_loadMs;
    state.counters["ms/unload"] = g_unloadMs;
}
BENCHMARK(BM_LoadScene10k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Instantiate50(benchmark::State& state) {
    const Content content;
    Runtime rt;
    SceneManager::SetContentRoot(content.root);
    GameObject* bus = SceneManager::templates().Find("Bus");
    if (!bus) {
        state.SkipWithError("the template did not load");
        return;
    }
    double us = 0.0;
    double destroyUs = 0.0;
    long clones = 0;
    long destroyed = 0;
    std::vector<Ref<GameObject>> live;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        live.push_back(Instantiate(*bus));
        us += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        ++clones;
        if (live.size() < 200) continue;
        // Destroyed in batches, with the frame that carries it out, per clone.
        const auto t1 = Clock::now();
        for (const Ref<GameObject>& r : live) Destroy(r);
        rt.Tick(0.02f);
        destroyUs += std::chrono::duration<double, std::micro>(Clock::now() - t1).count();
        destroyed += static_cast<long>(live.size());
        live.clear();
    }
    g_instantiateUs = us / static_cast<double>(clones);
    g_destroyUs = destroyed ? destroyUs / static_cast<double>(destroyed) : 0.0;
    state.counters["us/clone"] = g_instantiateUs;
    state.counters["us/destroy"] = g_destroyUs;
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

// The game writes its save while the city comes up (the start point's trip start): into a
// folder of the benchmark's own.
class DataFolder {
public:
    DataFolder() {
        std::filesystem::create_directories(path);
        ::setenv("ANTARKOTA_DATA_DIR", path.c_str(), 1);
    }
    ~DataFolder() {
        SaveFile::CloseDefault();
        PlayerPrefs::Close();
        std::filesystem::remove_all(path);
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ak-bench-city-" + std::to_string(::getpid()));
};

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

void BM_CoreAndCity(benchmark::State& state) {
    const DataFolder data;
    const int quiet = Log::AddSink([](const LogLine&) {});
    double core = 0.0, city = 0.0;
    long loads = 0;
    for (auto _ : state) {
        Runtime rt;
        AudioToolkit sound(AudioLibrary::LoadDefault().value_or(AudioLibrary{}), std::make_unique<SilentAudioBackend>());
        RegisterGameTypes();
        const auto t0 = Clock::now();
        const bool coreIn = SceneManager::LoadScene("Essential", LoadSceneMode::Additive) != nullptr;
        core += MsSince(t0);
        const auto t1 = Clock::now();
        const bool cityIn = SceneManager::LoadScene("TestTown", LoadSceneMode::Additive) != nullptr;
        city += MsSince(t1);
        ++loads;
        if (!coreIn || !cityIn) {
            state.SkipWithError("the driving core or the test city did not load");
            break;
        }
    }
    Log::RemoveSink(quiet);
    g_coreMs = core / static_cast<double>(loads);
    g_cityMs = city / static_cast<double>(loads);
    state.counters["ms/core"] = g_coreMs;
    state.counters["ms/city"] = g_cityMs;
}
BENCHMARK(BM_CoreAndCity)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ParseCityFile(benchmark::State& state) {
    double ms = 0.0;
    long parses = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::ifstream in(ContentFolder::Path("scenes/TestTown.json"));
        const nlohmann::json city = nlohmann::json::parse(in);
        ms += MsSince(t0);
        ++parses;
        benchmark::DoNotOptimize(city.size());
    }
    g_parseMs = ms / static_cast<double>(parses);
    state.counters["ms/parse"] = g_parseMs;
}
BENCHMARK(BM_ParseCityFile)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace ak

int main(int argc, char** argv) {
    return ak::bench::Main(argc, argv, [] {
        return ak::bench::Format("load-ms-10k=%.1f city-load-ms=%.1f core-load-ms=%.1f city-vs-parse=%.1f unload-ms-10k=%.1f "
                                 "instantiate-us-50=%.1f destroy-us-50=%.1f",
                                 ak::g_loadMs, ak::g_cityMs, ak::g_coreMs, ak::g_cityMs / ak::g_parseMs, ak::g_unloadMs,
                                 ak::g_instantiateUs, ak::g_destroyUs);
    });
}
