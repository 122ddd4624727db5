/*
 * Runs one secure WebSocket connection as a chain of asynchronous steps: Resolve, Connect,
 * Handshake, Upgrade, then a Read loop that passes each text message to OnFrame. The server's open
 * packet is answered with a namespace connect, and only the server's reply to that makes the
 * session connected. Outgoing frames queue in an outbox that is written one at a time. Two timers
 * guard the session, one for the attempt or the close and one for the heartbeat, and every way out
 * leads through End, which reports once. The state has no locks, so it must be touched only from
 * handlers on the network thread.
 */
#include "Engine/Net/SocketIOSession.h"

#include <chrono>
#include <cstdio>
#include <deque>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "Engine/Net/NetworkService.h"
#include "Engine/Net/SocketIOCodec.h"

namespace Engine {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ws = boost::beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// Bytes taken per read; a larger message is read in pieces, its size checked at the first.
constexpr size_t kReadChunk = 64 * 1024;

// Fractions of a millisecond are cut off: 1.5 s gives 1500 ms, 0.0005 s gives 0.
std::chrono::milliseconds Millis(double seconds) {
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0));
}

// Each pending operation captures a shared_ptr to the session, so it lives until its last handler
// has run, even when its owner has let go of it.
class TlsSession final : public SocketIOSession, public std::enable_shared_from_this<TlsSession> {
public:
    TlsSession(NetworkService& service, SocketIOEndpoint endpoint, SocketIOSessionOptions options, Sink sink)
        : io_(service.io()),
          endpoint_(std::move(endpoint)),
          options_(std::move(options)),
          sink_(std::move(sink)),
          ssl_(asio::ssl::context::tls_client),
          resolver_(io_),
          deadline_(io_),
          heartbeat_(io_) {}

    // Kept apart from the constructor because shared_from_this works only once a shared_ptr owns
    // the object.
    void Begin() {
        asio::post(io_, [self = shared_from_this()] { self->Resolve(); });
    }

    void Send(std::string frame) override {
        asio::post(io_, [self = shared_from_this(), frame = std::move(frame)]() mutable {
            // Checked on the network thread, not in the caller's, because the connection may end
            // between the post and this moment.
            if (!self->connected_ || self->ended_) return;
            if (self->maxPayload_ > 0 && frame.size() > self->maxPayload_) {
                self->Report(SocketIOEvent::Kind::Error, "outgoing frame over the server's size limit, not sent");
                return;
            }
            self->Write(std::move(frame));
        });
    }

    void Close() override {
        asio::post(io_, [self = shared_from_this()] { self->CloseNow(); });
    }

private:
    using Stream = ws::stream<beast::ssl_stream<beast::tcp_stream>>;

    // Calls the sink directly, so the sink runs inside whichever handler is reporting and must not
    // block it.
    void Report(SocketIOEvent::Kind kind, std::string text, nlohmann::ordered_json data = {}, int64_t ackId = -1) {
        SocketIOEvent e;
        e.kind = kind;
        e.text = std::move(text);
        e.data = std::move(data);
        e.ackId = ackId;
        sink_(std::move(e));
    }

