/*
 * Lets a random player take part over the network link by polling: the link is serviced when
 * Receive or Play is called, so a test must keep calling them. Operations and responses both carry
 * their JSON in parameter 0.
 */
#include "support/standin/arena_client.h"

#include <fmt/core.h>

#include "support/rules/shipped_tables.h"

namespace Testing {

using namespace MessageProtocol;

ArenaClient::ArenaClient(const std::filesystem::path& home, std::uint64_t seed)
    : Peer(home / ServerSettings::Load(home).ArenaCertificate), Player(ShippedTables()->SkillCollection, seed) {
    Peer.Link.Connect(fmt::format("{}:{}", ServerSettings::Load(home).GameServerIP, ServerPorts::kArena), "KythServer");
}

void ArenaClient::Register(const std::string& token, const std::string& deck_id) {
    if (!Peer.WaitFor(Net::PeerStatus::EncryptionEstablished)) throw std::runtime_error("the arena does not answer");
    // The arena is to overrule both switches.
    Send(OnRegisterPlayerInfo{
        .Name = "Tester", .IsBattleAI = true, .IsHuman = false, .SelectDeckID = deck_id, .tokenID = token});
}

void ArenaClient::Send(const ServerMessage& operation) {
    Peer.Link.SendOperation(static_cast<std::uint8_t>(operation.Code()), {{0, ToJson(operation)}});
}

void ArenaClient::Receive() {
    Peer.Link.Service();
    // The responses are taken out of the peer before handling, so each is processed once.
    for (const Net::OperationResponse& response : std::exchange(Peer.Responses, {})) {
        const ClientMessage message =
            FromJson(static_cast<OperationToClient>(response.OperationCode), response.Parameters.at(0));
        // Counting comes before the observer, which therefore finds the current message already
        // included in Count.
        ++received_[response.OperationCode];
        if (Observer) Observer(message);
        Player.Receive(message);
    }
}

void ArenaClient::Play() {
    Receive();
    if (const std::optional<ServerMessage> operation = Player.NextOperation()) Send(*operation);
}

}  // namespace Testing
