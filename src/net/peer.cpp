/*
 * Runs the client side of a game server link on Asio, without a thread of its own: network
 * handlers advance only while the owner calls in. A connection resolves and connects, exchanges a
 * plain Hello and Welcome, and then waits for the owner to request encryption on the same socket.
 * Once encrypted, it reads continuously and writes queued frames one at a time. Handlers never
 * call the listener but queue reports, which the service call delivers in order. Any failure goes
 * through one function that closes the socket and queues the disconnection once.
 */
#include "net/peer.h"

#include <openssl/pem.h>

#include <array>
#include <deque>
#include <functional>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>

#include "net/url.h"

namespace Net {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using Tcp = asio::ip::tcp;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr auto kConnectTimeout = std::chrono::seconds(10);

// Returns an empty pointer if the file cannot be opened or parsed. The error queue is cleared
// because OpenSSL keeps it per thread, and leftovers could be mistaken for failures of a later TLS
// call.
Certificate ReadCertificate(const std::filesystem::path& file) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> source(BIO_new_file(file.c_str(), "r"), &BIO_free);
    Certificate certificate(source ? PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    ERR_clear_error();
    return certificate;
}

// Stands in for chain and host name checks: only the one known certificate is accepted.
int IsExpectedCertificate(X509_STORE_CTX* presented, void* expected) {
    // This pointer is null until Encrypt has read the file, and a null certificate matches
    // nothing. X509_cmp returns 0 for equal certificates.
    const X509* certificate = static_cast<const Certificate*>(expected)->get();
    if (certificate != nullptr && X509_cmp(X509_STORE_CTX_get0_cert(presented), certificate) == 0) return 1;
    X509_STORE_CTX_set_error(presented, X509_V_ERR_CERT_UNTRUSTED);
    return 0;
}

// The context keeps the address of expected, not a copy, so the certificate can be filled in later
// but has to outlive the context.
asio::ssl::context MakeTlsContext(Certificate& expected) {
    asio::ssl::context context(asio::ssl::context::tlsv13_client);
    // Without this mode a client would carry on with the handshake even after the callback refused
    // the certificate.
    context.set_verify_mode(asio::ssl::verify_peer);
    SSL_CTX_set_cert_verify_callback(context.native_handle(), &IsExpectedCertificate, &expected);
    return context;
}

}  // namespace

// One connection from its first packet to its end. Network completions only queue reports for the listener.
class Peer::Connection {
public:
    using Report = std::function<void(PeerListener&)>;

    Connection(const HostAndPort& server, const std::string& application, std::filesystem::path certificate_file)
        : certificate_file_(std::move(certificate_file)), hello_(PeerFrame::Hello(application).Encode()) {
        resolver_.async_resolve(server.Host, server.Port,
                                [this](error_code error, const Tcp::resolver::results_type& endpoints) {
                                    if (!Failed(error)) Connect(endpoints);
                                });
    }

    PeerState State() const { return state_; }
    std::deque<Report>& Reports() { return reports_; }

    // The state stays Connected during the handshake, so the loaded certificate marks that one has
    // begun and a second call does nothing.
    void Encrypt() {
        if (state_ != PeerState::Connected || certificate_) return;
        certificate_ = ReadCertificate(certificate_file_);
        if (!certificate_) return Fail("cannot read the server certificate " + certificate_file_.string());
        stream_.async_handshake(asio::ssl::stream_base::client, [this](error_code error) {
            if (Failed(error)) return;
            Enter(PeerState::Encrypted, PeerStatus::EncryptionEstablished);
            Read();
        });
    }

    // Only one write may be in progress on the stream. A size of 1 means that the queue was empty
    // and nothing is being written; otherwise the running write picks this frame up. An oversized
    // frame throws in Encode, before the queue changes.
    void Send(const PeerFrame& frame) {
        outbox_.push_back(frame.Encode());
        if (outbox_.size() == 1) WriteNext();
    }

    void Work() {
        // poll() leaves the context stopped when it runs out of work, and a stopped context would
        // ignore later polls.
        io_.restart();
        io_.poll();
    }

    // Before encryption each state may last 10 seconds, since entering one resets last_heard_.
    // Once encrypted, 30 seconds without incoming bytes end the link, and a ping goes out when
    // more than 5 seconds have passed since the last. On a connection that has already failed,
    // Fail does nothing.
    void KeepAlive() {
        const Clock::time_point now = Clock::now();
        const bool encrypted = state_ == PeerState::Encrypted;
        if (now - last_heard_ > (encrypted ? kPeerSilenceLimit : kConnectTimeout)) {
            Fail("the server does not answer");
        } else if (encrypted && now - last_ping_ > kPeerPingInterval) {
            last_ping_ = now;
            Send({PeerFrame::Type::Ping});
        }
    }

private:
    void Connect(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(stream_.next_layer(), endpoints, [this](error_code error, const Tcp::endpoint&) {
            if (Failed(error)) return;
            // Sends small frames at once instead of gathering them. A failure to set this is
            // ignored, as the link works without it.
            stream_.next_layer().set_option(Tcp::no_delay(true), error);
            asio::async_write(stream_.next_layer(), asio::buffer(hello_), [this](error_code failure, std::size_t) {
                if (!Failed(failure)) ReadWelcome();
            });
        });
    }

    // Reads exactly the expected number of bytes from the bare socket, so that nothing belonging
    // to the TLS handshake is swallowed. The frame is 6 bytes: length 0 0 0 2, kind 2, version 1.
    void ReadWelcome() {
        static const std::string welcome = PeerFrame{PeerFrame::Type::Welcome, PeerFrame::kVersion}.Encode();
        asio::async_read(stream_.next_layer(), asio::buffer(inbox_, welcome.size()),
                         [this](error_code error, std::size_t size) {
                             if (Failed(error)) return;
                             if (std::string_view(inbox_.data(), size) != welcome) return Fail("not a game server");
                             Enter(PeerState::Connected, PeerStatus::Connected);
                         });
    }

