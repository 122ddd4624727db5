#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace Zeph {

// One HTTP GET on a worker thread, for a routine that waits across frames until it is done.
// Only HTTPS (with certificate checks) is allowed, and plain HTTP to a loopback address, which
// tests serve themselves. Redirects are not followed; the body is capped.
class WebRequest {
public:
    static constexpr size_t kMaxBody = 64 * 1024;

    // Starts the request; a refused address is done at once, with its reason as the error.
    static std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds = 10.0);
    // Whether `url` may be fetched; `why` says why not.
    static bool IsAllowedUrl(const std::string& url, std::string* why = nullptr);

    ~WebRequest();  // waits for the worker
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Blocks until done: for shutdown, and for tests that must not race the worker.
    void Wait();

    // Read these once done.
    bool connected() const { return connected_; }  // an answer arrived, whatever its status
    long status() const { return status_; }
    const std::string& body() const { return body_; }
    const std::string& error() const { return error_; }

private:
    WebRequest() = default;
    void Run(std::string url, double timeoutSeconds, bool loopback);

    std::thread worker_;
    std::atomic<bool> done_{false};
    bool connected_ = false;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

}  // namespace Zeph
