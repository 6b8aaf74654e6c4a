#pragma once
// An HTTP server on 127.0.0.1 at a free port, serving on its own thread for one test.
// Handlers run on the server's threads: share state with the test through Received() or atomics.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace ak {

class LocalHttpServer {
public:
    LocalHttpServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LocalHttpServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // A port that was free a moment ago: bound, read back and closed without listening, so a
    // connection to it is refused.
    static int UnusedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    httplib::Server& Server() { return server_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Headers of the last request, as the server saw them.
    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        received_.clear();
        for (const auto& [name, value] : request.headers) received_[name] = value;
        ++requests_;
    }
    std::map<std::string, std::string> Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    int Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // A handler that calls Hold() answers only after Release(); the destructor releases.
    void Hold() {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return open_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        open_ = true;
        released_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
    std::map<std::string, std::string> received_;
    int requests_ = 0;
};

}  // namespace ak
