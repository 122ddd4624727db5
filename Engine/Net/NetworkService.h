#pragma once

#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace Engine {

class DispatchChannel;
class World;

// The network thread of a World (a World service): one thread that does only I/O for every
// socket.io connection. It hands events to the main thread through the platform services' queue,
// which the frame drains in the Services phase; nothing of the game runs on the network thread.
class NetworkService {
public:
    explicit NetworkService(World& world);
    ~NetworkService();  // stops the thread; queued events are dropped
    NetworkService(const NetworkService&) = delete;
    NetworkService& operator=(const NetworkService&) = delete;

    // The I/O context the network thread runs; what is posted to it runs on that thread.
    boost::asio::io_context& io();
    // Any thread: runs `work` on the main thread at the next drain, in posting order.
    void PostToMain(std::function<void()> work);
    // Kept by connections so that they can tell when the service (and its thread) is gone.
    std::weak_ptr<bool> Alive() const { return alive_; }

private:
    struct Impl;
    std::unique_ptr<DispatchChannel> inbound_;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine
