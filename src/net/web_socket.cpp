/*
 * Runs one WebSocket connection on a private io_context, whose handlers run only while Poll, Send
 * or Close is working it. Open starts the name lookup, and from there the completions lead through
 * Connect, Upgrade and OnUpgrade to Read, which starts itself again after each message. What they
 * learn is put in events_, and Poll raises it once the network work is done. Outgoing frames wait
 * in outbox_, and End lets only the first ending through.
 */
#include "net/web_socket.h"

#include <deque>
#include <optional>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "net/url.h"

namespace Net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using boost::system::error_code;
using Tcp = asio::ip::tcp;

constexpr auto kConnectTimeout = std::chrono::seconds(10);
constexpr auto kSilenceTimeout = std::chrono::seconds(40);  // a ping goes out after half of it
constexpr std::size_t kMaxMessageBytes = std::size_t{8} << 20;

struct Address {
    HostAndPort Server;
    std::string Target;
};

std::optional<Address> ParseAddress(std::string_view url) {
    constexpr std::string_view kScheme = "ws://";
    if (!url.starts_with(kScheme)) return std::nullopt;
    url.remove_prefix(kScheme.size());
    const std::size_t slash = url.find('/');
    const std::optional<HostAndPort> server = SplitHostAndPort(url.substr(0, slash));
    if (!server) return std::nullopt;
    return Address{*server, slash == std::string_view::npos ? "/" : std::string(url.substr(slash))};
}

}  // namespace

// Network completions only queue events. They are raised afterwards, outside Asio, so that handlers are free to throw,
// to send and to destroy the socket.
class WebSocket::Connection {
public:
    // The state only moves forward. Connecting and Closing are set at once by Open and Close,
    // whereas Open and Ended are set when their events are raised. A failed attempt goes from
    // Connecting straight to Ended.
    enum class State { Unopened, Connecting, Open, Closing, Ended };

    Connection(std::string url, Handlers handlers) : url_(std::move(url)), handlers_(std::move(handlers)) {}

    State Current() const { return state_; }

    void Open() {
        if (state_ != State::Unopened) return;
        state_ = State::Connecting;
        const std::optional<Address> address = ParseAddress(url_);
        // Even this failure goes through the queue, so the owner hears of it from the next Poll
        // and not from inside Open.
        if (!address) return Fail({0, "not a WebSocket address"});
        address_ = *address;
        resolver_.async_resolve(address_.Server.Host, address_.Server.Port,
                                [this](error_code error, const Tcp::resolver::results_type& endpoints) {
                                    if (!Failed(error)) Connect(endpoints);
                                });
    }

    void Send(std::string text) {
        if (state_ != State::Open) return;
        // The stream allows one write at a time. A size of 1 after the push means that none is
        // under way; otherwise the running write's completion picks this frame up. Pushing at the
        // end of a deque leaves the front string in place, which the running write still reads
        // from.
        outbox_.push_back(std::move(text));
        if (outbox_.size() == 1) WriteNext();
        Work();
    }

    void Close() {
        if (state_ != State::Open) return;
        // From here on Send drops its text. If frames are still waiting, the completion of the
        // last one starts the closing handshake through WriteNext.
        state_ = State::Closing;
        if (outbox_.empty()) WriteNext();
        Work();
    }

    void Poll() {
        Work();
        // Only what has arrived by now: a handler that sends must not be able to keep this loop going.
        for (std::size_t count = events_.size(); count > 0 && !events_.empty(); --count) {
            // The event leaves the queue before it runs, because its handler may add events
            // through Send or clear them all by destroying the socket. The latter is also why the
            // loop checks for an empty queue besides counting.
            const std::function<void()> event = std::move(events_.front());
            events_.pop_front();
            event();
        }
    }

    void Abandon() {
        // Clearing the queue keeps the owner's handlers from being called after the socket is
        // gone, even when this happens in the middle of Poll.
        events_.clear();
        beast::get_lowest_layer(stream_).close();
    }

private:
    void Work() {
        // A context that has run out of work stays stopped, and poll would then return at once
        // without doing anything.
        io_.restart();
        io_.poll();
    }

    void Connect(const Tcp::resolver::results_type& endpoints) {
        beast::tcp_stream& tcp = beast::get_lowest_layer(stream_);
        tcp.expires_after(kConnectTimeout);
        tcp.async_connect(endpoints, [this](error_code error, const Tcp::endpoint&) {
            if (!Failed(error)) Upgrade();
        });
    }

    void Upgrade() {
        beast::tcp_stream& tcp = beast::get_lowest_layer(stream_);
        // The connect deadline would otherwise stay in force and cut the connection ten seconds
        // after the attempt began. The WebSocket timeouts set below take over.
        tcp.expires_never();
        error_code ignored;
        tcp.socket().set_option(Tcp::no_delay(true), ignored);
        stream_.set_option(websocket::stream_base::timeout{kConnectTimeout, kSilenceTimeout, true});
        stream_.read_message_max(kMaxMessageBytes);
        stream_.auto_fragment(false);
        const std::string host = address_.Server.Host + ":" + address_.Server.Port;
        stream_.async_handshake(upgrade_answer_, host, address_.Target, [this](error_code error) { OnUpgrade(error); });
    }

