#pragma once

#include <string>

namespace ZephTest {

// The stand-in of the makers' server for one test: a test CA and certificates made with openssl, a
// Redis on a unix socket without persistence, and the Node program of server/ on loopback ports of
// the system's choosing, with its test control. Everything it starts it stops again.
class OnlineServer {
public:
    struct Options {
        int pingIntervalMs = 400;
        int pingTimeoutMs = 1000;
        int alivePeriod = 1;
        bool rogueCertificate = false;  // serve a certificate the test CA did not sign
        int floodPerSecond = 500;       // messages a second past which the server closes the socket
        bool tableService = false;      // also serve the table service, on a port of its own
    };
    static constexpr const char* kWireKey = "T3stWireKey!0123";

    OnlineServer();
    explicit OnlineServer(Options options);
    ~OnlineServer();
    OnlineServer(const OnlineServer&) = delete;
    OnlineServer& operator=(const OnlineServer&) = delete;

    bool ok() const { return port_ > 0; }
    std::string Url() const { return "https://localhost:" + std::to_string(port_); }
    const std::string& CaFile() const { return caFile_; }
    int port() const { return port_; }
    std::string TableUrl() const { return "https://localhost:" + std::to_string(tablePort_); }

    // Kills the server process at once (SIGKILL), Redis staying up; `Start` brings it back on the same port.
    void Kill();
    bool Start();
    // Sends a control command (a JSON object) and returns the JSON answer ("" when it failed).
    std::string Control(const std::string& json) const;
    // What the stand-in wrote to its log so far.
    std::string ServerLog() const;

    // Test certificates made with openssl in `dir`: the CA "testca.crt", "server.crt" and
    // "server.key" for localhost and 127.0.0.1 signed by it, and "rogue.crt"/"rogue.key" signed by
    // another CA.
    static bool MakeCertificates(const std::string& dir);
    static std::string MakeTempDir();

private:
    bool StartRedis();

    Options options_;
    std::string dir_;
    std::string caFile_;
    int redisPid_ = 0;
    int nodePid_ = 0;
    int port_ = 0;
    int adminPort_ = 0;
    int tablePort_ = 0;
};

}  // namespace ZephTest