    // The one end of a session: Failed before the namespace connected, Disconnected after.
    void End(const std::string& why) {
        if (ended_) return;
        // Set first: the cancelled timers, resolver and socket operations still complete with an
        // error, and their handlers must not end the session again.
        ended_ = true;
        deadline_.cancel();
        heartbeat_.cancel();
        resolver_.cancel();
        // Still null when the session ends before Resolve has made the stream. Closing the socket
        // makes a pending read or write complete, which releases the handler's hold on the
        // session.
        if (stream_) {
            beast::error_code ignored;
            beast::get_lowest_layer(*stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
            beast::get_lowest_layer(*stream_).socket().close(ignored);
        }
        // Reads connected_ before it is cleared below, since it selects the kind of ending.
        Report(connected_ ? SocketIOEvent::Kind::Disconnected : SocketIOEvent::Kind::Failed, why);
        connected_ = false;
    }

    void CloseNow() {
        if (ended_) return;
        // Before the namespace connects there is nothing to take leave of, so the attempt is
        // simply cut off.
        if (!connected_ || !stream_) {
            End("closed by the client");
            return;
        }
        // Leave the namespace, then close the WebSocket; the close handshake has a deadline too.
        closing_ = true;
        // Goes through the outbox, behind the frames already queued; WriteNext starts the
        // WebSocket close once this one is written. The session ends after one second if that does
        // not complete.
        Write(SocketIOCodec::EncodeDisconnect());
        ArmDeadline(1.0, "close timed out");
    }

    // Setting a new expiry cancels the wait before it, whose handler then gets an error and does
    // nothing. The attempt and the close can therefore share one timer. `why` is kept as a bare
    // pointer, so it must be a string literal or live as long.
    void ArmDeadline(double seconds, const char* why) {
        deadline_.expires_after(Millis(seconds));
        deadline_.async_wait([self = shared_from_this(), why](beast::error_code ec) {
            if (!ec) self->End(why);
        });
    }

    void Resolve() {
        if (ended_) return;
        // Armed once for the whole attempt, from the name lookup to the namespace connect; only
        // K::Connect or End cancels it.
        ArmDeadline(options_.connectTimeoutSeconds, "connection attempt timed out");
        // The certificate settings must be in place before the stream is made, because an SSL
        // stream takes its settings from the context when it is created.
        ssl_.set_verify_mode(asio::ssl::verify_peer);
        beast::error_code ec;
        if (options_.caFile.empty())
            ssl_.set_default_verify_paths(ec);
        else
            ssl_.load_verify_file(options_.caFile, ec);
        if (ec) return End("cannot read the trusted certificates");
        stream_ = std::make_unique<Stream>(io_, ssl_);
        // The size limit is checked in Read, which can say what a frame announced.
        stream_->read_message_max(0);
        resolver_.async_resolve(endpoint_.host, endpoint_.port,
                                [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                                    if (ec) return self->End("cannot resolve the server's host");
                                    self->Connect(results);
                                });
    }

    void Connect(const tcp::resolver::results_type& results) {
        if (ended_) return;
        beast::get_lowest_layer(*stream_).async_connect(
            results, [self = shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                if (ec) return self->End("cannot connect to the server");
                self->Handshake();
            });
    }

    void Handshake() {
        if (ended_) return;
        auto& tls = stream_->next_layer();
        // Sends the host name in the TLS greeting (SNI), so a server with several names can pick
        // the right certificate.
        if (!SSL_set_tlsext_host_name(tls.native_handle(), endpoint_.host.c_str()))
            return End("cannot set the server name");
        // Chain verification alone would accept a valid certificate issued for another host; this
        // also requires the certificate to match endpoint_.host.
        tls.set_verify_callback(asio::ssl::host_name_verification(endpoint_.host));
        tls.async_handshake(asio::ssl::stream_base::client, [self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->End("TLS handshake failed (certificate refused or protocol error)");
            self->Upgrade();
        });
    }

    void Upgrade() {
        if (ended_) return;
        // Only the upgrade has a timeout here. There is no idle timeout and no WebSocket
        // keep-alive ping, as the heartbeat timer notices a dead link.
        stream_->set_option(ws::stream_base::timeout{Millis(options_.connectTimeoutSeconds), ws::stream_base::none(), false});
        stream_->text(true);
        const std::string host = endpoint_.host + ":" + endpoint_.port;
        stream_->async_handshake(host, endpoint_.path + "?EIO=4&transport=websocket",
                                 [self = shared_from_this()](beast::error_code ec) {
                                     if (ec) return self->End("WebSocket upgrade refused");
                                     self->Read();
                                 });
    }

    // Each call reads one piece and its handler starts the next, so at most one read is pending.
    // buffer_ collects the pieces until the message is done.
    void Read() {
        if (ended_) return;
        stream_->async_read_some(buffer_, kReadChunk, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (self->ended_) return;
            if (ec == ws::error::closed) return self->End(self->closing_ ? "closed by the client" : "closed by the server");
            if (ec) return self->End(self->closing_ ? "closed by the client" : "connection lost");
            // The size the sender announced: what has come so far and what its frame still holds.
            const bool done = self->stream_->is_message_done();
            // read_size_hint gives what remains of the current frame. For a single frame of
            // 2,000,000 bytes the first read brings at most 65,536, yet the sum is already
            // 2,000,000, over the default limit of 1,048,576, so the session ends without taking
            // in the rest. A message of exactly the limit passes.
            const uint64_t announced = self->buffer_.size() + (done ? 0 : self->stream_->read_size_hint(1));
            if (announced > self->options_.maxFrameBytes)
                return self->End("incoming frame of " + std::to_string(announced) + " bytes over the size limit of " +
                                 std::to_string(self->options_.maxFrameBytes) + " bytes");
            if (!done) return self->Read();
            const bool text = self->stream_->got_text();
            std::string frame = beast::buffers_to_string(self->buffer_.data());
            // Emptied before the frame is handled, so the next message starts from nothing.
            self->buffer_.consume(self->buffer_.size());
            if (!text)
                self->Report(SocketIOEvent::Kind::Error, "binary frame ignored");
            else
                self->OnFrame(frame);
            // OnFrame may have ended the session; Read checks for that itself.
            self->Read();
        });
    }