    void OnUpgrade(error_code error) {
        // The server answered in HTTP but did not switch protocols, so its status and reason are
        // reported, for example 403 and "Forbidden". Other errors have no HTTP status and go
        // through Failed.
        if (error == websocket::error::upgrade_declined) {
            return Fail({static_cast<int>(upgrade_answer_.result_int()), std::string(upgrade_answer_.reason())});
        }
        if (Failed(error)) return;
        // Queued before the first read starts, so the open event precedes every message.
        Queue(State::Open, handlers_.OnOpen);
        Read();
    }

    void Read() {
        stream_.async_read(inbox_, [this](error_code error, std::size_t size) {
            if (error == websocket::error::closed) return EndInGoodOrder();
            if (Failed(error)) return;
            // The text is copied into the event because consume gives up the bytes long before the
            // handler sees them.
            Queue(std::nullopt, handlers_.OnMessage, beast::buffers_to_string(inbox_.data()));
            inbox_.consume(size);
            Read();
        });
    }

    void WriteNext() {
        if (!outbox_.empty()) {
            stream_.async_write(asio::buffer(outbox_.front()), [this](error_code error, std::size_t) {
                // The failed frame stays at the front, so later sends find the queue occupied and
                // start no further write.
                if (error) return;  // the read reports it, after the messages that came before
                outbox_.pop_front();
                WriteNext();
            });
        } else if (state_ == State::Closing) {
            stream_.async_close(websocket::close_code::normal, [this](error_code) { EndInGoodOrder(); });
        }
    }

    // Once Close has been called, an error counts as the end of the closing and not as a failure.
    // Returns true for an error in either case, so that the caller stops.
    bool Failed(error_code error) {
        if (error && state_ == State::Closing) {
            EndInGoodOrder();
        } else if (error) {
            Fail({0, error.message()});
        }
        return static_cast<bool>(error);
    }

    void Fail(Failure failure) { End(handlers_.OnError, std::move(failure)); }

    void EndInGoodOrder() { End(handlers_.OnClosed, std::string(stream_.reason().reason.c_str())); }

    template <class Handler, class Argument>
    void End(const Handler& handler, Argument argument) {
        // Closing can be noticed by both the read and async_close, and the close below makes
        // pending operations fail as well. The flag lets only the first of them queue a last
        // event; state_ could not serve, since it changes only when that event is raised.
        if (std::exchange(ended_, true)) return;
        beast::get_lowest_layer(stream_).close();
        Queue(State::Ended, handler, std::move(argument));
    }

    // The state changes when the event is raised, so that IsOpen agrees with what the owner has been told.
    template <class Handler, class... Arguments>
    void Queue(std::optional<State> next, const Handler& handler, Arguments... arguments) {
        // The handler is held by reference, so it must be a member of handlers_, which is declared
        // before events_ and therefore outlives it. The arguments are moved in, as the caller's
        // are gone by the time of the event.
        events_.push_back([this, next, &handler, ... arguments = std::move(arguments)] {
            if (next) state_ = *next;
            if (handler) handler(arguments...);
        });
    }

    const std::string url_;
    const Handlers handlers_;
    Address address_;
    State state_ = State::Unopened;
    bool ended_ = false;
    std::deque<std::function<void()>> events_;
    std::deque<std::string> outbox_;
    beast::flat_buffer inbox_;
    websocket::response_type upgrade_answer_;
    // Must stay ahead of the resolver and the stream, which are built on it and have to be
    // destroyed before it.
    asio::io_context io_{1};
    Tcp::resolver resolver_{io_};
    websocket::stream<beast::tcp_stream, false> stream_{io_};
};

WebSocket::WebSocket(std::string url, Handlers handlers)
    : connection_(std::make_shared<Connection>(std::move(url), std::move(handlers))) {}

WebSocket::~WebSocket() { connection_->Abandon(); }

void WebSocket::Open() { connection_->Open(); }

bool WebSocket::IsOpen() const { return connection_->Current() == Connection::State::Open; }

bool WebSocket::IsConnecting() const { return connection_->Current() == Connection::State::Connecting; }

void WebSocket::Send(std::string text) { connection_->Send(std::move(text)); }

void WebSocket::Close() { connection_->Close(); }

void WebSocket::Poll() {
    // A handler may destroy this WebSocket and with it connection_. The local copy keeps the
    // Connection alive until its Poll has returned.
    const std::shared_ptr<Connection> outlives_handlers = connection_;
    outlives_handlers->Poll();
}

}  // namespace Net
