#include "game/save/VarkoUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "packages/savefile/PlayerPrefs.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>

namespace ak {
namespace {

using namespace std::chrono_literals;

class VarkoUpdaterTest : public testing::Test {
protected:
    void SetUp() override {
        server.Server().Get("/list", [this](const auto& req, auto& res) {
            server.Record(req);
            res.set_content("[3,1,4] 万隆", "text/plain");
        });
        server.Server().Get("/fail", [this](const auto& req, auto& res) {
            server.Record(req);
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        server.Server().Get("/held", [this](const auto&, auto& res) {
            server.Hold();
            res.set_content("too late", "text/plain");
        });
    }

    VarkoUpdater& Place(const std::string& url) {
        Runtime::ConstructionScope scene;
        auto& updater = GameObject::Create("VarkoUpdater").AddComponent<VarkoUpdater>();
        updater.getList = url;
        return updater;
    }

    // Steps frames until the updater has written its one line; the bound only stops a hang.
    void StepUntilLogged() {
        for (int frame = 0; frame < 2500 && log.Lines().empty(); ++frame) {
            rt.Tick(0.02f);
            std::this_thread::sleep_for(2ms);
        }
        for (int frame = 0; frame < 5; ++frame) rt.Tick(0.02f);
    }

    TempDataFolder folder;
    LocalHttpServer server;
    Runtime rt;
    LogCapture log;
};

TEST_F(VarkoUpdaterTest, StoresAndLogsTheAnswerFetchedWithTheListHeaders) {
    Place(server.Url("/list"));
    StepUntilLogged();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[3,1,4] 万隆");
    EXPECT_EQ(PlayerPrefs::GetString("HokiList"), "[3,1,4] 万隆");
    const auto received = server.Received();
    const std::pair<const char*, const char*> expected[] = {{"Accept", "*/*"},
                                                            {"Accept-Encoding", "gzip, deflate"},
                                                            {"Content-Type", "application/x-www-form-urlencoded"},
                                                            {"User-Agent", "runscope/0.1"}};
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(received.contains(name)) << name;
        EXPECT_EQ(received.at(name), value) << name;
    }
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(VarkoUpdaterTest, FailuresLogTheErrorAndStoreNothing) {
    const struct {
        std::string url;
        std::string logPrefix;
    } cases[] = {
        {server.Url("/fail"), "Error HTTP/1.1 500 Internal Server Error"},
        {"http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/list", "Error Failed to connect"},
        {"ftp://player:hunter2@127.0.0.1/list", "Error Unsupported address 'ftp://***@127.0.0.1/list'"},
        {"player:hunter2@127.0.0.1/list?a=b@c", "Error Unsupported address '***@127.0.0.1/list?a=b@c'"},
        {"http://player:hunter2@127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/list",
         "Error Failed to connect"},
    };
    for (const auto& c : cases) {
        log.Clear();
        Place(c.url);
        StepUntilLogged();
        ASSERT_EQ(log.Lines().size(), 1u) << c.url;
        EXPECT_EQ(log.Lines()[0].text.rfind(c.logPrefix, 0), 0u) << log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].text.find("hunter2"), std::string::npos) << log.Lines()[0].text;
        EXPECT_FALSE(PlayerPrefs::HasKey("HokiList")) << c.url;
    }
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(VarkoUpdaterTest, DestroyedBeforeTheAnswerStoresNothing) {
    VarkoUpdater& updater = Place(server.Url("/held"));
    rt.Tick(0.02f);
    Destroy(updater.gameObject());
    rt.Tick(0.02f);
    server.Release();
    for (int frame = 0; frame < 20; ++frame) {
        rt.Tick(0.02f);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("HokiList"));
}

}  // namespace
}  // namespace ak
