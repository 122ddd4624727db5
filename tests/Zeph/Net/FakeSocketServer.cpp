/*
 * Runs a TLS WebSocket server whose coroutines share one io_context on one thread. The constructor
 * prepares certificates and a listening port, Accept starts a Serve for each client, and Serve
 * plays the script until the client leaves. The connection count is atomic because the test's
 * thread reads it while the server's thread raises it; the port and CA path are set before that
 * thread starts.
 */
#include "tests/Zeph/Net/FakeSocketServer.h"

#include <filesystem>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "tests/Zeph/Net/OnlineServer.h"

namespace ZephTest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ws = boost::beast::websocket;
using tcp = asio::ip::tcp;

// The acceptor is built on io, so io has to be declared before it; members are destroyed in
// reverse order.
struct FakeSocketServer::Impl {
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    tcp::acceptor acceptor{io};
};

namespace {

// The script is taken by value so that each coroutine owns a copy for as long as it runs, even
// after Accept has moved on to the next client.
asio::awaitable<void> Serve(tcp::socket socket, asio::ssl::context& tls, FakeSocketServer::Script script) {
    try {
        ws::stream<beast::ssl_stream<beast::tcp_stream>> stream(std::move(socket), tls);
        // The layers open from the inside out: TLS first, then the WebSocket upgrade, and only
        // then the script's first frame.
        co_await stream.next_layer().async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
        co_await stream.async_accept(asio::use_awaitable);
        stream.text(true);
        stream.auto_fragment(false);  // one frame per message, as the stand-in's WebSocket library sends
        co_await stream.async_write(asio::buffer(script.open), asio::use_awaitable);
        beast::flat_buffer buffer;
        // The loop also keeps a silent script's connection open. It ends when a read or write
        // throws, which the catch below absorbs.
        for (;;) {
            co_await stream.async_read(buffer, asio::use_awaitable);
            const std::string frame = beast::buffers_to_string(buffer.data());
            // Without this the next read would append to the old bytes, and a later "40" would no
            // longer compare equal.
            buffer.consume(buffer.size());
            if (frame != "40" || !script.connect) continue;
            co_await stream.async_write(asio::buffer(std::string("40{\"sid\":\"fake\"}")), asio::use_awaitable);
            if (script.oversizedBytes > 0) {
                // The two prefix characters count towards the size: 20000 gives "42" and 19998
                // x's. A size above zero must therefore be at least 2.
                std::string big = "42" + std::string(script.oversizedBytes - 2, 'x');
                co_await stream.async_write(asio::buffer(big), asio::use_awaitable);
            }
        }
    } catch (const std::exception&) {
        // The client went away; that is what these scripts lead to.
    }
}

asio::awaitable<void> Accept(tcp::acceptor& acceptor, asio::ssl::context& tls, FakeSocketServer::Script script,
                             std::atomic<int>& connections) {
    for (;;) {
        tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
        // Counted before the TLS handshake, so a client that gives up early counts as well.
        ++connections;
        asio::co_spawn(acceptor.get_executor(), Serve(std::move(socket), tls, script), asio::detached);
    }
}

}  // namespace

std::string FakeSocketServer::OpenPacket(const std::string& sid, const std::string& pingInterval,
                                         const std::string& pingTimeout, const std::string& maxPayload) {
    // The values go in as raw JSON text, so a text field has to bring its own quotes.
    const std::vector<std::pair<const char*, std::string>> fields = {
        {"sid", sid}, {"upgrades", "[]"}, {"pingInterval", pingInterval}, {"pingTimeout", pingTimeout}, {"maxPayload", maxPayload}};
    std::string out = "0{";
    for (auto& [name, value] : fields) {
        if (value.empty()) continue;
        // A length above 2 means a field already follows the opening "0{". With sid left out,
        // "upgrades" comes first and gets no comma.
        out += (out.size() > 2 ? "," : "") + std::string("\"") + name + "\":" + value;
    }
    return out + "}";
}

FakeSocketServer::FakeSocketServer(Script script) : script_(std::move(script)), impl_(std::make_unique<Impl>()) {
    dir_ = OnlineServer::MakeTempDir();
    // This and the later early return leave port_ at 0 and start no thread; ok() then reports
    // false.
    if (dir_.empty() || !OnlineServer::MakeCertificates(dir_)) return;
    caFile_ = dir_ + "/testca.crt";
    beast::error_code ec;
    impl_->tls.use_certificate_chain_file(dir_ + "/server.crt", ec);
    if (!ec) impl_->tls.use_private_key_file(dir_ + "/server.key", asio::ssl::context::pem, ec);
    // Port 0 lets the system pick a free one, which is read back after listening. Each step runs
    // only if ec is still clear, so the first error is kept.
    const tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
    if (!ec) impl_->acceptor.open(loopback.protocol(), ec);
    if (!ec) impl_->acceptor.bind(loopback, ec);
    if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return;
    port_ = impl_->acceptor.local_endpoint().port();
    // Spawned before the thread starts, because run() returns at once when the context has no
    // work.
    asio::co_spawn(impl_->io, Accept(impl_->acceptor, impl_->tls, script_, connections_), asio::detached);
    thread_ = std::thread([this] { impl_->io.run(); });
}

FakeSocketServer::~FakeSocketServer() {
    // The order matters: stop makes run() return, join waits for the thread, and only then may
    // Impl go, as the coroutines use its members. After a failed start there is no thread to join.
    impl_->io.stop();
    if (thread_.joinable()) thread_.join();
    impl_.reset();  // the connections' coroutines end with their sockets here
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

}  // namespace ZephTest
