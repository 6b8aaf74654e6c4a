/*
 * Runs one HTTP GET per object on a worker thread, through libcurl's multi interface because its
 * wait can be woken from another thread. The constructor checks the address and starts Run, which
 * fills text_ and status_ and ends in Finish. The release store to done_ there publishes the
 * results to a reader that has seen IsDone(). The destructor uses multi_ and cancelled_, both
 * under wakeMutex_, to stop the loop before it joins.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace ak {
namespace {

bool IsWebAddress(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    // Something must follow the "://", so a bare scheme is refused before a thread is started.
    return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

void InitialiseCurlOnce() {
    // curl_global_init is not thread-safe; the first Get runs on the main thread before any worker.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    // libcurl takes a return value other than the full byte count as a failed write and aborts the
    // transfer.
    return size * count;
}

// Keeps the last status line: after redirects that is the final answer's.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* target) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
        *static_cast<std::string*>(target) = std::string(line);
    }
    return size * count;
}

// Owns the header list until Run returns: libcurl keeps the pointer, not a copy, so the list must
// outlive the transfer.
struct CurlSlist {
    curl_slist* list = nullptr;
    ~CurlSlist() { curl_slist_free_all(list); }
};

}  // namespace

std::string WebRequest::RedactedAddress(std::string_view url) {
    const auto scheme = url.find("://");
    const std::size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    // The host part ends at the first of these, so an '@' in a path or query is not taken for the
    // end of a password.
    const std::size_t end = std::min(url.find_first_of("/?#", start), url.size());
    // The last '@' counts, as a password may hold one too. The index is relative to start:
    // "u:p@host/x" has start 0 and at 3, giving "***@host/x".
    const auto at = url.substr(start, end - start).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, start)) + "***" + std::string(url.substr(start + at));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Headers headers, std::chrono::milliseconds timeout) {
    InitialiseCurlOnce();
    // make_shared needs a public constructor; the private Token keeps other code from calling it
    // directly.
    return std::make_shared<WebRequest>(Token{}, std::move(url), std::move(headers), timeout);
}

WebRequest::WebRequest(Token, std::string url, Headers headers, std::chrono::milliseconds timeout)
    : url_(std::move(url)), headers_(std::move(headers)), timeout_(timeout) {
    if (!IsWebAddress(url_)) {
        Finish("Unsupported address '" + RedactedAddress(url_) + "': only http and https are accepted");
        return;
    }
    // Comes last, since Run uses the members through this pointer as soon as the thread starts.
    worker_ = std::thread(&WebRequest::Run, this);
}

WebRequest::~WebRequest() {
    {
        // Run clears multi_ under this lock before it frees the handle, so the wakeup cannot hit a
        // freed one. If multi_ is not set yet, the loop finds cancelled_ at its first check.
        std::lock_guard lock(wakeMutex_);
        cancelled_ = true;
        if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    // Run works on this object's members, so they must not be destroyed before it returns.
    if (worker_.joinable()) worker_.join();
}

const std::string& WebRequest::Empty() {
    static const std::string empty;
    return empty;
}

// Call it once text_ and status_ are final: after the store, the main thread may read them without
// a lock.
void WebRequest::Finish(std::string error) {
    error_ = std::move(error);
    done_.store(true, std::memory_order_release);
}

void WebRequest::Run() {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        curl_multi_cleanup(multi);
        curl_easy_cleanup(easy);
        Finish("Could not start a web request: out of memory");
        return;
    }
    CurlSlist headerList;
    for (const auto& [name, value] : headers_) {
        headerList.list = curl_slist_append(headerList.list, (name + ": " + value).c_str());
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList.list);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Decodes what the server compressed; a caller's own Accept-Encoding header is still sent as is.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    // Signals would reach the game's thread, not this one.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &text_);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &KeepStatusLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &statusLine);
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard lock(wakeMutex_);
        multi_ = multi;
    }

    CURLcode result = CURLE_OK;
    bool cancelled = false;
    for (;;) {
        {
            std::lock_guard lock(wakeMutex_);
            if ((cancelled = cancelled_)) break;
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            // Whether the transfer worked is reported only here; curl_multi_perform's own result
            // covers just the multi handle.
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) result = message->data.result;
            }
            break;
        }
        // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup sent
        // just before this call still makes it return at once.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    {
        std::lock_guard lock(wakeMutex_);
        multi_ = nullptr;
    }
    // The status lives in the easy handle, so read it before the cleanup.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status_);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);

    if (cancelled) {
        Finish("Cancelled");
    } else if (result != CURLE_OK) {
        // A transfer that broke midway may have left a status and part of a body; neither is
        // reported as an answer.
        status_ = 0;
        text_.clear();
        Finish(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
    } else if (status_ >= 400) {
        // To libcurl a 404 is a completed transfer, so it becomes an error here, with text_ kept.
        Finish(statusLine.empty() ? "HTTP " + std::to_string(status_) : statusLine);
    } else {
        Finish({});
    }
}

}  // namespace ak
