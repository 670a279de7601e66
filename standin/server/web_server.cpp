/*
 * Answers HTTP requests and holds WebSocket conversations, with one coroutine for each accepted
 * connection. ServeHttp and ServeWebSocket open the listeners; nothing listens before they are
 * called. A socket goes either to ServeRequests, which reads, calls the handler and answers in
 * turn, or to ServeUpgrade, which reads a single request, asks the upgrader and then passes the
 * socket to Converse or refuses it. Both read through HttpConnection, whose stream holds the
 * deadline for the next operation. Failed writes and WebSocket errors are thrown and end the
 * coroutine of that connection.
 */
#include "standin/server/web_server.h"

#include <utility>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "standin/server/network_thread.h"

namespace StandIn {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using Task = NetworkThread::Task;
using Message = http::request<http::string_body>;

constexpr auto kRequestTimeout = std::chrono::seconds(30);
constexpr auto kLingerTimeout = std::chrono::seconds(2);
// With pings switched on in Converse, a quiet client that still answers them is kept; only one
// that gives no sign of life for this long is dropped.
constexpr auto kWebSocketSilenceLimit = std::chrono::minutes(10);

// Splits the target at the first question mark: "/a?b=1" gives the path "/a" and the query "b=1".
// Without a mark, substr(0, npos) takes the whole target as the path, and the query is empty.
WebRequest ToRequest(const Message& message) {
    const std::string target(message.target());
    const std::size_t mark = target.find('?');
    return {std::string(message.method_string()), target.substr(0, mark),
            mark == std::string::npos ? "" : target.substr(mark + 1), message.body()};
}

// One HTTP connection, up to its end or its upgrade.
class HttpConnection {
public:
    explicit HttpConnection(NetworkThread::Tcp::socket socket) : stream_(std::move(socket)) {}

    // Nothing when the client has left, or sent something that had to be refused.
    asio::awaitable<std::optional<Message>> Read() {
        http::request_parser<http::string_body> parser;
        parser.body_limit(WebServer::kMaxRequestBytes);
        stream_.expires_after(kRequestTimeout);
        beast::error_code error;
        co_await http::async_read(stream_, buffer_, parser, asio::redirect_error(use_awaitable, error));
        if (!error) co_return parser.release();
        // A client that left without sending a byte of a new request, as at the end of a
        // kept-alive connection, gets no refusal.
        if (parser.got_some()) {
            co_await Refuse(error == http::error::body_limit ? http::status::payload_too_large
                                                             : http::status::bad_request);
        }
        co_return std::nullopt;
    }

    Task Answer(const Message& request, WebResponse answer) {
        http::response<http::string_body> response;
        response.result(static_cast<unsigned>(answer.Status));
        response.set(http::field::content_type, answer.ContentType);
        response.keep_alive(request.keep_alive());
        // The length is taken before the body is moved out, so that a HEAD answer announces the
        // size that a GET would have had.
        response.content_length(answer.Body.size());
        if (request.method() != http::verb::head) response.body() = std::move(answer.Body);
        stream_.expires_after(kRequestTimeout);
        co_await http::async_write(stream_, response, use_awaitable);
    }

    // Sends the refusal as the answer to an invented request without keep-alive, so that the
    // response announces the close. It does not return normally: the reading loop ends by an
    // exception, which passes through the callers.
    Task Refuse(http::status status) {
        Message closing;
        closing.keep_alive(false);
        WebResponse refusal{static_cast<int>(status), std::string(http::obsolete_reason(status)), "text/plain"};
        co_await Answer(closing, std::move(refusal));

        // Closing on unread input would reset the connection, and the client might never see the refusal.
        stream_.socket().shutdown(NetworkThread::Tcp::socket::shutdown_send);
        // Set once for the whole loop, so a client that keeps sending is cut off after two seconds
        // in all. The bytes are never committed to the buffer, so each read overwrites the last.
        stream_.expires_after(kLingerTimeout);
        for (;;) co_await stream_.async_read_some(buffer_.prepare(WebServer::kMaxRequestBytes), use_awaitable);
    }

    // Leaves the stream without its socket, so nothing may be read or answered through this object
    // afterwards.
    NetworkThread::Tcp::socket Release() { return stream_.release_socket(); }

private:
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
};

// The handler is taken by value because the coroutine outlives the call that starts it.
Task ServeRequests(NetworkThread::Tcp::socket socket, WebServer::Handler handler) {
    HttpConnection connection(std::move(socket));
    for (;;) {
        const std::optional<Message> message = co_await connection.Read();
        if (!message) co_return;
        WebResponse response = handler(ToRequest(*message));
        co_await connection.Answer(*message, std::move(response));
        if (!message->keep_alive()) co_return;
    }
}

Task Converse(NetworkThread::Tcp::socket socket, const Message& upgrade, WebServer::Conversation conversation) {
    // A plain socket is used instead of a tcp_stream because the WebSocket stream keeps its own
    // timeouts, and two sets would interfere.
    websocket::stream<NetworkThread::Tcp::socket, false> stream(std::move(socket));
    stream.set_option(websocket::stream_base::timeout{kRequestTimeout, kWebSocketSilenceLimit, true});
    stream.read_message_max(WebServer::kMaxRequestBytes);
    stream.auto_fragment(false);
    co_await stream.async_accept(upgrade, use_awaitable);
    for (;;) {
        // A fresh buffer for each message, since async_read appends to what is already there.
        beast::flat_buffer frame;
        co_await stream.async_read(frame, use_awaitable);
        const WebServer::Reply reply = conversation(beast::buffers_to_string(frame.data()));
        if (reply.Answer) co_await stream.async_write(asio::buffer(*reply.Answer), use_awaitable);
        // Checked after the write, so that a reply with both parts is delivered before the close.
        // A reply with neither just waits for the next message.
        if (!reply.CloseReason.empty()) {
            co_await stream.async_close({websocket::close_code::policy_error, reply.CloseReason}, use_awaitable);
            co_return;
        }
    }
}

Task ServeUpgrade(NetworkThread::Tcp::socket socket, WebServer::Upgrader upgrader) {
    HttpConnection connection(std::move(socket));
    const std::optional<Message> message = co_await connection.Read();
    if (!message) co_return;
    WebServer::Conversation conversation = upgrader(ToRequest(*message));
    if (conversation) {
        co_await Converse(connection.Release(), *message, std::move(conversation));
    } else {
        co_await connection.Refuse(http::status::unauthorized);
    }
}

}  // namespace

struct WebServer::Implementation {
    std::string Address;
    NetworkThread Network;
};

WebServer::WebServer(std::string address) : implementation_(std::make_unique<Implementation>()) {
    implementation_->Address = std::move(address);
}

// Defined here because unique_ptr needs the complete Implementation to delete it.
WebServer::~WebServer() = default;

void WebServer::ServeHttp(int port, Handler handler) {
    implementation_->Network.Listen(implementation_->Address, port, [handler](NetworkThread::Tcp::socket socket) {
        return ServeRequests(std::move(socket), handler);
    });
}

void WebServer::ServeWebSocket(int port, Upgrader upgrader) {
    implementation_->Network.Listen(implementation_->Address, port, [upgrader](NetworkThread::Tcp::socket socket) {
        return ServeUpgrade(std::move(socket), upgrader);
    });
}

}  // namespace StandIn