    // Each completion starts the next read, so exactly one is pending. A chunk can hold part of a
    // frame or several; the frame reader keeps the remainder. Any bytes, whatever their frame's
    // kind, count as a sign of life.
    void Read() {
        stream_.async_read_some(asio::buffer(inbox_), [this](error_code error, std::size_t size) {
            if (Failed(error)) return;
            last_heard_ = Clock::now();
            frames_.Append({inbox_.data(), size});
            try {
                while (std::optional<PeerFrame> frame = frames_.Next()) Receive(std::move(*frame));
            } catch (const std::runtime_error& malformed) {
                // Returns without reading again. Responses decoded before the malformed frame are
                // already queued and still reach the listener.
                return Fail(malformed.what());
            }
            Read();
        });
    }

    void Receive(PeerFrame frame) {
        if (frame.Kind != PeerFrame::Type::Response) return;
        OperationResponse response{frame.Code, std::move(frame.Parameters)};
        reports_.push_back([response = std::move(response)](PeerListener& to) { to.OnOperationResponse(response); });
    }

    void WriteNext() {
        // The buffer only refers to the front string, which therefore stays in the queue until the
        // write completes. Appending to a deque does not move its elements.
        asio::async_write(stream_, asio::buffer(outbox_.front()), [this](error_code error, std::size_t) {
            if (error) return;  // the read reports it, after the responses that came before
            outbox_.pop_front();
            if (!outbox_.empty()) WriteNext();
        });
    }

    void Enter(PeerState state, PeerStatus status) {
        state_ = state;
        last_heard_ = Clock::now();
        reports_.push_back([status](PeerListener& to) { to.OnStatusChanged(status); });
    }

    // Also true without an error when the connection has already failed, so a handler that was
    // ready before the socket closed does not continue.
    bool Failed(error_code error) {
        if (error) Fail(error.message());
        return state_ == PeerState::Disconnected;
    }

    // Closing the socket makes pending operations complete with errors, which lead back here; the
    // first check keeps them from reporting again. The reason is queued ahead of the status
    // change.
    void Fail(const std::string& reason) {
        if (state_ == PeerState::Disconnected) return;
        error_code ignored;
        stream_.next_layer().close(ignored);
        reports_.push_back([reason](PeerListener& to) { to.DebugReturn(PeerDebugLevel::Error, reason); });
        Enter(PeerState::Disconnected, PeerStatus::Disconnected);
    }

    const std::filesystem::path certificate_file_;
    const std::string hello_;
    PeerState state_ = PeerState::Connecting;
    Clock::time_point last_heard_ = Clock::now();
    Clock::time_point last_ping_ = Clock::now();
    std::deque<Report> reports_;
    std::deque<std::string> outbox_;
    std::array<char, 16384> inbox_;
    PeerFrameReader frames_;
    // Has to precede tls_, which stores its address, just as io_ has to precede the resolver and
    // the stream that use it.
    Certificate certificate_{nullptr, &X509_free};
    asio::ssl::context tls_ = MakeTlsContext(certificate_);
    asio::io_context io_{1};
    Tcp::resolver resolver_{io_};
    asio::ssl::stream<Tcp::socket> stream_{io_, tls_};
};

std::string_view ToString(PeerDebugLevel level) { return level == PeerDebugLevel::Error ? "ERROR" : "INFO"; }

std::string_view ToString(PeerState state) {
    // In the order of the enumerators, which serve as indices.
    constexpr std::array kNames = {"Disconnected", "Connecting", "Connected", "Encrypted"};
    return kNames.at(static_cast<std::size_t>(state));
}

Peer::Peer(PeerListener& listener, std::filesystem::path server_certificate)
    : listener_(listener), server_certificate_(std::move(server_certificate)) {}

// Defined here because destroying the connection needs its complete type.
Peer::~Peer() = default;

bool Peer::Connect(const std::string& address, const std::string& application) {
    // Comes first, so a malformed address also ends the earlier connection.
    Disconnect();
    const std::optional<HostAndPort> server = SplitHostAndPort(address);
    if (server) connection_ = std::make_unique<Connection>(*server, application, server_certificate_);
    return server.has_value();
}

void Peer::EstablishEncryption() {
    if (connection_) connection_->Encrypt();
}

void Peer::Disconnect() { connection_.reset(); }

// The state check also ensures that there is a connection. True means that the operation was
// queued, not that it arrived.
bool Peer::SendOperation(std::uint8_t code, PeerParameters parameters) {
    if (State() != PeerState::Encrypted) return false;
    connection_->Send({PeerFrame::Type::Operation, code, std::move(parameters)});
    // Starts the write without waiting for the next Service. Whatever else completes here only
    // queues reports, so the listener is not called.
    connection_->Work();
    return true;
}

void Peer::Service() {
    if (!connection_) return;
    connection_->Work();
    // Follows Work so that bytes which arrived during a long pause between calls are read before
    // the silence is measured.
    connection_->KeepAlive();
    while (connection_ && !connection_->Reports().empty()) {
        // Taken out of the queue before the call, because the listener may disconnect or reconnect
        // and so destroy the queue. For the same reason the loop checks the connection each time.
        // A report whose listener throws is not repeated.
        const Connection::Report report = std::move(connection_->Reports().front());
        connection_->Reports().pop_front();
        report(listener_);
    }
}

PeerState Peer::State() const { return connection_ ? connection_->State() : PeerState::Disconnected; }

}  // namespace Net
