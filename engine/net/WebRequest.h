#pragma once
// An HTTP GET as an asynchronous operation: `auto request = WebRequest::Get(url, headers);` then
// `co_await request;` in a routine. The transfer runs on its own worker thread, so the frame loop
// never waits for the network; results are plain fields read on the main thread once IsDone().
// Only http and https addresses are accepted. See docs/net.md.

#include "engine/core/AsyncOperation.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ak {

class WebRequest : public AsyncOperation {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{30000};

    // Starts the request at once. `timeout` bounds the whole transfer, connection included.
    // An address that is not http(s) gives a request that is already done, with an error.
    // `url` with its user and password, if any, replaced by "***", for messages and logs.
    static std::string RedactedAddress(std::string_view url);

    static std::shared_ptr<WebRequest> Get(std::string url, Headers headers = {},
                                           std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);

    // An unfinished transfer is abandoned; the worker stops promptly.
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const override { return done_.load(std::memory_order_acquire); }

    // The results read as empty until IsDone().
    // Empty on success; otherwise the transfer's failure ("Failed to connect to ...", "Operation
    // timed out ...") or, for an HTTP 4xx/5xx answer, its status line ("HTTP/1.1 500 Internal
    // Server Error").
    const std::string& Error() const { return IsDone() ? error_ : Empty(); }
    bool HasError() const { return !Error().empty(); }
    // The final HTTP status after redirects; 0 when no answer came.
    long ResponseCode() const { return IsDone() ? status_ : 0; }
    // The answer's body, decoded if the server compressed it; kept for error answers too.
    const std::string& Text() const { return IsDone() ? text_ : Empty(); }
    const std::string& Url() const { return url_; }

private:
    struct Token {};

public:
    WebRequest(Token, std::string url, Headers headers, std::chrono::milliseconds timeout);

private:
    static const std::string& Empty();
    void Run();
    void Finish(std::string error);

    const std::string url_;
    const Headers headers_;
    const std::chrono::milliseconds timeout_;

    std::string error_;
    std::string text_;
    long status_ = 0;
    std::atomic<bool> done_{false};

    // Guards the worker's transfer handle, so the destructor can wake it to cancel.
    std::mutex wakeMutex_;
    void* multi_ = nullptr;
    bool cancelled_ = false;
    std::thread worker_;
};

}  // namespace ak
