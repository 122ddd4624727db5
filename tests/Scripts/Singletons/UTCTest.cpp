/*
 * Checks that the time source adopts the time in a good web answer and otherwise stays on the
 * device clock. A one-shot server on its own thread hands the fetch a canned response, and the
 * fixture points the static UTC::API_URL at it before UTC::Instance() is first called. The order
 * matters: set the URL, create the source, step to start the fetch, wait for the request, then
 * step again so the answer is taken in. The last test covers the lifetime of the instance across
 * scene loads.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Scripts/Singletons/UTC.h"
#include "tests/Engine/WorldFixture.h"

namespace {

using Zeph::DateTime;

// Serves one canned answer to one connection on 127.0.0.1, on a port of the system's choosing.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string response) : response_(std::move(response)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed struct leaves sin_port at 0, so bind picks a free port and getsockname reads
        // back which one it was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 1) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            // A fatal assertion cannot be used in a constructor, so the failure is recorded and
            // the thread is not started; the destructor checks joinable() for this case.
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
            return;
        }
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { ServeOne(); });
    }
    ~LocalHttpServer() {
        shutdown(fd_, SHUT_RDWR);  // unblocks accept when nobody came
        if (thread_.joinable()) thread_.join();
        close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/utc"; }
    const std::string& request() const { return request_; }

    // A port that nobody listens on.
    static int ClosedPort() {
        // The probe is destroyed on return, which closes its listening socket, so a connection to
        // that port is then refused.
        LocalHttpServer probe("");
        return probe.port_;
    }

private:
    void ServeOne() {
        const int client = accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        char buf[2048];
        // The request may arrive in pieces, so reading goes on until the blank line that ends the
        // headers; a GET sends no body after it.
        while (request_.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(client, buf, sizeof buf);
            if (n <= 0) break;
            request_.append(buf, static_cast<size_t>(n));
        }
        ssize_t sent = 0;
        // One write may accept just part of the data, so the rest is sent from the offset reached
        // so far.
        while (sent < static_cast<ssize_t>(response_.size())) {
            const ssize_t n = write(client, response_.data() + sent, response_.size() - static_cast<size_t>(sent));
            if (n <= 0) break;
            sent += n;
        }
        close(client);
    }

    std::string response_;
    std::string request_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

std::string Answer(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Ticks are 100 ns long and count from the start of year 1: 738155 days of 864000000000 ticks.
constexpr int64_t kNewYear2022 = 637765920000000000;  // 2022-01-01 00:00:00

class UTCTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // API_URL is static and outlives the test, so its value is kept here and put back in
        // TearDown.
        savedUrl_ = UTC::API_URL;
    }
    void TearDown() override {
        UTC::API_URL = savedUrl_;
        WorldFixture::TearDown();
    }
    // Creates the time source after the application has run a while, lets its fetch finish and
    // one more second pass.
    UTC* FetchThenWaitASecond(const std::string& url) {
        UTC::API_URL = url;
        // These five seconds pass before the source exists. A clock that counted from the start of
        // the run would be that much ahead, and the 00:00:01 expected after a good answer would
        // fail.
        RunSeconds(5);
        UTC* utc = UTC::Instance();
        Step();  // Start: the fetch begins
        // Without a request there is nothing to wait for, hence the null check.
        if (utc->request()) utc->request()->Wait();
        Step();  // the routine sees the answer
        RunSeconds(1);
        return utc;
    }
    // Device time: what the device clock said at creation, plus the second that passed.
    static bool NearDeviceTime(DateTime now) {
        // Dividing by 1e7 turns ticks into seconds. The 30 second margin absorbs slow runs, while
        // a wrongly accepted 2022 answer would be off by far more.
        const double off = static_cast<double>(now.Ticks() - DateTime::UtcNow().AddSeconds(1).Ticks()) / 1e7;
        return off > -30 && off < 30;
    }

    std::string savedUrl_;
};

TEST_F(UTCTest, AGoodAnswerReplacesTheDeviceClock) {
    // The number may be followed by a newline, surrounded by spaces or carry a plus sign.
    const std::string bodies[] = {std::to_string(kNewYear2022), std::to_string(kNewYear2022) + "\n",
                                  "  +" + std::to_string(kNewYear2022) + " "};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        // The instance survives scene loads, so a fresh world is needed for the next body to be
        // fetched by a new source.
        RestartWorld();
        LocalHttpServer server(Answer("200 OK", body));
        UTC* utc = FetchThenWaitASecond(server.Url());
        // rfind with position 0 can match just at the start, so this tests the request line as a
        // prefix.
        EXPECT_EQ(server.request().rfind("GET /utc HTTP/1.1\r\n", 0), 0u) << server.request();
        EXPECT_TRUE(utc->usingServerTime());
        EXPECT_EQ(utc->Now().ToString(), "2022-01-01 00:00:01");
    }
}

TEST_F(UTCTest, AnythingElseKeepsTheDeviceClock) {
    struct Case {
        const char* name;
        std::string response;
    };
    // The first case carries a valid number, so the status alone must reject it. The two dates lie
    // just outside the accepted years, and the 23-digit number does not fit in 64 bits.
    const Case cases[] = {
        {"error status with a number", Answer("500 Internal Server Error", std::to_string(kNewYear2022))},
        {"error page", Answer("404 Not Found", "<html><body>Not Found</body></html>")},
        {"garbage", Answer("200 OK", "the time is now")},
        {"empty", Answer("200 OK", "")},
        {"before 2000", Answer("200 OK", std::to_string(DateTime::FromDate(1999, 12, 31).Ticks()))},
        {"after 2200", Answer("200 OK", std::to_string(DateTime::FromDate(2201, 1, 1).Ticks()))},
        {"too large", Answer("200 OK", "99999999999999999999999")},
        {"not HTTP", "hello\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWorld();
        LocalHttpServer server(c.response);
        UTC* utc = FetchThenWaitASecond(server.Url());
        EXPECT_FALSE(utc->usingServerTime());
        EXPECT_TRUE(NearDeviceTime(utc->Now())) << utc->Now().ToString();
    }
}

TEST_F(UTCTest, NoServerOrAForbiddenAddressKeepsTheDeviceClock) {
    // In order: a loopback port that refuses the connection, plain http to a host that is not
    // local, and a scheme other than http or https.
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/utc",
        "http://example.com/utc",
        "ftp://127.0.0.1/utc",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        RestartWorld();
        UTC* utc = FetchThenWaitASecond(url);
        EXPECT_FALSE(utc->usingServerTime());
        EXPECT_TRUE(NearDeviceTime(utc->Now())) << utc->Now().ToString();
    }
    // The host has to match as a whole: this one merely begins with 127.0.0.1. Plain http passes
    // for local hosts, https for a remote one as well.
    EXPECT_FALSE(Zeph::WebRequest::IsAllowedUrl("http://127.0.0.1.example.com/utc"));
    EXPECT_TRUE(Zeph::WebRequest::IsAllowedUrl("http://localhost:8080/utc"));
    EXPECT_TRUE(Zeph::WebRequest::IsAllowedUrl("http://[::1]/utc"));
    EXPECT_TRUE(Zeph::WebRequest::IsAllowedUrl("https://time.example.com/utc"));
}

TEST_F(UTCTest, OneInstanceServesTheRunAcrossSceneLoads) {
    UTC::API_URL = "ftp://nowhere/utc";  // refused at once: no network
    UTC* utc = UTC::Instance();
    EXPECT_EQ(UTC::Instance(), utc);
    EXPECT_EQ(utc->gameObject()->name(), "UTC");
    // The new scene holds no objects, so a time source found after loading it must be the one
    // carried over.
    WriteScene("Other", R"({"scene": "Other", "objects": []})");
    Engine::SceneManager::LoadScene("Other");
    Step(2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Other");
    EXPECT_EQ(UTC::Instance(), utc);

    // A second time source placed later removes itself.
    auto* second = Engine::GameObject::Create("UTC")->AddComponent<UTC>();
    // The steps give the duplicate time to remove itself; the first instance must stay both
    // registered and findable.
    Step(2);
    EXPECT_EQ(UTC::Instance(), utc);
    EXPECT_NE(Engine::GameObject::FindObjectOfType<UTC>(), nullptr);
    (void)second;
}

}  // namespace
