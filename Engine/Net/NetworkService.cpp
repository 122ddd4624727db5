/*
 * Runs one io_context on a thread of its own and passes work back through a DispatchChannel. The
 * thread starts in the constructor and is joined in the destructor.
 */
#include "Engine/Net/NetworkService.h"

#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include "Engine/Services/MainThreadDispatcher.h"
#include "Engine/World.h"

namespace Engine {

struct NetworkService::Impl {
    boost::asio::io_context io{1};
    // Without this guard, run() would return as soon as no work was left, ending the thread.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard{io.get_executor()};
    std::thread thread;
};

NetworkService::NetworkService(World& world)
    : inbound_(std::make_unique<DispatchChannel>(world.Service<MainThreadDispatcher>())), impl_(std::make_unique<Impl>()) {
    impl_->thread = std::thread([io = &impl_->io] {
        for (;;) {
            try {
                io->run();
                // Reached once the context is stopped; after an exception the loop calls run()
                // again.
                return;
            } catch (...) {
                // A handler that throws must not end the thread; the connection it served reports the failure.
            }
        }
    });
}

NetworkService::~NetworkService() {
    // First, so that weak pointers from Alive() expire before the thread stops.
    alive_.reset();
    impl_->guard.reset();
    impl_->io.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

boost::asio::io_context& NetworkService::io() { return impl_->io; }

void NetworkService::PostToMain(std::function<void()> work) { inbound_->Post(std::move(work)); }

}  // namespace Engine
