/*
 * Serves peer connections: a greeting in the clear, a TLS handshake, and then frames whose
 * operations go to a session. One coroutine reads for each connection, while SendResponse and
 * Close may be called on other threads and only post their work, so the buffers and flags need no
 * lock. Output gathers in backlog_ while sending_ is on its way. When reading ends, the socket is
 * cut first and the session told last.
 */
#include "standin/server/peer_server.h"

#include <array>
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>

#include "standin/server/network_thread.h"

namespace StandIn {
namespace {

namespace asio = boost::asio;
using asio::use_awaitable;
using boost::system::error_code;
using Net::PeerFrame;
using Task = NetworkThread::Task;

// 8 * 1,048,576 = 8,388,608 bytes that may wait for one client, not counting those already being
// sent.
constexpr std::size_t kMaxBacklogBytes = std::size_t{8} << 20;

// Everything but the two calls of PeerLink runs on the network thread.
class Connection : public PeerLink, public std::enable_shared_from_this<Connection> {
public:
    Connection(NetworkThread::Tcp::socket socket, asio::ssl::context& tls)
        : executor_(socket.get_executor()), stream_(std::move(socket), tls), watchdog_(executor_) {}

    void SendResponse(std::uint8_t code, Net::PeerParameters parameters) override {
        const PeerFrame frame{PeerFrame::Type::Response, code, std::move(parameters)};
        // The handler holds a shared pointer, so the connection lives at least until the handler
        // has run.
        asio::post(executor_, [self = shared_from_this(), bytes = frame.Encode()] { self->Write(bytes); });
    }

    void Close() override {
        asio::post(executor_, [self = shared_from_this()] {
            self->closing_ = true;
            // If something is being sent, the write handler makes the cut once the backlog has
            // gone out too, so responses written before the close still arrive.
            if (self->sending_.empty()) self->Cut();
        });
    }

    Task Run(std::string application, PeerServer::SessionFactory make_session) {
        std::unique_ptr<PeerSession> session;
        try {
            co_await Greet(application);
            session = make_session(shared_from_this());
            co_await ReadOperations(*session);
        } catch (const std::exception& error) {
            Kyth::Log::Info("A peer connection ended: {}", error.what());
        }
        Cut();
        // There is no session when the greeting failed, and so nobody to tell.
        if (session) session->OnDisconnected();
    }

private:
    Task Greet(const std::string& application) {
        // The next reset comes with the first whole frame, so greeting, handshake and that frame
        // must all fit into one silence limit.
        ResetWatchdog();
        const std::string expected = PeerFrame::Hello(application).Encode();
        // Exactly the expected number of bytes is read, because more could swallow the start of
        // the TLS handshake.
        std::string hello(expected.size(), '\0');
        co_await asio::async_read(stream_.next_layer(), asio::buffer(hello), use_awaitable);
        if (hello != expected) throw std::runtime_error("unknown greeting");
        const PeerFrame welcome{PeerFrame::Type::Welcome, PeerFrame::kVersion};
        const std::string bytes = welcome.Encode();
        co_await asio::async_write(stream_.next_layer(), asio::buffer(bytes), use_awaitable);
        co_await stream_.async_handshake(asio::ssl::stream_base::server, use_awaitable);
    }

    Task ReadOperations(PeerSession& session) {
        Net::PeerFrameReader frames(PeerServer::kMaxOperationBytes);
        std::array<char, 2048> inbox;
        for (;;) {
            const std::size_t size = co_await stream_.async_read_some(asio::buffer(inbox), use_awaitable);
            // A frame of 3,000 bytes takes at least two reads, and one read may bring several
            // frames. The reader keeps an unfinished frame for the next round.
            frames.Append({inbox.data(), size});
            while (std::optional<PeerFrame> frame = frames.Next()) Receive(std::move(*frame), session);
        }
    }

