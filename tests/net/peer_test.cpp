/*
 * Connects a client link to an echoing server on a loopback address, and feeds the frame reader by
 * hand. The fixture starts the server with generated keys and gives the client the matching
 * certificate. The session sends each operation back as a response with the same code and counts
 * disconnects for the tests to wait on. Statuses and responses are recorded on the client only
 * while a test waits on the peer, so a wait must come before a look at what arrived.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "standin/server/peer_server.h"
#include "standin/server_keys.h"
#include "support/standin/recording_peer.h"
#include "support/temp_folder.h"

namespace {

using Net::PeerFrame;
using testing::ElementsAre;
using Testing::RecordingPeer;
using enum Net::PeerStatus;

// The session answers this code like the others and then closes the link, which lets a test end a
// connection from the server's side.
constexpr std::uint8_t kEchoAndClose = 9;

class EchoSession : public StandIn::PeerSession {
public:
    EchoSession(std::shared_ptr<StandIn::PeerLink> link, std::atomic<int>& disconnects)
        : link_(std::move(link)), disconnects_(disconnects) {}

    void OnOperation(std::uint8_t code, Net::PeerParameters parameters) override {
        link_->SendResponse(code, std::move(parameters));
        // The close follows the response directly, so a link that dropped queued data on closing
        // would lose the last answer.
        if (code == kEchoAndClose) link_->Close();
    }
    void OnDisconnected() override { ++disconnects_; }

private:
    std::shared_ptr<StandIn::PeerLink> link_;
    // Belongs to the fixture, which must outlive the session. It is atomic because the server can
    // count a disconnect while the test is polling the value.
    std::atomic<int>& disconnects_;
};

class PeerLink : public testing::Test {
protected:
    // The server starts in the constructor's body, when the address, the keys and the counter it
    // uses exist. Members are destroyed in reverse order, so the counter outlives the server whose
    // sessions write to it.
    PeerLink() {
        server_.emplace(
            StandIn::PeerServer::Options{address_, 8004, "Echo", keys_.ArenaCertificateFile(), keys_.ArenaKeyFile()},
            [this](auto link) { return std::make_unique<EchoSession>(std::move(link), disconnects_); });
    }

    void Connect() {
        // Only the statuses are cleared. Old responses stay, so a test can see whether one leaked
        // in from an earlier connection.
        peer_.Statuses.clear();
        ASSERT_TRUE(peer_.Link.Connect(address_ + ":8004", "Echo"));
        ASSERT_TRUE(peer_.WaitFor(EncryptionEstablished));
        EXPECT_THAT(peer_.Statuses, ElementsAre(Connected, EncryptionEstablished));
    }

    const std::string address_ = Testing::OwnLoopbackAddress();
    const Testing::TempFolder home_;
    const StandIn::ServerKeys keys_{home_.Path(), address_};
    std::atomic<int> disconnects_ = 0;
    std::optional<StandIn::PeerServer> server_;
    RecordingPeer peer_{keys_.ArenaCertificateFile()};
};

TEST_F(PeerLink, ResponsesArriveInOrderAndBeforeTheClose) {
    EXPECT_FALSE(peer_.Link.SendOperation(1, {}));
    Connect();
    // Text i is 100 * i bytes long, from 0 to 9,900, so the size of a response tells its place in
    // the order.
    for (int i = 0; i < 100; ++i) peer_.Link.SendOperation(1, {{0, std::string(100 * i, 'x')}, {7, "seven"}});
    peer_.Link.SendOperation(kEchoAndClose, {});
    EXPECT_TRUE(peer_.Responses.empty());
    ASSERT_TRUE(peer_.WaitFor(Disconnected));
    // 100 echoes and the answer to the closing operation.
    ASSERT_EQ(peer_.Responses.size(), 101u);
    for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(peer_.Responses[i].Parameters.at(0).size(), 100 * i);
}

TEST_F(PeerLink, EveryFailedConnectReportsDisconnected) {
    const Testing::TempFolder elsewhere;
    const StandIn::ServerKeys other_keys(elsewhere.Path(), address_);
    const struct {
        const char* Case;
        const char* Port;
        const char* Application;
        std::filesystem::path Certificate;
    } cases[] = {{"refused", ":8005", "Echo", keys_.ArenaCertificateFile()},
                 {"wrong application", ":8004", "Other", keys_.ArenaCertificateFile()},
                 {"wrong certificate", ":8004", "Echo", other_keys.ArenaCertificateFile()},
                 {"no certificate", ":8004", "Echo", elsewhere.Path() / "missing.pem"}};
    for (const auto& [name, port, application, certificate] : cases) {
        RecordingPeer peer(certificate);
        // True means only that the attempt has begun. The failure comes later as a Disconnected
        // status, while an address without a port is refused at once with false.
        ASSERT_TRUE(peer.Link.Connect(address_ + port, application));
        EXPECT_TRUE(peer.WaitFor(Disconnected)) << name;
        EXPECT_THAT(peer.Statuses, testing::Not(testing::Contains(EncryptionEstablished))) << name;
    }
    EXPECT_FALSE(peer_.Link.Connect("no port", "Echo"));
}

TEST_F(PeerLink, DisconnectNeedsNoPumpAndLeavesNothingForTheNextConnection) {
    Connect();
    peer_.Link.Disconnect();
    // Nothing pumps the client here, so the server must learn of the disconnect from the call
    // alone.
    ASSERT_TRUE(Testing::WaitUntil([&] { return disconnects_ == 1; }));

    Connect();
    // The echo and the close are left unpumped. The next Connect has to discard them, or they
    // would turn up among its statuses and responses.
    peer_.Link.SendOperation(kEchoAndClose, {});
    ASSERT_TRUE(Testing::WaitUntil([&] { return disconnects_ == 2; }));
    Connect();
    EXPECT_TRUE(peer_.Responses.empty());

    server_.reset();
    EXPECT_TRUE(peer_.WaitFor(Disconnected));
}

TEST_F(PeerLink, ServerDropsOversizedAndUnencryptedOperations) {
    const Testing::RawConnection plain(address_, 8004);
    // Sends an operation straight after the hello, without encryption. An echo would contain the
    // text, so its absence shows that the operation was not answered.
    plain.Send(PeerFrame::Hello("Echo").Encode() + PeerFrame{PeerFrame::Type::Operation, 1, {{0, "secret"}}}.Encode());
    EXPECT_THAT(plain.ReadToEnd(), testing::Not(testing::HasSubstr("secret")));

    Connect();
    // The text alone fills the limit, so the rest of the frame takes the operation over it.
    peer_.Link.SendOperation(1, {{0, std::string(StandIn::PeerServer::kMaxOperationBytes, 'x')}});
    EXPECT_TRUE(peer_.WaitFor(Disconnected));
    EXPECT_TRUE(peer_.Responses.empty());
}

TEST(PeerFrames, SurviveAnySplitAndRefuseDamage) {
    // The length is given because a plain literal would end at the zero byte. Keys 0 and 255 are
    // the two ends of a one-byte key.
    const PeerFrame frame{PeerFrame::Type::Response, 200, {{0, std::string("a\0b", 3)}, {255, ""}}};
    Net::PeerFrameReader reader;
    for (const char byte : frame.Encode()) {
        // Checked before each byte goes in, so the frame must stay incomplete until its very last
        // byte.
        EXPECT_FALSE(reader.Next());
        reader.Append({&byte, 1});
    }
    EXPECT_EQ(reader.Next(), frame);

    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, where a plain C string would stop at the first. Append
    // accepts the damage, and Next is what has to throw.
    for (const auto damaged : {"\xFF\xFF\xFF\xFF"sv, "\0\0\0\0"sv, "\0\0\0\2\x63\0"sv, "\0\0\0\7\3\0\0\0\0\0\x09"sv}) {
        Net::PeerFrameReader fresh;
        fresh.Append(damaged);
        EXPECT_THROW(fresh.Next(), std::runtime_error);
    }
}

}  // namespace
