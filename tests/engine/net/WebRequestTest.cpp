/*
 * Runs real requests against a server on the loopback address and checks what a caller can see:
 * status, body, error text and when the request counts as done. The fixture registers one route
 * for each kind of answer, and a test starts a request, polls it with WaitDone and then reads the
 * results. Two routes work together with the server's shared state: one records the headers it was
 * sent, the other blocks until the server is released.
 */
#include "engine/net/WebRequest.h"

#include "tests/engine/net/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace ak {
namespace {

using namespace std::chrono_literals;

// Polls like the frame loop would; the bound only stops a broken request from hanging the test.
bool WaitDone(const WebRequest& request) {
    // 10000 sleeps of 2 ms give at least 20 seconds, far beyond the 300 ms timeout used below.
    for (int i = 0; i < 10000 && !request.IsDone(); ++i) std::this_thread::sleep_for(2ms);
    return request.IsDone();
}

constexpr char GZIP_BODY[] =
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x4b\xce\xcf\x2d\x28\x4a\x2d\x2e\x4e\x4d\x51\x48\xcc\x2b\x2e\x4f\x2d"
    "\x02\x00\x2e\xf3\x74\xfc\x11\x00\x00\x00";

class WebRequestTest : public testing::Test {
protected:
    void SetUp() override {
        auto& s = server.Server();
        s.Get("/ok", [](const auto&, auto& res) { res.set_content("万隆 list", "text/plain"); });
        s.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        s.Get("/broken", [](const auto&, auto& res) { res.status = 500; });
        s.Get("/moved", [](const auto&, auto& res) { res.set_redirect("/ok"); });
        s.Get("/gzip", [](const auto&, auto& res) {
            res.set_header("Content-Encoding", "gzip");
            // The length is passed explicitly because the bytes include zeros, at which a plain C
            // string would end; the -1 leaves out the literal's terminator.
            res.set_content(std::string(GZIP_BODY, sizeof GZIP_BODY - 1), "text/plain");
        });
        s.Get("/headers", [this](const auto& req, auto& res) {
            // Recorded before the answer is sent, so a test that has seen the request finish can
            // read the headers.
            server.Record(req);
            res.set_content("seen", "text/plain");
        });
        s.Get("/slow", [this](const auto&, auto& res) {
            // Blocks a server thread until Release() is called, by a test or by the server's
            // destructor.
            server.Hold();
            res.set_content("late", "text/plain");
        });
    }
    // Each test gets its own server, already listening when SetUp adds the routes. It outlives the
    // requests, which are locals of the test body.
    LocalHttpServer server;
};

struct AnswerCase {
    const char* path;
    long status;
    // Empty for success; for a failure status it is the status line, while the body stays readable
    // through Text().
    const char* error;
    const char* text;
};

TEST_F(WebRequestTest, AnswersGiveStatusTextAndErrorForFailureStatuses) {
    const AnswerCase cases[] = {
        {"/ok", 200, "", "万隆 list"},
        {"/missing", 404, "HTTP/1.1 404 Not Found", "no such page"},
        {"/broken", 500, "HTTP/1.1 500 Internal Server Error", ""},
        {"/moved", 200, "", "万隆 list"},
        {"/gzip", 200, "", "compressed answer"},
    };
    for (const AnswerCase& c : cases) {
        auto request = WebRequest::Get(server.Url(c.path));
        ASSERT_TRUE(WaitDone(*request)) << c.path;
        EXPECT_EQ(request->ResponseCode(), c.status) << c.path;
        EXPECT_EQ(request->Error(), c.error) << c.path;
        EXPECT_EQ(request->Text(), c.text) << c.path;
    }
}

TEST_F(WebRequestTest, SendsTheGivenHeadersAsGiven) {
    const WebRequest::Headers headers = {{"Accept", "*/*"},
                                         {"Accept-Encoding", "gzip, deflate"},
                                         {"Content-Type", "application/x-www-form-urlencoded"},
                                         {"User-Agent", "runscope/0.1"}};
    auto request = WebRequest::Get(server.Url("/headers"), headers);
    ASSERT_TRUE(WaitDone(*request));
    const auto received = server.Received();
    // Looks up just the headers that were passed in, so extra ones added on the way, such as Host,
    // do not fail the test.
    for (const auto& [name, value] : headers) {
        ASSERT_TRUE(received.contains(name)) << name;
        EXPECT_EQ(received.at(name), value) << name;
    }
}

TEST_F(WebRequestTest, OnlyWebAddressesAreAcceptedAndOthersFinishAtOnce) {
    // Url("") is the scheme, host and port; cutting the first two leaves the colon and port, such
    // as ":8080".
    const std::string port = server.Url("").substr(std::string("http://127.0.0.1").size());
    const std::string rejected[] = {"ftp://127.0.0.1" + port + "/headers", "file:///etc/passwd",
                                    "gopher://127.0.0.1" + port + "/headers", "127.0.0.1" + port + "/headers",
                                    "http://", ""};
    for (const std::string& url : rejected) {
        auto request = WebRequest::Get(url);
        // Checked without WaitDone: a rejected address must be finished when Get returns.
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_NE(request->Error().find("only http and https"), std::string::npos) << url << ": " << request->Error();
        EXPECT_EQ(request->ResponseCode(), 0) << url;
    }
    auto upperCase = WebRequest::Get("HTTP://127.0.0.1" + port + "/headers");
    ASSERT_TRUE(WaitDone(*upperCase));
    EXPECT_EQ(upperCase->Error(), "");
    // The one recorded request is the upper-case one, which shows that schemes match regardless of
    // case and that no rejected address reached the route.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(WebRequestTest, RefusedConnectionIsAnError) {
    const int closedPort = LocalHttpServer::UnusedPort();
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Text(), "");
}

TEST_F(WebRequestTest, StartsWithoutWaitingAndTimesOut) {
    // Nothing releases the handler during this test, so the timeout is the one way the request can
    // end.
    auto request = WebRequest::Get(server.Url("/slow"), {}, 300ms);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Text(), "");
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WebRequestTest, DroppingAnUnfinishedRequestAbandonsIt) {
    auto request = WebRequest::Get(server.Url("/slow"));
    EXPECT_FALSE(request->IsDone());
    // Destroys the request while its answer is still held back. Releasing the handler afterwards
    // makes the late answer arrive with no owner, and the next request must still work.
    request.reset();
    server.Release();
    auto next = WebRequest::Get(server.Url("/ok"));
    ASSERT_TRUE(WaitDone(*next));
    EXPECT_EQ(next->Text(), "万隆 list");
}

}  // namespace
}  // namespace ak