    // Each call pushes the expiry back. With an interval of 25000 ms and a timeout of 20000 ms,
    // the session ends after 45 s without a packet.
    void ArmHeartbeat() {
        heartbeat_.expires_after(std::chrono::milliseconds(pingIntervalMs_ + pingTimeoutMs_));
        heartbeat_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->End("no ping from the server");
        });
    }

    // The server's ping interval or timeout when it is within bounds, else (logged) ours.
    int64_t PingSetting(const char* name, double announcedMs, double defaultSeconds) {
        // The bounds keep the cast in range and the result at least 1, so the heartbeat cannot
        // fire at once. NaN fails both comparisons and takes the fallback too. An announced 0.5 ms
        // gives 25000 ms with the default interval.
        if (announcedMs >= SocketIOCodec::kMinPingMs && announcedMs <= SocketIOCodec::kMaxPingMs)
            return static_cast<int64_t>(announcedMs);
        const auto fallback = static_cast<int64_t>(defaultSeconds * 1000.0);
        char value[32];
        std::snprintf(value, sizeof value, "%g", announcedMs);
        Report(SocketIOEvent::Kind::Error, std::string("open packet: ") + name + " " + value +
                                               " ms is outside 1 ms to 10 minutes; " + std::to_string(fallback) + " ms used");
        return fallback;
    }

    // Advances the protocol state: opened_ is set by the open packet, connected_ by the namespace
    // connect that follows. A packet out of that order is mostly reported or ignored, while a
    // refused open or connect ends the session.
    void OnFrame(const std::string& frame) {
        SocketIOPacket p = SocketIOCodec::Decode(frame, options_.maxDepth);
        // Not before the open packet, since the interval and timeout are still 0 then and the
        // timer would fire immediately.
        if (opened_) ArmHeartbeat();  // any packet shows the link is alive
        using K = SocketIOPacket::Kind;
        switch (p.kind) {
            case K::Open:
                if (opened_) return Report(SocketIOEvent::Kind::Error, "second open packet ignored");
                {
                    SocketIOHandshake h;
                    std::string why;
                    // Checked before opened_ is set, so a refused handshake leaves the session as
                    // a failed attempt.
                    if (!SocketIOCodec::ReadHandshake(p.data, h, why)) return End("open packet refused: " + why);
                    opened_ = true;
                    pingIntervalMs_ = PingSetting("pingInterval", h.pingIntervalMs, options_.defaultPingIntervalSeconds);
                    pingTimeoutMs_ = PingSetting("pingTimeout", h.pingTimeoutMs, options_.defaultPingTimeoutSeconds);
                    maxPayload_ = h.maxPayload;
                }
                ArmHeartbeat();
                Write(SocketIOCodec::EncodeConnect());
                return;
            case K::Ping:
                if (opened_) Write(SocketIOCodec::EncodePong());
                return;
            case K::Connect:
                if (!opened_ || connected_) return Report(SocketIOEvent::Kind::Error, "unexpected namespace connect ignored");
                connected_ = true;
                // The attempt has succeeded; left running, its timer would end a working
                // connection.
                deadline_.cancel();
                return Report(SocketIOEvent::Kind::Connected, "");
            case K::ConnectError:
                return End("the server refused the namespace");
            case K::Close:
            case K::Disconnect:
                return End(closing_ ? "closed by the client" : "closed by the server");
            case K::Event:
                if (!connected_) return Report(SocketIOEvent::Kind::Error, "event before the namespace connected ignored");
                // Acknowledged with no arguments as soon as it arrives, before the main thread's
                // handler has seen it. The reply therefore shows receipt, not that the event was
                // handled. An id of 0 counts; -1 means none was asked for.
                if (p.ackId >= 0) Write(SocketIOCodec::EncodeAck(p.ackId, nlohmann::ordered_json::array()));
                return Report(SocketIOEvent::Kind::Event, "", std::move(p.data));
            case K::Ack:
                return Report(SocketIOEvent::Kind::Ack, "", std::move(p.data), p.ackId);
            case K::Pong:
            case K::Noop:
                return;
            case K::Invalid:
                return Report(SocketIOEvent::Kind::Error, "malformed frame ignored: " + p.error);
        }
    }

    void Write(std::string frame) {
        outbox_.push_back(std::move(frame));
        // A size of 1 means nothing was being written, so this frame starts the chain. With "3"
        // still in flight, a new "40" makes the size 2 and waits for WriteNext to reach it.
        if (outbox_.size() == 1) WriteNext();
    }

    void WriteNext() {
        if (ended_ || outbox_.empty()) return;
        // The buffer only points at the front string, so that string must stay in the outbox until
        // the write completes. Adding to the back of a deque does not move it.
        stream_->async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](beast::error_code ec, size_t) {
            if (self->ended_) return;
            if (ec) return self->End("connection lost while sending");
            // Looked up before the pop removes the frame. With closing_ set, a written "41" is the
            // session's own farewell, after which the WebSocket close replaces any further write.
            const bool wasDisconnect = self->closing_ && self->outbox_.front() == SocketIOCodec::EncodeDisconnect();
            self->outbox_.pop_front();
            if (wasDisconnect) {
                self->stream_->async_close(ws::close_code::normal, [self](beast::error_code) {
                    self->End("closed by the client");
                });
                return;
            }
            self->WriteNext();
        });
    }

    // Declared first because the resolver and both timers are constructed from it.
    asio::io_context& io_;
    SocketIOEndpoint endpoint_;
    SocketIOSessionOptions options_;
    Sink sink_;
    asio::ssl::context ssl_;
    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    asio::steady_timer heartbeat_;
    std::unique_ptr<Stream> stream_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    bool opened_ = false;     // the Engine.IO open packet arrived
    bool connected_ = false;  // the namespace is connected
    bool closing_ = false;
    bool ended_ = false;
    int64_t pingIntervalMs_ = 0;
    int64_t pingTimeoutMs_ = 0;
    uint64_t maxPayload_ = 0;
};

}  // namespace

std::shared_ptr<SocketIOSession> SocketIOSession::Start(NetworkService& service, SocketIOEndpoint endpoint,
                                                        SocketIOSessionOptions options, Sink sink) {
    auto session = std::make_shared<TlsSession>(service, std::move(endpoint), std::move(options), std::move(sink));
    session->Begin();
    return session;
}

}  // namespace Engine