    void Receive(PeerFrame frame, PeerSession& session) {
        // Only a whole frame counts as a sign of life; a ping is enough.
        ResetWatchdog();
        if (frame.Kind == PeerFrame::Type::Ping) {
            Write(PeerFrame{PeerFrame::Type::Ping}.Encode());
        } else if (frame.Kind != PeerFrame::Type::Operation) {
            throw std::runtime_error("unexpected frame");
        } else if (!closing_) {
            // Operations that arrive while a close waits for its last bytes are dropped.
            session.OnOperation(frame.Code, std::move(frame.Parameters));
        }
    }

    void Write(const std::string& bytes) {
        if (closing_) return;
        backlog_ += bytes;
        // A client that reads too slowly is cut off, or its backlog would grow without end.
        if (backlog_.size() > kMaxBacklogBytes) return Cut();
        // A stream allows one write at a time. If one is under way, its handler picks up the
        // backlog.
        if (sending_.empty()) WriteBacklog();
    }

    void WriteBacklog() {
        // The write only points at sending_, which must stay untouched until the handler runs; new
        // bytes go to the emptied backlog_.
        sending_ = std::exchange(backlog_, {});
        asio::async_write(stream_, asio::buffer(sending_), [self = shared_from_this()](error_code error, std::size_t) {
            // The swap also frees the memory. An empty sending_ tells Write and Close that no
            // write is under way.
            std::string().swap(self->sending_);
            if (!error && !self->backlog_.empty()) return self->WriteBacklog();
            if (error || self->closing_) self->Cut();
        });
    }

    void ResetWatchdog() {
        // Setting a new expiry cancels the earlier wait, whose handler then gets an error and does
        // not cut.
        watchdog_.expires_after(Net::kPeerSilenceLimit);
        watchdog_.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled) self->Cut();
        });
    }

    // May run more than once for a connection. Closing the socket makes pending reads and writes
    // fail, which brings Run to its end.
    void Cut() {
        closing_ = true;
        watchdog_.cancel();
        error_code ignored;
        stream_.next_layer().close(ignored);
    }

    const asio::any_io_executor executor_;
    asio::ssl::stream<NetworkThread::Tcp::socket> stream_;
    asio::steady_timer watchdog_;
    std::string sending_;
    std::string backlog_;
    bool closing_ = false;
};

// Run is a member coroutine and holds only a plain this; the shared pointer in this frame keeps
// the connection alive until Run is done.
Task Serve(std::shared_ptr<Connection> connection, std::string application, PeerServer::SessionFactory make_session) {
    co_await connection->Run(std::move(application), std::move(make_session));
}

}  // namespace

struct PeerServer::Implementation {
    asio::ssl::context Tls{asio::ssl::context::tlsv13_server};
    // Declared after the context and so destroyed before it, because its connections use the
    // context.
    NetworkThread Network;
};

PeerServer::PeerServer(const Options& options, SessionFactory make_session)
    : implementation_(std::make_unique<Implementation>()) {
    asio::ssl::context& tls = implementation_->Tls;
    error_code error;
    tls.use_certificate_chain_file(options.Certificate, error);
    if (!error) tls.use_private_key_file(options.PrivateKey, asio::ssl::context::pem, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot use {}: {}", options.Certificate.string(), error.message()));
    // With 0, no session tickets follow a TLS 1.3 handshake, so a client gets none to resume with.
    SSL_CTX_set_num_tickets(tls.native_handle(), 0);

    // Listening comes last: the network thread may accept a connection at once, and the context
    // must be ready for it.
    implementation_->Network.Listen(
        options.Address, options.Port,
        [&tls, application = options.Application, make_session](NetworkThread::Tcp::socket socket) {
            return Serve(std::make_shared<Connection>(std::move(socket), tls), application, make_session);
        });
}

PeerServer::~PeerServer() = default;

// The connections still exist afterwards, so links may still be called, but what they post no
// longer runs.
void PeerServer::Stop() { implementation_->Network.Stop(); }

}  // namespace StandIn
