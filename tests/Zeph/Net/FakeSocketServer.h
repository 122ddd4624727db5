#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace ZephTest {

// A small WebSocket server on 127.0.0.1 (TLS with the test CA) that plays a faulty Engine.IO server:
// it sends the open packet it is given, answers the namespace connect when told to, and then sends
// one oversized frame or stays silent. It runs on a thread of its own; every connection counts.
class FakeSocketServer {
public:
    struct Script {
        std::string open;           // the first frame, e.g. 0{"sid":...}
        bool connect = false;       // answer "40" with the namespace's connect
        size_t oversizedBytes = 0;  // then send a text frame of this size
    };

    explicit FakeSocketServer(Script script);
    ~FakeSocketServer();
    FakeSocketServer(const FakeSocketServer&) = delete;
    FakeSocketServer& operator=(const FakeSocketServer&) = delete;

    bool ok() const { return port_ > 0; }
    std::string Url() const { return "https://localhost:" + std::to_string(port_); }
    const std::string& CaFile() const { return caFile_; }
    int connections() const { return connections_; }

    // A well-formed open packet with these fields replaced (their JSON text), or left out when "".
    static std::string OpenPacket(const std::string& sid = "\"fake\"", const std::string& pingInterval = "400",
                                  const std::string& pingTimeout = "400", const std::string& maxPayload = "1000000");

private:
    struct Impl;
    Script script_;
    std::string dir_;
    std::string caFile_;
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::unique_ptr<Impl> impl_;
    std::thread thread_;
};

}  // namespace ZephTest
