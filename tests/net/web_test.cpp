/*
 * Checks the HTTP client, the web socket client and the address helpers, the first two against a
 * server run by the fixture on a loopback address. The HTTP handler sends back what it received,
 * so a test reads from the answer what went over the wire. The socket's handlers write into one
 * event list, and they run only inside Poll. A test therefore opens a socket, polls until enough
 * events are there and compares the whole list.
 */
#include <gmock/gmock.h>

#include <array>
#include <list>

#include "net/http_client.h"
#include "net/url.h"
#include "net/web_socket.h"
#include "standin/server/web_server.h"
#include "support/standin/loopback.h"

namespace {

using Net::HttpRequest;
using StandIn::WebRequest;
using StandIn::WebServer;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::WaitUntil;

class Web : public testing::Test {
protected:
    Web() {
        server_->ServeHttp(8001, [](const WebRequest& request) -> StandIn::WebResponse {
            if (request.Path == "/broken") return {500, "sorry"};
            if (request.Path == "/large") return {200, std::string(300'000, 'x')};
            // Joins method, query and body, so a GET of "/?5" answers "GET 5" and a POST answers
            // with its body.
            return {200, request.Method + " " + request.Query + request.Body};
        });
        server_->ServeWebSocket(8002, [](const WebRequest& request) -> WebServer::Conversation {
            // A null conversation refuses the socket, which the client sees as status 401.
            if (request.Query != "token=good") return nullptr;
            return [](const std::string& text) {
                // The second part is the reason for closing. When it is empty the socket stays
                // open, and only "bye" ends the conversation.
                return WebServer::Reply{"echo " + text, text == "bye" ? "farewell" : ""};
            };
        });
    }

    std::string Url(const std::string& path) const { return "http://" + address_ + ":8001" + path; }

    void OpenSocket(const std::string& rest) {
        Net::WebSocket::Handlers handlers;
        handlers.OnOpen = [this] { events_.push_back("open"); };
        handlers.OnMessage = [this](const std::string& text) { events_.push_back(text); };
        handlers.OnError = [this](const auto& failure) {
            events_.push_back("error " + std::to_string(failure.HttpStatus));
        };
        handlers.OnClosed = [this](const std::string& reason) {
            socket_.reset();  // from inside its own event
            events_.push_back(reason.empty() ? "closed" : "closed: " + reason);
        };
        events_.clear();
        socket_ = std::make_unique<Net::WebSocket>("ws://" + address_ + rest, handlers);
        socket_->Open();
        // Open reports nothing by itself, even for an address it cannot use. The failure also
        // waits for the first Poll.
        EXPECT_TRUE(events_.empty());
    }

    void PollUntilEvents(std::size_t count) {
        ASSERT_TRUE(WaitUntil([&] {
            // OnClosed empties socket_ in the middle of a Poll, so the pointer is checked again on
            // each round.
            if (socket_) socket_->Poll();
            return events_.size() >= count;
        }));
    }

    const std::string address_ = Testing::OwnLoopbackAddress();
    // Optional so that a test can stop the server while a socket is open. It is built from
    // address_, which therefore has to be declared first.
    std::optional<WebServer> server_{address_};
    std::unique_ptr<Net::WebSocket> socket_;
    std::vector<std::string> events_;
};

TEST_F(Web, HttpCarriesEachKindOfRequest) {
    EXPECT_EQ(Net::Fetch(HttpRequest::PostJson(Url("/"), "{\"名\":1}")).Body, "POST {\"名\":1}");
    // The reserved characters inside the value are escaped, so "1&b=2 +" stays one field. A space
    // becomes %20, not a plus, and an empty value keeps its name and equals sign.
    EXPECT_EQ(Net::Fetch(HttpRequest::PostForm(Url("/"), {{"a", "1&b=2 +"}, {"c", ""}})).Body,
              "POST a=1%26b%3D2%20%2B&c=");
    const Net::HttpResponse head = Net::Fetch(HttpRequest::Head(Url("/large")));
    // The length comes from the header alone, as a HEAD answer has no body.
    EXPECT_EQ(head.ContentLength, 300'000);
    EXPECT_EQ(head.Body, "");
}

TEST_F(Web, HttpTellsErrorStatusesFromTransportFailures) {
    const Net::HttpResponse broken = Net::Fetch(HttpRequest::Get(Url("/broken")));
    EXPECT_TRUE(broken.IsHttpError());
    EXPECT_FALSE(broken.IsNetworkError());
    EXPECT_EQ(broken.Body, "sorry");

    // Three ways to get no usable answer: a body of 300,000 bytes against a limit of 1,000, a port
    // where the fixture serves nothing, and a scheme that is not HTTP. All must give a network
    // error with a text, unlike the 500 above, which keeps its body.
    HttpRequest bounded = HttpRequest::Get(Url("/large"));
    bounded.MaxAnswerBytes = 1000;
    for (const HttpRequest& request :
         {bounded, HttpRequest::Get("http://" + address_ + ":8003/"), HttpRequest::Get("file:///etc/passwd")}) {
        const Net::HttpResponse response = Net::Fetch(request);
        EXPECT_TRUE(response.IsNetworkError()) << request.Url;
        EXPECT_NE(response.Error, "");
    }
}

TEST_F(Web, ManyTransfersRunAtOnceAndAbandonedOnesEnd) {
    // A list never moves its elements, so running transfers stay where they are while more are
    // added.
    std::list<Net::HttpTransfer> transfers;
    for (int i = 0; i < 200; ++i) {
        transfers.emplace_back(HttpRequest::Get(Url("/?" + std::to_string(i))));
        // Destroyed at the end of this pass, without waiting for its answer.
        const Net::HttpTransfer abandoned(HttpRequest::Get(Url("/large")));
    }
    // Running has to come down to 0 with the abandoned transfers gone too, so one that never ended
    // would time out here.
    ASSERT_TRUE(WaitUntil([] { return Net::HttpTransfer::Running() == 0; }));
    int i = 0;
    for (Net::HttpTransfer& transfer : transfers) {
        EXPECT_EQ(transfer.Response().Body, "GET " + std::to_string(i++));
        EXPECT_EQ(transfer.Progress(), 1.0f);
    }
}

TEST_F(Web, ServerRefusesGarbageAndOversizeWhileAnotherClientIsSilent) {
    const Testing::RawConnection silent(address_, 8001);
    // Promises 10 bytes, sends 3 and stays connected. The requests below must be answered while
    // the server still waits for the other 7.
    silent.Send("POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");

    const Testing::RawConnection garbage(address_, 8001);
    garbage.Send("\x01\x02 nonsense\r\n\r\n");
    EXPECT_THAT(garbage.ReadToEnd(), HasSubstr("400"));
    EXPECT_EQ(Net::Fetch(HttpRequest::PostJson(Url("/"), std::string(2'000'000, ' '))).Status, 413);
    EXPECT_EQ(Net::Fetch(HttpRequest::Get(Url("/"))).Status, 200);
}

TEST_F(Web, SocketDeliversInOrderAndOnlyInsidePoll) {
    OpenSocket(":8002/?token=good");
    // Sent before the socket is open, so it is dropped, not queued: no echo of it appears in the
    // final list.
    socket_->Send("too early");
    PollUntilEvents(1);
    ASSERT_TRUE(socket_->IsOpen());
    socket_->Send("一");
    socket_->Send("two");
    // No Poll has run since the two sends, so even an echo that has already arrived must not be
    // reported yet.
    EXPECT_EQ(events_.size(), 1u);
    PollUntilEvents(3);
    socket_->Close();
    // The socket stops counting as open at once, but the closed event still waits for a Poll.
    EXPECT_FALSE(socket_->IsOpen());
    PollUntilEvents(4);
    EXPECT_THAT(events_, ElementsAre("open", "echo 一", "echo two", "closed"));
}

TEST_F(Web, TheServerClosesTheSocketAfterTheAnswerWhenItIsAsked) {
    OpenSocket(":8002/?token=good");
    PollUntilEvents(1);
    socket_->Send("bye");
    // Comes after the message that ends the conversation, so it gets no echo: the close follows
    // "echo bye" directly.
    socket_->Send("after");
    PollUntilEvents(3);
    EXPECT_THAT(events_, ElementsAre("open", "echo bye", "closed: farewell"));
}

TEST_F(Web, SocketReportsEveryFailureAsOneError) {
    for (const auto& [rest, expected] :
         {std::pair{":8002/?token=bad", "error 401"}, {":8003/", "error 0"}, {"/no-port", "error 0"}}) {
        OpenSocket(rest);
        PollUntilEvents(1);
        EXPECT_THAT(events_, ElementsAre(expected));
    }
    OpenSocket(":8002/?token=good");
    PollUntilEvents(1);
    server_.reset();
    PollUntilEvents(2);
    // Losing the server is an error, not a close, and it is reported once.
    EXPECT_THAT(events_, ElementsAre("open", "error 0"));
    EXPECT_FALSE(socket_->IsOpen());
}

TEST(Url, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    // The recorder captures a local list, so it has to be removed before the test ends.
    Net::SetBrowser([&](const std::string& url) { opened.push_back(url); });
    for (const char* url :
         {"HTTPS://example.com/a?b=$(c)", "file:///etc/passwd", "--help", "", "http://", "http://a b"}) {
        Net::OpenWebAddress(url);
    }
    Net::SetBrowser(nullptr);
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.com/a?b=$(c)"));
}

TEST(Url, AddressesAreReadAsLinksFoundAtTheBase) {
    // A base ending in a slash is a folder and is kept whole. Otherwise its last part is replaced:
    // "packs/list" with "a.png" gives "packs/a.png". A leading slash starts again from the host, a
    // full address ignores the base, and an empty reference stays empty.
    const std::vector<std::array<const char*, 3>> cases{
        {"http://127.0.1.2:7880/packs/", "/news/a.png", "http://127.0.1.2:7880/news/a.png"},
        {"http://127.0.1.2:7880/packs/", "news/a.png", "http://127.0.1.2:7880/packs/news/a.png"},
        {"http://127.0.1.2:7880/packs/list", "a.png", "http://127.0.1.2:7880/packs/a.png"},
        {"http://127.0.1.2:7880", "a.png", "http://127.0.1.2:7880/a.png"},
        {"http://127.0.1.2:7880", "/a.png", "http://127.0.1.2:7880/a.png"},
        {"http://127.0.1.2:7880/packs/", "https://example.com/a.png", "https://example.com/a.png"},
        {"packs/", "/a.png", "/a.png"},
        {"http://127.0.1.2:7880/packs/", "", ""}};
    for (const auto& [base, reference, expected] : cases)
        EXPECT_EQ(Net::ResolveAddress(base, reference), expected) << base << " " << reference;
}

TEST(Url, FormFieldsDecodeOrAreRefused) {
    // The name must match whole, so "ab" is not taken for "a". A plus decodes to a space, %2B to a
    // plus, and the last three escapes are the UTF-8 bytes of one character.
    EXPECT_EQ(Net::FormField("ab=1&a=x+%2B%e4%b8%80", "a"), "x +一");
    for (const char* form : {"a=%2", "a=%zz", "a", "b=1&", ""})
        EXPECT_EQ(Net::FormField(form, "a"), std::nullopt) << form;
}

}  // namespace
