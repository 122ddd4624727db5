/*
 * Checks an address, then performs one blocking libcurl transfer on a thread of its own. Get
 * refuses the address at once or starts Run, which gathers the body through Collect and fills in
 * the result fields. Those fields are plain members; `done_` is stored last and publishes them to
 * the thread that polls isDone.
 */
#include "Zeph/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace Zeph {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlParts {
    std::string scheme, host;
};

// With flags 0 libcurl rejects text that has no scheme, so "example.com" fails here. Both strings
// belong to libcurl and are copied into `out` before they are freed; one that was never fetched is
// still null, which curl_free accepts.
bool Parse(const std::string& url, UrlParts& out) {
    CURLU* h = curl_url();
    if (!h) return false;
    bool ok = curl_url_set(h, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    ok = ok && curl_url_get(h, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
         curl_url_get(h, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) out = {scheme, host};
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(h);
    return ok;
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 written as four numbers.
    unsigned a, b, c, d;
    char tail;
    return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a == 127 && b < 256 && c < 256 &&
           d < 256;
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    // Exactly kMaxBody bytes still fit: with 60000 held, 5536 more are taken and 5537 end the
    // transfer with a write error.
    if (body->size() + n > WebRequest::kMaxBody) return 0;  // aborts the transfer
    body->append(data, n);
    return n;
}

}  // namespace

bool WebRequest::IsAllowedUrl(const std::string& url, std::string* why) {
    UrlParts parts;
    std::string reason;
    if (!Parse(url, parts))
        reason = "not an address";
    else if (parts.scheme == "http" && !IsLoopback(parts.host))
        reason = "plain HTTP is only for loopback addresses";
    else if (parts.scheme != "https" && parts.scheme != "http")
        reason = "only HTTPS is allowed";
    if (why) *why = reason;
    return reason.empty();
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, double timeoutSeconds) {
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<WebRequest> request(new WebRequest());
    std::string why;
    if (!IsAllowedUrl(url, &why)) {
        request->error_ = why;
        request->done_ = true;
        return request;
    }
    UrlParts parts;
    Parse(url, parts);
    InitCurlOnce();
    // The worker gets a bare pointer; the object outlives it because the destructor joins the
    // thread. Dropping the last reference can therefore block until the transfer ends.
    request->worker_ = std::thread(&WebRequest::Run, request.get(), url, timeoutSeconds, IsLoopback(parts.host));
    return request;
}

WebRequest::~WebRequest() { Wait(); }

void WebRequest::Wait() {
    if (worker_.joinable()) worker_.join();
}

void WebRequest::Run(std::string url, double timeoutSeconds, bool loopback) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error_ = "cannot start the HTTP client";
        done_.store(true, std::memory_order_release);
        return;
    }
    const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Without this libcurl may use signals for its timeouts, which does not suit a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (loopback) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body_);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    status_ = status;
    // An HTTP error status is still CURLE_OK, so a 404 counts as connected. A body cut off by
    // Collect does not, even though its status may read 200.
    connected_ = code == CURLE_OK;
    if (code != CURLE_OK) error_ = curl_easy_strerror(code);
    curl_easy_cleanup(curl);
    done_.store(true, std::memory_order_release);
}

}  // namespace Zeph
